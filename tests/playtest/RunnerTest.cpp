#include "content/api/ISegmentCoinsProvider.h"
#include "core/events/EventMonitor.h"
#include "core/game/CoreGame.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/UiGeometry.h"
#include "engine/canvas/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "flow/api/GameOverEvent.h"
#include "playtest/MinistryRun.h"
#include "playtest/Playtest.h"
#include "presentation/world/GlobalEffectsManager.h"
#include "roads/actor/NaturalRoadsManager.h"
#include "roads/road/Road.h"
#include "roads/road/Segment.h"
#include "roads/road/SegmentPool.h"
#include "runner/api/IRunnerChallengeProvider.h"
#include "runner/api/IRunnerGameplayManager.h"
#include "runner/api/ITensionManager.h"
#include "runner/gameplay/RunnerComponent.h"
#include "runner/gameplay/RunnerGameplayManager.h"
#include "runner/manager/RunnersManager.h"
#include "services/api/IGameModeProvider.h"
#include "services/api/IPlayerStatsProvider.h"
#include "services/api/IScoreProvider.h"
#include "services/api/UserBackupTags.h"
#include "support/TestEngine.h"
#include "ui/framework/UIButton.h"
#include "ui/hud/UIHUD.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace Tarvo {
namespace {

namespace fs = std::filesystem;

/// The ministry's challenge cut down to one segment and its arrival.
const fs::path SHORT_CHALLENGE = fs::path(TARVO_PLAYTEST_PARTS) / "../../assets/runner_short";
/// The ministry with a main runner whose template is missing.
const fs::path WITHOUT_CITIZEN = fs::path(TARVO_PLAYTEST_PARTS) / "../../assets/runner_without_citizen";
/// The ministry with no traps on its road, for a runner that stands still.
const fs::path WITHOUT_TRAPS = fs::path(TARVO_PLAYTEST_PARTS) / "../../assets/runner_without_traps";

/// The start of a run, in this order, then the follower's.
const std::vector<std::string_view> RUN_START = {
    "EVT_ROAD_DID_INIT",
    "EVT_CTR_START_RUN",
    "EVT_CTR_REGISTER_RUNNER_FOR_RUN",
    "EVT_CTR_ADD_RUNNER_TO_SEGMENT",
    "EVT_DID_REGISTER_RUNNER",
    "EVT_CTR_PLACE_RUNNER_ON_ROAD",
    "EVT_ROAD_DID_CHANGE_SECTION",
    "EVT_DID_PLACE_RUNNER",
    "EVT_CTR_UPDATE_RUN_DISTANCE",
    "EVT_RUNNER_STARTED_RUNNING",
    "EVT_MAIN_RUNNER_DID_START_RUN",
    "EVT_CTR_REGISTER_RUNNER_FOR_RUN",
    "EVT_CTR_ADD_RUNNER_TO_SEGMENT",
    "EVT_DID_REGISTER_RUNNER",
    "EVT_CTR_PLACE_RUNNER_ON_ROAD",
    "EVT_DID_PLACE_RUNNER",
    "EVT_RUNNER_STARTED_RUNNING",
};

TEST(Runner, TheRunStartsInOrderWithTheFollowerAfterTheMainRunner) {
    std::vector<std::string> warnings;
    const Log::Sink sink(
        [&](Log::Level level, std::string_view line) {
            if (level == Log::Level::Warning && line.find("Creating runtime instance.") != std::string_view::npos)
                warnings.emplace_back(line);
        },
        Log::Sink::Role::Observer);
    Playtest playtest(InTheMinistry());
    Notices notices;
    playtest.Run(std::string(START_RUN) + "wait 1");
    EXPECT_TRUE(notices.holdsInOrder(RUN_START)) << testing::PrintToString(notices.types);
    // Each of the six behaviours comes from the overlay's assets.
    EXPECT_TRUE(warnings.empty()) << testing::PrintToString(warnings);
    const auto runners = CoreGame::Instance()->GetGameActor<RunnersManager>();
    ASSERT_TRUE(runners && runners->MainRunnerGameplay());
    EXPECT_GT(runners->MainRunnerGameplay()->RunDistance(), 8);
    playtest.Quit();
}

struct Census {
    std::int64_t segments = SegmentPool::GetTotalCount();
    std::int64_t onRoad = CoreGame::Instance()->GetGameActor<NaturalRoadsManager>()->RoadMutable()->SegmentsCount();
    std::int64_t objects = The<Scenes>().CountObjects();
    std::int64_t listeners = The<EventMonitor>().CountListeners();

    bool operator==(const Census&) const = default;
};

void PrintTo(const Census& census, std::ostream* out) {
    *out << census.segments << " segments, " << census.onRoad << " on the road, " << census.objects << " objects, "
         << census.listeners << " listeners";
}

TEST(Runner, ThreeMinutesOfRunningKeepTheRoadGrowingAndNothingElse) {
    Playtest playtest(InTheMinistry({WITHOUT_TRAPS, MINISTRY}));
    Notices notices;
    playtest.Run(std::string(START_RUN) + "wait 60");
    const Census early;
    const int added = notices.count("EVT_CTR_ADD_SECTION");
    const int removed = notices.count("EVT_CTR_REMOVE_UNDESIRED_SEGMENTS");
    // A run without traps runs on; only a gap can end it.
    playtest.Run("wait 120");
    const auto runners = CoreGame::Instance()->GetGameActor<RunnersManager>();
    if (runners->MainRunnerIsRunning()) {
        EXPECT_GT(notices.count("EVT_CTR_ADD_SECTION"), added);
        EXPECT_GT(notices.count("EVT_CTR_REMOVE_UNDESIRED_SEGMENTS"), removed);
        const Census late;
        EXPECT_EQ(late.segments, early.segments) << testing::PrintToString(late);
        EXPECT_LE(late.onRoad, early.onRoad + 1) << testing::PrintToString(late);
        EXPECT_LE(late.listeners, early.listeners) << testing::PrintToString(early);
        EXPECT_LE(late.objects, early.objects + 2) << testing::PrintToString(early);
    }
    EXPECT_LE(notices.count("EVT_CTR_START_GAME_OVER"), 1);
    playtest.Quit();
}

TEST(Runner, AGapEndsTheRunOnceAndARetryStartsANewRunAtItsStart) {
    Playtest playtest(InTheMinistry({WITHOUT_TRAPS, MINISTRY}));
    Notices notices;
    playtest.Run(std::string(START_RUN) + "wait 1");
    std::vector<GameOverReason> reasons;
    CoreGame::Instance()->CoreGameCommandDispatcher()->AddEventListener(
        GameOverEvent::EVT_CTR_START_GAME_OVER, &notices,
        [&](IEventData* data) { reasons.push_back(As<GameOverEvent>(data)->Reason); });
    const auto roads = CoreGame::Instance()->GetGameActor<NaturalRoadsManager>();
    // The next segment is a gap: the road waits for a runner to need more before it builds one.
    roads->SetRoadOptimalSegmentCount(roads->RoadMutable()->SegmentsCount());
    ASSERT_TRUE(roads->GenerateSegment(SegmentType::GAP, true, true));
    // Requests for road that come while the gap is built are refused with a line.
    playtest.Run("allow IS WORKING\nuntil EVT_CTR_START_GAME_OVER 60\nwait 0.5");
    // The world fades to the report with the HUD whole in sight, how far the run went and what it caught, but for
    // the pause button, which can do nothing now.
    EXPECT_TRUE(The<Scenes>().FindObject("ScorePlate"));
    EXPECT_TRUE(The<Scenes>().FindObject("RunCoins"));
    const Handle<SceneObject> pause = The<Scenes>().FindObject("PauseButton");
    ASSERT_TRUE(pause);
    EXPECT_FALSE(pause->Get<UIButton>()->CanDispatchTouch());
    playtest.Run("step GAME_OVER 60");
    EXPECT_FALSE(The<Scenes>().FindObject("ScorePlate")) << "the HUD goes as one as the report comes";
    EXPECT_FALSE(The<Scenes>().FindObject("PauseButton"));
    EXPECT_EQ(notices.count("EVT_CTR_START_GAME_OVER"), 1);
    EXPECT_THAT(reasons, testing::ElementsAre(GameOverReason::FALL_IN_GAP));
    const auto runners = CoreGame::Instance()->GetGameActor<RunnersManager>();
    EXPECT_FALSE(The<Scenes>().FindObject("RunCoins")) << "the coin counter goes as the report comes";

    playtest.Run("wait 2\ntap RetryButton\nuntil EVT_MAIN_RUNNER_DID_START_RUN 60");
    ASSERT_TRUE(runners->MainRunnerGameplay());
    EXPECT_NEAR(runners->MainRunnerGameplay()->RunDistance(), 8, 1);
    EXPECT_EQ(runners->MainRunnerGameplay()->GameOverReason(), GameOverReason::NONE);
    EXPECT_EQ(CoreGame::Instance()->GetGameActor<ISegmentCoinsProvider>()->RunningCoinsCount(), 0);
    // With the HUD, which comes a moment after the run starts.
    playtest.Wait(1.5f);
    EXPECT_TRUE(The<Scenes>().FindObject("RunCoins"));
    playtest.Run("wait 2\nhub\ntap PlayButton\nuntil EVT_MAIN_RUNNER_DID_START_RUN 60");
    playtest.Quit();
}

TEST(Runner, AMainRunnerThatCannotBeMadeLeavesTheWayIntoTheWorldForTheHub) {
    Playtest playtest(InTheMinistry({WITHOUT_CITIZEN, MINISTRY}));
    playtest.Run("allow NoSuchCitizen\nallow could not\nallow Component null\nhub\n"
                 "tap PlayButton\nuntil EVT_CTR_SCENEFLOW_DID_CANCEL_FLOW 30\nstep HUB 10");
    playtest.Quit();
}

TEST(Runner, TheHubOffersNormalAndChallengeOnly) {
    Playtest playtest(InTheMinistry());
    playtest.Run("hub");
    const auto modes = CoreGame::Instance()->GetGameActor<IGameModeProvider>();
    std::vector<TarvoGameMode> seen{modes->CurrentGameMode()};
    for (const std::string_view arrow : {"RightButton", "RightButton", "LeftButton", "LeftButton"}) {
        playtest.Run(fmt::format("tap {}\nuntil EVT_DID_SWITCH_GAME_MODE 2\nwait 1.5", arrow));
        seen.push_back(modes->CurrentGameMode());
    }
    using enum TarvoGameMode;
    EXPECT_THAT(seen, testing::ElementsAre(NORMAL, CHALLENGE, NORMAL, CHALLENGE, NORMAL));
    playtest.Quit();
}

TEST(Runner, ASecondRequestToEndTheRunIsNotHeard) {
    Playtest playtest(InTheMinistry());
    playtest.Run(std::string(START_RUN) + "wait 1");
    const auto stats = CoreGame::Instance()->GetGameActor<IPlayerStatsProvider>();
    const auto runners = CoreGame::Instance()->GetGameActor<RunnersManager>();
    const int games = stats->GetIncrementalStatValue(UserBackupTags::USER_ENDLESS_RUNS_COUNT);
    // Two ends in one step, as two boxes touched at once would ask.
    GameOverEvent trap(GameOverReason::COLLIDE_OBSTACLE);
    trap.TrapId = "BLOCKER_GAMEOVER_1_1";
    GameOverEvent fall(GameOverReason::FALL_IN_GAP);
    CoreGame::Instance()->DispatchEventToController(GameOverEvent::EVT_CTR_START_GAME_OVER, trap);
    CoreGame::Instance()->DispatchEventToController(GameOverEvent::EVT_CTR_START_GAME_OVER, fall);
    EXPECT_EQ(stats->GetIncrementalStatValue(UserBackupTags::USER_ENDLESS_RUNS_COUNT), games + 1);
    ASSERT_TRUE(runners->MainRunnerGameplay());
    EXPECT_EQ(runners->MainRunnerGameplay()->GameOverReason(), GameOverReason::COLLIDE_OBSTACLE);
    EXPECT_EQ(runners->MainRunnerGameplay()->GameOverTrapId(), "BLOCKER_GAMEOVER_1_1");
    EXPECT_FALSE(runners->MainRunnerIsRunning());
    playtest.Run("step GAME_OVER 30");
    playtest.Quit();
}

TEST(Runner, AChallengesScoreCountsTheRunsCoinsBesideItsDistance) {
    Playtest playtest(InTheMinistry());
    playtest.Run("hub");
    CoreGame::Instance()->GetGameActor<IGameModeProvider>()->SwitchToMode(TarvoGameMode::CHALLENGE);
    playtest.Run("wait 1\ntap PlayButton\nuntil EVT_MAIN_RUNNER_DID_START_RUN 60\nwait 2");
    CoreGame::Instance()->GetGameActor<IRunningCoinsManager>()->IncrementRunningCoins(7);
    GameOverEvent trap(GameOverReason::COLLIDE_OBSTACLE);
    CoreGame::Instance()->DispatchEventToController(GameOverEvent::EVT_CTR_START_GAME_OVER, trap);
    const auto scores = CoreGame::Instance()->GetGameActor<IScoreManager>();
    const auto main = CoreGame::Instance()->GetGameActor<RunnersManager>()->MainRunnerGameplay();
    ASSERT_TRUE(main);
    const float run = main->RunDistance() - CoreGame::Instance()->GetGameActor<NaturalRoadsManager>()->RoadInitLength();
    const float length = CoreGame::Instance()->GetGameActor<IRunnerChallengeManager>()->CurrentChallengeLength();
    const int distanceScore =
        scores->EvaluateScore(TarvoGameMode::CHALLENGE, ScoreComponentType::DISTANCE, run, length, length);
    EXPECT_EQ(scores->GetLastScoreForCurrentSession(TarvoGameMode::CHALLENGE), distanceScore + 7);
    playtest.Run("step GAME_OVER 30");
    playtest.Quit();
}

/// The names of the sounds that a trace heard, as often as each was played.
std::multiset<std::string> soundsIn(const fs::path& trace) {
    std::ifstream file(trace);
    std::multiset<std::string> heard;
    for (std::string line; std::getline(file, line);)
        if (line.find(R"("kind":"sound")") != std::string::npos) {
            const size_t name = line.find(R"("name":")") + 8;
            heard.insert(line.substr(name, line.find('"', name) - name));
        }
    return heard;
}

std::string hudText(std::string_view name) {
    const Handle<SceneObject> found = The<Scenes>().FindObject(name);
    const Handle<Label> label = found ? found->Get<Label>() : nullptr;
    return label ? label->Text() : "(none)";
}

bool hudShows(std::string_view name) {
    const Handle<SceneObject> found = The<Scenes>().FindObject(name);
    return found && found->IsActive();
}

/// The lowest and the highest of a rectangle of the HUD on the screen, in pixels from the bottom.
std::pair<float, float> hudHeights(std::string_view name) {
    UiRect& rect = *The<Scenes>().FindObject(name)->Get<UiRect>();
    const Rect local = rect.LocalRect();
    const float low = rect.LocalToScreen(local.min).y, high = rect.LocalToScreen(local.Max()).y;
    return {std::min(low, high), std::max(low, high)};
}

TEST(Runner, AChallengeEndsAtItsArrivalWithNoSegmentAfterIt) {
    const TemporaryFolder folder;
    PlaytestOptions options = InTheMinistry({SHORT_CHALLENGE, WITHOUT_TRAPS, MINISTRY});
    options.traceFile = folder.Path() / "trace.jsonl";
    Playtest playtest(std::move(options));
    Notices notices;
    playtest.Run("hub");
    std::vector<GameOverReason> reasons;
    CoreGame::Instance()->CoreGameCommandDispatcher()->AddEventListener(
        GameOverEvent::EVT_CTR_START_GAME_OVER, &notices,
        [&](IEventData* data) { reasons.push_back(As<GameOverEvent>(data)->Reason); });
    CoreGame::Instance()->GetGameActor<IGameModeProvider>()->SwitchToMode(TarvoGameMode::CHALLENGE);
    playtest.Run("wait 1\ntap PlayButton\nuntil EVT_MAIN_RUNNER_DID_START_RUN 60\nwait 1");
    // The HUD counts the metres down to the exit, where the run ends.
    EXPECT_TRUE(hudShows("ToExit"));
    std::vector<int> metresLeft;
    playtest.WaitUntil(
        [&] {
            if (!reasons.empty())
                return true;
            const std::string shown = hudText("Score");
            if (metresLeft.empty() || shown != std::to_string(metresLeft.back()))
                metresLeft.push_back(std::stoi(shown));
            return false;
        },
        120, "the arrival");
    EXPECT_THAT(reasons, testing::ElementsAre(GameOverReason::CHALLENGE_ARRIVAL));
    ASSERT_GT(metresLeft.size(), 100u);
    EXPECT_TRUE(std::ranges::is_sorted(metresLeft, std::greater{}));
    EXPECT_LE(metresLeft.back(), 1);
    const Handle<Road> road = CoreGame::Instance()->GetGameActor<NaturalRoadsManager>()->RoadMutable();
    ASSERT_GT(road->SegmentsCount(), 0);
    EXPECT_EQ(road->GetSegmentMutable(road->SegmentsCount() - 1)->SegmentDbId(), "challenge_arrival");

    // A win: the citizen cheers as the report fades in, and the report chimes.
    const auto runners = CoreGame::Instance()->GetGameActor<RunnersManager>();
    const Handle<RunnerComponent> citizen = runners->GetRunnerComponent(RunnerType::CHARACTER);
    ASSERT_TRUE(citizen && !citizen->Animators.empty());
    playtest.Run("wait 0.2");
    EXPECT_EQ(citizen->Animators.front()->StateName(), "cheer");
    playtest.Run("step GAME_OVER 30\nwait 1");
    playtest.Quit();
    const std::multiset<std::string> heard = soundsIn(folder.Path() / "trace.jsonl");
    for (const char* cheer : {"CLAP", "PERFECT"})
        EXPECT_TRUE(heard.contains(cheer)) << cheer;
    EXPECT_FALSE(heard.contains("RUN_GAME_OVER")) << "the sigh of a lost run";
}

TEST(Runner, ARunToTheExitShowsTheCoinsStepAndTheCrowdClosingInBehind) {
    Playtest playtest(InTheMinistry({SHORT_CHALLENGE, WITHOUT_TRAPS, MINISTRY}));
    playtest.Run("hub");
    CoreGame::Instance()->GetGameActor<IGameModeProvider>()->SwitchToMode(TarvoGameMode::CHALLENGE);
    playtest.Run("wait 1\ntap PlayButton\nuntil EVT_MAIN_RUNNER_DID_START_RUN 60\nwait 2");
    const auto runners = CoreGame::Instance()->GetGameActor<RunnersManager>();
    ASSERT_TRUE(runners->MainRunnerGameplay());
    EXPECT_FALSE(hudShows("Best"));
    EXPECT_TRUE(hudShows("CoinMultiplier"));
    EXPECT_TRUE(hudShows("ChaseBar"));
    // The bar and its caption stand in the top strip beside the score, under the pause button, over the citizen's
    // head at the top of a jump and so far over the clerks, who come in from the bottom edge.
    const float captionBottom = hudHeights("ChaseCaption").first;
    EXPECT_LT(hudHeights("ChaseBar").second, hudHeights("PauseButton").first);
    playtest.Run("key Up");
    float jumpingHead = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const Vec3 head = runners->MainRunnerGameplay()->CurrentPosition() + Vec3{0, 3.4f, 0};
        jumpingHead = std::max(jumpingHead, Camera::Main()->WorldToScreen(GlobalEffectsManager::DrawnPosition(head)).y);
        playtest.Run("wait 0.016");
    }
    const Vec3 feet = GlobalEffectsManager::DrawnPosition(runners->MainRunnerGameplay()->CurrentPosition());
    EXPECT_GT(jumpingHead, Camera::Main()->WorldToScreen(feet + Vec3{0, 4.4f, 0}).y) << "he jumped";
    EXPECT_GT(captionBottom, jumpingHead);
    // The readings fade while the citizen is behind them; the bar is not one of them, and passing under it fades none.
    const Vec2 barMiddle = The<Scenes>().FindObject("ChaseBar")->Get<UiRect>()->ScreenCenter();
    EXPECT_FALSE(The<Scenes>().FindComponent<UIHUD>()->Hides(barMiddle, 1));

    // The HUD also has a partner's multiplier; the coins' step is the challenge's own.
    const auto scores = CoreGame::Instance()->GetGameActor<IScoreManager>();
    for (int coin = 0; coin < 10; ++coin)
        scores->IncrementCountInMultiplier(TarvoGameMode::CHALLENGE, ScoreComponentType::COINS);
    playtest.Wait(0.1f);
    EXPECT_EQ(hudText("CoinTimes"), "×2");
    // The bar's caption says how far behind the clerks are, and warns while they close in.
    const auto tension = CoreGame::Instance()->GetGameActor<ITensionManager>();
    const auto chaseCaption = [] {
        const Handle<SceneObject> caption = The<Scenes>().FindObject("ChaseCaption");
        const Handle<SceneObject> text = caption && caption->IsActive() ? caption->FindDescendant("Text") : nullptr;
        return text && text->Get<Label>() ? text->Get<Label>()->Text() : "(none)";
    };
    // The bar reads in metres: the clerks' head stands as far from the citizen's as they are behind him.
    const auto headsApart = [] {
        const Handle<SceneObject> bar = The<Scenes>().FindObject("ChaseBar");
        const Handle<SceneObject> clerks = bar ? bar->FindDescendant("ClerksForm") : nullptr;
        const Handle<SceneObject> citizen = bar ? bar->FindDescendant("CitizenHead") : nullptr;
        if (!clerks || !citizen)
            return 0.f;
        const float width = bar->Get<UiRect>()->LocalToScreen({1, 0}).x - bar->Get<UiRect>()->LocalToScreen({0, 0}).x;
        return (citizen->Get<UiRect>()->ScreenCenter().x - clerks->Get<UiRect>()->ScreenCenter().x) / width;
    };
    const Handle<RunnerComponent> crowd = runners->GetRunnerComponent(RunnerType::ASSAILANTS_GROUP);
    ASSERT_TRUE(crowd && crowd->backAndForthTransform);
    const float apartFar = headsApart();
    const float behindFar = -crowd->backAndForthTransform->LocalPosition().z;
    if (tension->CurrentTensionPhase() == TensionPhase::NONE)
        EXPECT_EQ(chaseCaption(), "8 m behind");
    EXPECT_GT(apartFar, 0) << "the clerks are behind";
    EXPECT_LT(apartFar, 170) << "8 m is not an empty bar";

    // The crowd closes in behind the citizen, and the bar's clerks with it.
    // Entering some stretches or catching a coffee closes the danger: it is opened again until the clerks are in.
    playtest.WaitUntil(
        [&] {
            if (tension->CurrentTensionPhase() == TensionPhase::NONE)
                tension->MoveToNextPhase();
            return crowd->backAndForthTransform->LocalPosition().z >= crowd->FrontZ() - 0.1f;
        },
        5, "the crowd's closing in");
    const Handle<IRunnerGameplayProvider> citizen = runners->MainRunnerGameplay();
    const Vec3 fromCitizen = crowd->backAndForthTransform->Position() - citizen->CurrentPosition();
    EXPECT_TRUE(crowd->backAndForthTransform->IsActive());
    EXPECT_LT(glm::dot(fromCitizen, citizen->CurrentForward()), -1) << "the clerks come from behind";
    // Once the camera has drawn back to show them, they read as a crowd at the citizen's heels, their heads low in the
    // frame, not a wall over it.
    playtest.Wait(1);
    ASSERT_NE(tension->CurrentTensionPhase(), TensionPhase::NONE);
    float highestHead = 0;
    for (const auto& clerk : crowd->backAndForthTransform->Children()) {
        const Handle<SceneObject> head = clerk->FindDescendant("Head");
        ASSERT_TRUE(head) << clerk->Name();
        const Vec3 drawn = GlobalEffectsManager::DrawnPosition(head->Position());
        highestHead = std::max(highestHead, Camera::Main()->WorldToViewport(drawn).y);
    }
    EXPECT_GT(highestHead, 0.05f) << "the clerks are in sight";
    EXPECT_LT(highestHead, 0.16f) << "at 4 m their heads were at 0.19, over a third of the frame with their arms";
    const Handle<SceneObject> bar = The<Scenes>().FindObject("ChaseBar");
    const Handle<SceneObject> clerks = bar ? bar->FindDescendant("Clerks") : nullptr;
    ASSERT_TRUE(clerks && clerks->Get<Slider>());
    // The caption's metres are the ones the clerks stopped at, not those rounded from a stop between two.
    const float behind = -crowd->backAndForthTransform->LocalPosition().z;
    EXPECT_NEAR(behind, std::round(behind), 0.05f) << "the clerks stop a whole number of metres behind";
    EXPECT_EQ(chaseCaption(), "Closing in: " + std::to_string(std::lround(behind)) + " m");
    // Half as far behind, they stand about half as far from him, and still clear of his head (34 units across each).
    EXPECT_NEAR(headsApart() / apartFar, -crowd->backAndForthTransform->LocalPosition().z / behindFar, 0.05f);
    EXPECT_GT(headsApart(), 40) << "5 m is not caught";

    // The endless run shows none of it, and its best only once an earlier run has left one.
    for (const int best : {0, 155}) {
        playtest.Run("hub");
        if (best > 0)
            scores->SetLastScore(TarvoGameMode::NORMAL, best, true, false);
        CoreGame::Instance()->GetGameActor<IGameModeProvider>()->SwitchToMode(TarvoGameMode::NORMAL);
        playtest.Run("wait 1\ntap PlayButton\nuntil EVT_MAIN_RUNNER_DID_START_RUN 60\nwait 2");
        EXPECT_EQ(hudShows("Best"), best > 0) << "best " << best;
        EXPECT_FALSE(hudShows("ToExit"));
        EXPECT_FALSE(hudShows("CoinMultiplier"));
        EXPECT_FALSE(hudShows("ChaseBar"));
    }
    playtest.Quit();
}

/// Where a piece of the HUD and all that is shown of what hangs from it stand on the screen, in pixels.
Rect hudPieceOnScreen(std::string_view name) {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const Handle<Graphic>& graphic : The<Scenes>().FindObject(name)->GetAllInChildren<Graphic>()) {
        UiRect& rect = graphic->GetRect();
        for (const Vec2& corner : CornersOf(rect.LocalRect())) {
            low = glm::min(low, rect.LocalToScreen(corner));
            high = glm::max(high, rect.LocalToScreen(corner));
        }
    }
    return {low, high - low};
}

TEST(Runner, TheExitRunsReadingsStandApartWithRoomBetweenThemInEveryLanguageAndWindow) {
    // Each piece with what hangs from it: the score's tab, the bar's heads and caption.
    constexpr std::array PIECES{"Coins", "CoinMultiplier", "ScorePlate", "ChaseBar", "PauseButton"};
    constexpr float ROOM = 3;
    for (const std::string language : {"en", "fr", "ar"}) {
        SCOPED_TRACE(language);
        PlaytestOptions options = InTheMinistry({SHORT_CHALLENGE, WITHOUT_TRAPS, MINISTRY});
        options.language = language;
        Playtest playtest(std::move(options));
        playtest.Run("hub");
        CoreGame::Instance()->GetGameActor<IGameModeProvider>()->SwitchToMode(TarvoGameMode::CHALLENGE);
        playtest.Run("wait 1\ntap PlayButton\nuntil EVT_MAIN_RUNNER_DID_START_RUN 60\nwait 1");
        for (const std::string size : {"444x960", "1280x720"}) {
            SCOPED_TRACE(size);
            playtest.Run("resize " + size + "\nwait 0.5");
            ASSERT_TRUE(hudShows("ChaseCaption") && hudShows("ToExit") && hudShows("CoinMultiplier"));
            std::vector<Rect> boxes;
            for (const char* piece : PIECES) {
                const Rect box = hudPieceOnScreen(piece);
                ASSERT_GT(box.size.x, 0) << piece << " is not shown";
                for (size_t other = 0; other < boxes.size(); ++other) {
                    const Rect& near = boxes[other];
                    EXPECT_FALSE(box.min.x < near.Max().x + ROOM && near.min.x < box.Max().x + ROOM &&
                                 box.min.y < near.Max().y + ROOM && near.min.y < box.Max().y + ROOM)
                        << piece << " comes within " << ROOM << " pixels of " << PIECES[other];
                }
                boxes.push_back(box);
            }
        }
    }
}

/// Seconds until the condition holds, a frame at a time; fails past the patience.
float secondsUntil(Playtest& playtest, const std::function<bool()>& condition, float patience = 2) {
    const double start = playtest.SecondsPassed();
    playtest.WaitUntil(condition, patience, "the move's end");
    return static_cast<float>(playtest.SecondsPassed() - start);
}

TEST(Runner, TheCitizensMovesLastAsTheRunsTuningSays) {
    Playtest playtest(InTheMinistry());
    playtest.Run(std::string(START_RUN) + "wait 1");
    const auto citizen = CoreGame::Instance()->GetGameActor<RunnersManager>()->MainRunnerGameplay();
    ASSERT_TRUE(citizen && citizen->JumpBehaviour() && citizen->CorridorSwitchBehaviour());
    // Its start, and the little that the first second's metres add.
    EXPECT_NEAR(citizen->Speed(), 13, 0.2f);

    playtest.HitKey(Key::Up);
    const auto jumper = citizen->JumpBehaviour();
    EXPECT_NEAR(secondsUntil(playtest, [&] { return !jumper->IsJumping() && !jumper->IsFalling(); }), 0.77f, 0.04f);

    const auto switcher = citizen->CorridorSwitchBehaviour();
    const float lateral = switcher->LateralValue();
    const auto onScreen = [&] { return Camera::Main()->WorldToViewport(citizen->CurrentPosition()).x; };
    const float before = onScreen();
    playtest.HitKey(Key::Right);
    const float change = secondsUntil(playtest, [&] { return std::abs(switcher->LateralValue() - lateral) >= 4; });
    EXPECT_GE(change, 0.15f);
    EXPECT_LE(change, 0.2f + 1.0f / Playtest::FRAME_RATE);
    // Right as the player sees it, which is how the runner bot picks its lane.
    EXPECT_GT(onScreen(), before + 0.05f);
    playtest.Quit();
}

TEST(Runner, TheIdleBotFallsInTheFirstGapWithoutASwipe) {
    Playtest playtest(InTheMinistry({WITHOUT_TRAPS, MINISTRY}));
    Notices notices;
    playtest.Run(std::string(START_RUN));
    std::vector<GameOverReason> reasons;
    CoreGame::Instance()->CoreGameCommandDispatcher()->AddEventListener(
        GameOverEvent::EVT_CTR_START_GAME_OVER, &notices,
        [&](IEventData* data) { reasons.push_back(As<GameOverEvent>(data)->Reason); });
    playtest.Run("run 0 60");
    EXPECT_THAT(reasons, testing::ElementsAre(GameOverReason::FALL_IN_GAP));
    EXPECT_EQ(notices.count("EVT_INPUT_SWIPE_UP") + notices.count("EVT_INPUT_TAP_LEFT") +
                  notices.count("EVT_INPUT_TAP_RIGHT") + notices.count("EVT_INPUT_SWIPE_DOWN"),
              0);
    playtest.Run("step GAME_OVER 1");
    playtest.Quit();
}

TEST(Runner, TheIdleBotLosesOnTheFirstTrapInItsLaneWithinFifteenSeconds) {
    Playtest playtest(InTheMinistry());
    playtest.Run(std::string(START_RUN));
    std::vector<GameOverReason> reasons;
    Notices notices;
    CoreGame::Instance()->CoreGameCommandDispatcher()->AddEventListener(
        GameOverEvent::EVT_CTR_START_GAME_OVER, &notices,
        [&](IEventData* data) { reasons.push_back(As<GameOverEvent>(data)->Reason); });
    playtest.Run("run 0 15");
    EXPECT_THAT(reasons, testing::ElementsAre(GameOverReason::COLLIDE_OBSTACLE));
    playtest.Run("step GAME_OVER 5");
    playtest.Quit();
}

TEST(Runner, TheSkilledBotJumpsTheGapsItSeesAndRunsFaster) {
    Playtest skilled(InTheMinistry());
    Notices swipes;
    skilled.Run(std::string(START_RUN) + "run 1 40");
    const auto runners = CoreGame::Instance()->GetGameActor<RunnersManager>();
    ASSERT_TRUE(runners->MainRunnerIsRunning());
    EXPECT_GE(swipes.count("EVT_INPUT_SWIPE_UP"), 1);
    // The speed rises with the distance run.
    EXPECT_GT(runners->MainRunnerGameplay()->Speed(), 13.5f);
    skilled.Quit();
}

std::string traceOf(const fs::path& folder) {
    PlaytestOptions options = InTheMinistry();
    options.traceFile = folder / "trace.jsonl";
    {
        Playtest playtest(std::move(options));
        playtest.Run(std::string(START_RUN) + "wait 10");
        playtest.Quit();
    }
    std::ifstream file(folder / "trace.jsonl");
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(Runner, APauseHidesTheSpeedLinesAndTheRunBringsThemBack) {
    Playtest playtest(InTheMinistry({WITHOUT_TRAPS, MINISTRY}));
    playtest.Run(std::string(START_RUN) + "wait 1");
    auto* citizen = dynamic_cast<RunnerGameplayManager*>(
        CoreGame::Instance()->GetGameActor<RunnersManager>()->MainGameplayMutable().Get());
    ASSERT_TRUE(citizen);
    // As a speeder gives them: turned to face him, and a speck of dust beside them, which a pause only stills.
    citizen->SpawnParticleLocal("PARTICLES_speedLines", {0, 3, 50}, FromEuler({0, 180, 0}), 5, false);
    const Handle<SceneObject> dust = citizen->SpawnParticleLocal("PARTICLES_onSpeeder", {0, 1, 0}, 5, false);
    const auto drawn = [](const Handle<SceneObject>& effect) {
        return effect && effect->IsActive() && effect->Get<ParticleSystem>()->IsEnabled();
    };
    const Handle<SceneObject> lines = The<Scenes>().FindObject("PARTICLES_speedLines");
    ASSERT_TRUE(lines && dust);
    playtest.Run("wait 0.1");
    EXPECT_TRUE(drawn(lines));
    playtest.Run("tap PauseButton\nwait 1");
    EXPECT_FALSE(drawn(lines)) << "frozen streaks over the paused world";
    EXPECT_TRUE(drawn(dust));
    playtest.Run("tap ResumeButton\nwait 1");
    EXPECT_TRUE(drawn(lines));
    playtest.Quit();
}

TEST(Runner, TheRunIsHeardByItsOwnSoundsAndTunesAndNoneOfTheFarms) {
    const TemporaryFolder folder;
    PlaytestOptions options = InTheMinistry();
    options.traceFile = folder.Path() / "trace.jsonl";
    {
        Playtest playtest(std::move(options));
        playtest.Run(std::string(START_RUN) + "run 1 30\nhub");
        playtest.Quit();
    }
    const std::multiset<std::string> heard = soundsIn(folder.Path() / "trace.jsonl");
    EXPECT_GE(heard.count("RUN_FOOTSTEP"), 20) << "a stride at a time while it runs";
    for (const char* sound : {"RUN_JUMP", "RUN_COIN", "RUN_GAMEPLAY", "RUN_HUB"})
        EXPECT_TRUE(heard.contains(sound)) << sound;
    for (const char* farm : {"GAMEPLAY", "FARM_SOUNDS_1", "WIND"})
        EXPECT_FALSE(heard.contains(farm)) << farm;
}

TEST(Runner, TheSameSeedGivesTheSameTraceWithTheRunnerOn) {
    const TemporaryFolder first, second;
    const std::string trace = traceOf(first.Path());
    EXPECT_NE(trace.find("EVT_MAIN_RUNNER_DID_START_RUN"), std::string::npos);
    // Line for line: what the workers log lands where their steps do.
    EXPECT_EQ(trace, traceOf(second.Path()));
}

/// Whether the segment from a to b passes through the triangle p, q, r (either face).
bool crosses(const Vec3& a, const Vec3& b, const Vec3& p, const Vec3& q, const Vec3& r) {
    const Vec3 along = b - a, edge1 = q - p, edge2 = r - p;
    const Vec3 h = Cross(along, edge2);
    const float det = Dot(edge1, h);
    if (std::abs(det) < 1e-9f)
        return false;
    const Vec3 s = a - p;
    const float u = Dot(s, h) / det;
    const Vec3 k = Cross(s, edge1);
    const float v = Dot(along, k) / det;
    const float t = Dot(edge2, k) / det;
    return u >= 0 && v >= 0 && u + v <= 1 && t >= 0 && t <= 1;
}

/// The name of a drawn mesh that lies between the main camera and its near plane, which cuts it open and fills the
/// view with its inside; empty when there is none.
std::string meshInTheLens() {
    const Handle<Camera> camera = Camera::Main();
    if (!camera)
        return {};
    const Vec3 lens = camera->Owner().Position();
    std::vector<Vec3> nearCorners;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0.5f, 0.5f)})
        nearCorners.push_back(camera->ViewportToRay(corner).origin);
    Box reach = Box::FromCorners(lens, lens);
    for (const Vec3& corner : nearCorners)
        reach.Encapsulate(corner);
    for (const Handle<MeshRenderer>& renderer : The<Scenes>().FindComponents<MeshRenderer>()) {
        const Mesh* mesh = renderer->PlacedMesh();
        if (!renderer->IsLive() || !mesh || !renderer->Bounds().Intersects(reach))
            continue;
        const Mat4& toWorld = renderer->Owner().LocalToWorld();
        const MeshData& data = mesh->GetData();
        const auto at = [&](std::uint32_t index) { return Vec3(toWorld * Vec4(data.positions[index], 1)); };
        for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
            const Vec3 p = at(data.indices[i]), q = at(data.indices[i + 1]), r = at(data.indices[i + 2]);
            for (const Vec3& corner : nearCorners)
                if (crosses(lens, corner, p, q, r))
                    return renderer->Owner().Name();
        }
    }
    return {};
}

// While the clerks are in, the chase camera rides 10 m over the road: whatever hangs over it at that height (the
// front's bay that closes the start hall, the seal over the road-start record) once stood in the lens and filled
// the view with one colour. The runner keeps to the middle lane, under all of it, until a trap ends the run.
TEST(Runner, NothingComesBetweenTheChaseCameraAndItsNearPlaneAtAChallengesStart) {
    Playtest playtest(InTheMinistry());
    playtest.Run("hub");
    CoreGame::Instance()->GetGameActor<IGameModeProvider>()->SwitchToMode(TarvoGameMode::CHALLENGE);
    playtest.Run("wait 1\ntap PlayButton\nuntil EVT_MAIN_RUNNER_DID_START_RUN 60");
    const auto runners = CoreGame::Instance()->GetGameActor<RunnersManager>();
    const auto tension = CoreGame::Instance()->GetGameActor<ITensionManager>();
    bool sawTheClerksIn = false;
    float furthest = 0;
    for (int frame = 0; frame < 1200 && runners->MainRunnerIsRunning(); ++frame) {
        sawTheClerksIn |= tension->CurrentTensionPhase() != TensionPhase::NONE;
        furthest = runners->MainRunnerGameplay()->RunDistance();
        const std::string inTheLens = meshInTheLens();
        ASSERT_EQ(inTheLens, "") << "at " << furthest << " m";
        playtest.Run("wait 0.02");
    }
    EXPECT_TRUE(sawTheClerksIn);
    // Past the seal, which the camera passes under when the runner is some 103 m in.
    EXPECT_GT(furthest, 105);
    playtest.Quit();
}

} // namespace
} // namespace Tarvo
