#include "content/api/ISegmentCoinsProvider.h"
#include "content/generation/SegmentTrapManager.h"
#include "content/objects/SegmentTrapComponent.h"
#include "core/game/CoreGame.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ObjectPool.h"
#include "flow/api/GameOverEvent.h"
#include "flow/api/ISceneFlowProvider.h"
#include "platform/Platform.h"
#include "playtest/MinistryRun.h"
#include "playtest/RunnerBot.h"
#include "presentation/api/ICameraManager.h"
#include "roads/actor/NaturalRoadsManager.h"
#include "roads/road/Road.h"
#include "roads/road/Segment.h"
#include "runner/api/IRunnerGameplayManager.h"
#include "runner/gameplay/RunnerComponent.h"
#include "runner/manager/RunnersManager.h"
#include "services/api/IAnalyticsProvider.h"
#include "services/api/IGameModeProvider.h"

#include <fstream>

namespace Tarvo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// The runner's built-in speeds for the citizen, from 10 by default: 10 to 20, a tiny speeder adds 7 over 0.7 s and
/// opens the view to 82, a slow-down takes 5 off over 0.75 s and closes it to 75.
std::string citizenSpeeds(float speed = 10) {
    return fmt::format(R"({{"type": "SpeedBehaviour", "behaviourType": "CHARACTER", "defaultSpeed": {0},
        "minSpeed": 10, "maxSpeed": {1}, "tinySpeederIncrease": 7, "tinySpeederTime": 0.7, "mediumSpeederIncrease": 5,
        "mediumSpeederTime": 1.5, "highSpeederIncrease": 6, "highSpeederTime": 3, "speeddownDecrease": 5,
        "speeddownTime": 0.75, "fixedSpeed": {0}, "highFOV": 90, "mediumFOV": 85, "tinyFOV": 82,
        "speeddownFOV": 75}})",
                       speed, std::max(speed, 20.f));
}

/// The distance run raises no speed.
constexpr std::string_view STEADY_DIFFICULTY = R"({"type": "DifficultySettings", "difficultyMode": "SMOOTH",
    "minDifficulty": 0, "maxDifficulty": 10, "evolutionSetting": {"mode": "DISTANCE", "minValue": 0, "maxValue": 6000,
    "factors": [{"factorType": "OVERALL_SPEED_INCREASE", "minValue": 0, "maxValue": 0}]}})";

/// Every coin of a challenge counts twice.
constexpr std::string_view DOUBLE_COINS = R"({"type": "MultiplierBehaviour", "gameMode": "CHALLENGE",
    "componentType": "COINS", "steps": [{"multiplierValue": 2, "stepLength": 1000}]})";

/// A database record of straight sections of 12 m, with these fragments.
std::string record(std::string_view id, int contentType, std::string_view fragments, int sections = 4) {
    std::string road;
    for (int i = 0; i < sections; ++i)
        road += fmt::format(R"({}{{"type": 1, "geometry": 1, "topology": 1, "length": 12}})", i ? ", " : "");
    return fmt::format(R"({{"dbId": "{}", "difficulty": {}, "contentType": {}, "isRoadInitSegment": {},
        "canMirror": false, "segment": {{"sections": [{}]}}, "fragments": [{}]}})",
                       id, contentType == 0 ? 10 : 0, contentType, contentType == 1 ? "true" : "false", road,
                       fragments);
}

/// A fragment at this ratio of this section, holding one trap or one subdivision.
std::string fragment(int index, int section, float ratio, std::string_view traps, std::string_view subdivisions) {
    return fmt::format(R"({}{{"fragmentIndex": {}, "sectionIndex": {}, "sectionRatio": {}, "fragmentLength": 4.5,
        "subdivisions": [{}], "traps": [{}]}})",
                       index ? ", " : "", index, section, ratio, subdivisions, traps);
}

/// The one-lane blocker of level 1, model 2, in the centre lane, where the citizen starts.
const std::string SHELVES = R"({"level": 1, "size": 1, "modelId": 2, "type": 4, "collision": 1, "corridors": [2]})";
/// A steel barrier across the road, 0.6 deep, to jump over or slide under.
const std::string BARRIER =
    R"({"level": 1, "size": 3, "modelId": 0, "type": 3, "collision": 1, "corridors": [1, 2, 3]})";
/// A mail sack to jump over that slows down whoever runs into it, in the centre lane.
const std::string SACK = R"({"level": 1, "size": 1, "modelId": 0, "type": 1, "collision": 2, "corridors": [2]})";
const std::string TINY_SPEEDER = R"({"corridor": 2, "coinType": 0, "speederType": 1, "path": 0})";
const std::string TRIPLE_COIN = R"({"corridor": 2, "coinType": 5, "speederType": 0, "path": 0})";

/// The ministry under an overlay of the test's own: after its road start, a road of one record again and again, of
/// this many sections, and a citizen at the runner's built-in speeds. A challenge runs one record of four sections.
struct OwnRoad {
    explicit OwnRoad(std::string_view fragments, int sections = 4) {
        write("0_DB/1/TEST_SEGMENTS_LEVEL_1.kesg",
              fmt::format(R"({{"segmentContents": [{}, {}]}})", record("start", 1, ""),
                          record("own", 0, fragments, sections)));
        write("0_DB/1/TEST_SEGMENTS_CHALLENGE_1.kesg",
              fmt::format(R"({{"segmentContents": [{}, {}, {}]}})", record("gate", 1, ""), record("own", 0, fragments),
                          record("arrival", 2, "")));
        write("DATA/CHALLENGE/1/Ministry.json", R"({"type": "ChallengeData", "level": 1, "challengeNameId": "OWN",
            "segments": [{"data": [{"id": "own", "length": 48}], "minLength": 48, "forceLoadNextId": false},
                         {"data": [{"id": "arrival", "length": 48}], "minLength": 48, "forceLoadNextId": false}],
            "challengeMinLength": 96, "maxSpeedIncrease": 0, "challengeMaxSpeedPercentage": 0.8})");
        write("DATA/BEHAVIOURS/SpeedBehaviour/Citizen.json", citizenSpeeds());
        write("DATA/BEHAVIOURS/MultiplierBehaviour/ChallengeCoins.json", DOUBLE_COINS);
        write("settings/DifficultySettings.json", STEADY_DIFFICULTY);
    }

    void write(const fs::path& file, std::string_view text) const {
        fs::create_directories((folder.Path() / file).parent_path());
        std::ofstream(folder.Path() / file) << text;
    }

    PlaytestOptions Options() const { return InTheMinistry({folder.Path(), MINISTRY}); }

    TemporaryFolder folder;
};

/// What the analytics journal was given, event by event.
struct Journal : Object {
    Journal() {
        The<Platform>().journal.recorded.Add({this, [this](const JournalEvent& event) {
                                                  if (event.source == "analytics")
                                                      events.push_back(event);
                                              }});
    }
    std::vector<JournalEvent> events;
};

struct OwnRun {
    explicit OwnRun(const OwnRoad& road, bool isChallenge = false) : playtest(road.Options()) {
        playtest.Run("hub");
        if (isChallenge)
            CoreGame::Instance()->GetGameActor<IGameModeProvider>()->SwitchToMode(TarvoGameMode::CHALLENGE);
        playtest.Run("wait 1\ntap PlayButton\nuntil EVT_MAIN_RUNNER_DID_START_RUN 60");
        CoreGame::Instance()->CoreGameCommandDispatcher()->AddEventListener(
            GameOverEvent::EVT_CTR_START_GAME_OVER, &notices, [this](IEventData* data) {
                reasons.push_back(As<GameOverEvent>(data)->Reason);
                endedAt = citizen->CurrentPosition();
            });
        citizen = CoreGame::Instance()->GetGameActor<RunnersManager>()->MainGameplayMutable();
    }

    /// The centre of the nearest trap ahead of the citizen, by its record, once one is placed.
    Vec3 nextTrap() {
        const auto traps = CoreGame::Instance()->GetGameActor<SegmentTrapManager>();
        const Handle<Road> road = CoreGame::Instance()->GetGameActor<NaturalRoadsManager>()->RoadMutable();
        std::optional<Vec3> nearest;
        const auto look = [&] {
            for (int i = 0; i < road->SegmentsCount(); ++i)
                for (const auto& trap : traps->GetRegisteredObjects(road->GetSegmentMutable(i)->UniqueId())
                                            .value_or(std::vector<Handle<SegmentTrapComponent>>{}))
                    if (const auto data = trap->TrapData()) {
                        const Vec3 at = data->TrapPosition();
                        if (at.z > citizen->CurrentPosition().z && (!nearest || at.z < nearest->z))
                            nearest = at;
                    }
            return nearest.has_value();
        };
        playtest.WaitUntil(look, 5, "a trap ahead");
        return *nearest;
    }

    /// Seconds until the condition holds, a frame at a time.
    float secondsUntil(const std::function<bool()>& condition, float patience, std::string_view what) {
        const double start = playtest.SecondsPassed();
        playtest.WaitUntil(condition, patience, what);
        return static_cast<float>(playtest.SecondsPassed() - start);
    }

    Playtest playtest;
    Journal journal;
    Notices notices;
    std::vector<GameOverReason> reasons;
    /// Where the citizen stood when the run's end was asked for.
    Vec3 endedAt;
    Handle<IRunnerGameplayManager> citizen;
};

TEST(RoadObjects, ABlockerMetHeadOnEndsTheRunOnceAndTellsTheJournalWhichTrapItWas) {
    OwnRun run(OwnRoad(fragment(0, 1, 0.5f, SHELVES, "")));
    run.playtest.Run("step GAME_OVER 20");
    EXPECT_TRUE(run.notices.holdsInOrder({"EVT_COLLIDER_ENTER", "EVT_CTR_HANDLE_GAMEOVER_TRAP_COLLISION",
                                          "EVT_CTR_START_GAME_OVER", "EVT_CTR_STOP_PLACING_CONTENT_ON_SEGMENT",
                                          "EVT_CTR_END_GAME"}))
        << testing::PrintToString(run.notices.types);
    EXPECT_EQ(run.notices.count("EVT_CTR_START_GAME_OVER"), 1);
    EXPECT_EQ(run.notices.count("EVT_CTR_HANDLE_SPEEDDOWN"), 0);
    EXPECT_THAT(run.reasons, ElementsAre(GameOverReason::COLLIDE_OBSTACLE));

    std::vector<JournalParameters> gameOvers;
    for (const JournalEvent& event : run.journal.events)
        if (event.name == "EVENT_GAME_OVER")
            gameOvers.push_back(event.parameters);
    // The segments entered after the first: the road's second, the start record and the blocker's.
    const JournalParameters expected = {{"PARAM_NB_SEGMENTS", std::int64_t{3}},
                                        {"PARAM_GAME_OVER_REASON", std::string("COLLIDE_OBSTACLE")},
                                        {"PARAM_TRAP_ID", std::string("BLOCKER_GAMEOVER_1_1_2")},
                                        {"PARAM_SEGMENT_DB_ID", std::string("own")}};
    EXPECT_THAT(gameOvers, ElementsAre(expected));

    // Once the run is cleared away there is no main runner to tell of, and no game over is told.
    run.playtest.Run("hub");
    ASSERT_FALSE(CoreGame::Instance()->GetGameActor<RunnersManager>()->MainGameplayMutable());
    const size_t told = run.journal.events.size();
    AnalyticsEvent gameOver(AnalyticsCustomEvent::EVENT_GAME_OVER);
    CoreGame::Instance()->DispatchEventToController(AnalyticsEvent::EVT_CTR_SEND_ANALYTICS_EVENT, gameOver);
    EXPECT_EQ(run.journal.events.size(), told);
    run.playtest.Quit();
}

TEST(RoadObjects, ABlockerMetHeadOnRocksWhileTheCitizenSitsDazedBeforeIt) {
    OwnRun run(OwnRoad(fragment(0, 1, 0.5f, SHELVES, "")));
    run.nextTrap();
    const auto traps = CoreGame::Instance()->GetGameActor<SegmentTrapManager>();
    const Handle<Road> road = CoreGame::Instance()->GetGameActor<NaturalRoadsManager>()->RoadMutable();
    Handle<SceneObject> model;
    for (int i = 0; i < road->SegmentsCount() && !model; ++i)
        for (const auto& trap : traps->GetRegisteredObjects(road->GetSegmentMutable(i)->UniqueId())
                                    .value_or(std::vector<Handle<SegmentTrapComponent>>{}))
            model = trap->Owner().FindChild("P0/Model");
    ASSERT_TRUE(model);
    const Quat still = model->LocalRotation();
    run.playtest.WaitUntil([&] { return !run.reasons.empty(); }, 20, "the blow");

    // It rocks to and fro about its foot, a few degrees each way, and goes on rocking.
    float most = 0;
    bool cameBack = false;
    for (int frame = 0; frame < 40; ++frame) {
        run.playtest.Run("wait 0.0167");
        const float angle = Angle(still, model->LocalRotation());
        cameBack = cameBack || (most > 3 && angle < 1.5f);
        most = std::max(most, angle);
    }
    EXPECT_GT(most, 3);
    EXPECT_LT(most, 8);
    EXPECT_TRUE(cameBack);
    const Handle<RunnerComponent> body =
        CoreGame::Instance()->GetGameActor<RunnersManager>()->GetRunnerComponent(RunnerType::CHARACTER);
    ASSERT_TRUE(body && !body->Animators.empty());
    EXPECT_EQ(body->Animators.front()->StateName(), "dazed");
    run.playtest.Quit();
}

TEST(RoadObjects, ASideStepIntoABlockersFarHalfOnlySlowsTheCitizenDown) {
    OwnRun run(OwnRoad(fragment(0, 2, 0.5f, SHELVES, "")));
    const auto switcher = run.citizen->CorridorSwitchBehaviour();
    ASSERT_TRUE(switcher);
    // Out of the blocker's lane, timing how long a lane change takes to reach its side: the box spans 1.7 each side
    // of the lane's centre, and the citizen is 0.7 round.
    const float lane = switcher->LateralValue();
    run.playtest.HitKey(Key::Right);
    const float reach =
        run.secondsUntil([&] { return std::abs(switcher->LateralValue() - lane) >= 4 - 1.7f - 0.7f; }, 1, "the side");
    run.playtest.Wait(0.5f);
    ASSERT_GE(std::abs(switcher->LateralValue() - lane), 3.9f);

    // Back into it so as to touch it 0.5 past its centre.
    const float trap = run.nextTrap().z;
    const float speed = run.citizen->Speed();
    ASSERT_NEAR(speed, 10, 0.01f);
    run.secondsUntil([&] { return run.citizen->CurrentPosition().z >= trap + 0.5f - speed * reach; }, 20,
                     "the blocker");
    run.playtest.HitKey(Key::Left);
    run.secondsUntil([&] { return run.notices.count("EVT_CTR_HANDLE_SPEEDDOWN") > 0; }, 1, "the slow-down");
    run.playtest.Wait(0.75f);
    EXPECT_NEAR(run.citizen->Speed(), 5, 0.2f);
    run.playtest.Wait(1);
    EXPECT_EQ(run.notices.count("EVT_COLLIDER_ENTER"), 1);
    EXPECT_EQ(run.notices.count("EVT_CTR_HANDLE_SPEEDDOWN"), 1);
    EXPECT_EQ(run.notices.count("EVT_CTR_START_GAME_OVER"), 0);
    EXPECT_TRUE(run.reasons.empty());
    EXPECT_NEAR(run.citizen->Speed(), 10, 0.01f) << "back to its speed";
    run.playtest.Quit();
}

TEST(RoadObjects, ATinySpeederRaisesTheSpeedAndTheViewForSevenTenthsOfASecondAndLetsThemGoBack) {
    // The next speeder is 96 m on.
    OwnRun run(OwnRoad(fragment(0, 1, 0.5f, "", TINY_SPEEDER), 8));
    const auto cameras = CoreGame::Instance()->GetGameActor<ICameraProvider>();
    const auto view = [&] { return cameras->GetFieldOfView(GameCameraType::GAME_MAIN); };
    EXPECT_NEAR(run.citizen->Speed(), 10, 0.01f);
    EXPECT_NEAR(view(), 70, 0.01f);
    run.secondsUntil([&] { return run.notices.count("EVT_DID_APPLY_SPEEDER") > 0; }, 20, "the speeder");
    float top = 0, widest = 0, topAt = 0, widestAt = 0;
    const double start = run.playtest.SecondsPassed();
    while (run.playtest.SecondsPassed() - start < 1.4) {
        run.playtest.Tick();
        const float at = static_cast<float>(run.playtest.SecondsPassed() - start);
        if (run.citizen->Speed() > top)
            std::tie(top, topAt) = std::pair(run.citizen->Speed(), at);
        if (view() > widest)
            std::tie(widest, widestAt) = std::pair(view(), at);
    }
    EXPECT_NEAR(top, 17, 0.05f);
    EXPECT_NEAR(topAt, 0.7f, 1.5f / Playtest::FRAME_RATE);
    EXPECT_NEAR(widest, 82, 0.05f);
    EXPECT_NEAR(widestAt, 0.7f, 1.5f / Playtest::FRAME_RATE);
    EXPECT_NEAR(run.citizen->Speed(), 10, 0.05f) << "0.7 s to come back";
    EXPECT_GT(view(), 75) << "the view comes back slowly";
    run.playtest.Wait(3);
    EXPECT_NEAR(view(), 70, 0.05f);
    EXPECT_EQ(run.notices.count("EVT_DID_APPLY_SPEEDER"), 1);
    run.playtest.Quit();
}

TEST(RoadObjects, AChallengesCoinsCountAtTheirMultipliersStep) {
    OwnRun run(OwnRoad(fragment(0, 0, 0.5f, "", TRIPLE_COIN)), true);
    const auto coins = CoreGame::Instance()->GetGameActor<ISegmentCoinsProvider>();
    run.secondsUntil([&] { return run.notices.count("EVT_CTR_ON_COIN_COLLISION") == 3; }, 20, "three coins");
    run.playtest.Wait(1);
    EXPECT_EQ(run.notices.count("EVT_CTR_ON_COIN_COLLISION"), 3);
    EXPECT_EQ(coins->RunningCoinsCount(), 6);
    run.playtest.Quit();
}

TEST(RoadObjects, OnACalmRoadTheBotCrossesToTheCoinsInASideLane) {
    // Three coins in a row in a side lane, in every record, and nothing else on the road: the idle bot, which stays
    // in the middle lane, takes none of them.
    const std::string sideCoins = R"({"corridor": 1, "coinType": 5, "speederType": 0, "path": 0})";
    for (const float skill : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(skill);
        OwnRun run(OwnRoad(fragment(0, 1, 0.5f, "", sideCoins)));
        run.playtest.Run(fmt::format("run {} 20", skill));
        const int coins = CoreGame::Instance()->GetGameActor<ISegmentCoinsProvider>()->RunningCoinsCount();
        if (skill == 0)
            EXPECT_EQ(coins, 0);
        else
            EXPECT_GE(coins, 6);
        EXPECT_THAT(run.reasons, testing::IsEmpty());
        run.playtest.Quit();
    }
}

TEST(RoadObjects, InAChallengeASecondSlowDownWithinTheDangerEndsTheRunUnlessASpeederCameBetween) {
    for (const bool withSpeeder : {false, true}) {
        SCOPED_TRACE(withSpeeder ? "with a speeder" : "without");
        // The challenge's start opens a danger of 5 s, which is over when the first sack comes, 7 s in.
        const std::string fragments = fragment(0, 2, 0.25f, SACK, "") +
                                      (withSpeeder ? fragment(1, 2, 0.75f, "", TINY_SPEEDER) : "") +
                                      fragment(2, 3, 0.5f, SACK, "");
        OwnRun run(OwnRoad(fragments), true);
        run.secondsUntil([&] { return run.notices.count("EVT_CTR_HANDLE_SPEEDDOWN") == 2; }, 20, "two slow-downs");
        run.playtest.Wait(0.5f);
        EXPECT_EQ(run.notices.count("EVT_DID_APPLY_SPEEDER"), withSpeeder ? 3 : 2);
        if (withSpeeder) {
            EXPECT_TRUE(run.reasons.empty());
            EXPECT_TRUE(CoreGame::Instance()->GetGameActor<RunnersManager>()->MainRunnerIsRunning());
        } else {
            EXPECT_THAT(run.reasons, ElementsAre(GameOverReason::ASSAILANTS_REACH));
        }
        run.playtest.Quit();
    }
}

TEST(RoadObjects, AFastRunnerOnLongFramesMeetsTheBoxThatOneFrameWouldCarryItPast) {
    // Where the citizen's frames, from the start on, stand before and beyond it without touching it.
    OwnRoad road(fragment(0, 1, 0.4375f, BARRIER, ""));
    road.write("DATA/BEHAVIOURS/SpeedBehaviour/Citizen.json", citizenSpeeds(26));
    OwnRun run(road);
    ASSERT_NEAR(run.citizen->Speed(), 26, 0.01f);
    const float trap = run.nextTrap().z;
    // Frames of 0.1 s: 2.6 m a frame, more than the 2 m in which the citizen, 1.4 across, overlaps the barrier.
    Time().scale = 6;
    run.secondsUntil([&] { return !run.reasons.empty(); }, 2, "the barrier");
    Time().scale = 1;
    EXPECT_THAT(run.reasons, ElementsAre(GameOverReason::COLLIDE_OBSTACLE));
    EXPECT_LT(run.endedAt.z, trap + 0.3f + 2.6f) << "within a frame of the barrier";
    run.playtest.Run("step GAME_OVER 10");
    run.playtest.Quit();
}

/// Seconds of play in the long run that show whether the pools stop growing: two thirds of it fill them, the last
/// third shows that they stay full. A good runner's runs last many minutes and go deep into the chain, so the busiest
/// stretch of road comes up in some runs only: the decor's pool has grown to it within two hours (490 instances at one
/// hour, 516 at two and at four). It was full within the first hour while some segments ran bare, their content taken
/// by an earlier use's release.
constexpr double poolsSettleWithin = 10800;

/// Seconds of play in the long run: those of TARVO_LONG_RUN_SECONDS, else enough for the pools to settle. The
/// sanitized build, several times slower, plays a shorter run: it still checks that every instance goes back.
double longRunSeconds() {
    const char* seconds = std::getenv("TARVO_LONG_RUN_SECONDS");
    return seconds ? std::stod(seconds) : poolsSettleWithin;
}

TEST(RoadObjects, RunAfterRunEveryObjectGoesBackToItsPoolAndThePoolsStopGrowing) {
    Playtest playtest(InTheMinistry());
    const std::vector<std::string> pools = {"TRAPS_POOL_1", "COINS_POOL", "SPEEDERS_POOL", "DECOR_POOL_1"};
    const auto made = [&] {
        std::vector<int> counts;
        for (const std::string& name : pools) {
            const Handle<ObjectPool> pool = ObjectPool::Find(name);
            counts.push_back(pool ? pool->MadeCount() : -1);
        }
        return counts;
    };
    playtest.Run(START_RUN);
    const auto flow = CoreGame::Instance()->GetGameActor<ISceneFlowProvider>();
    const double start = playtest.SecondsPassed(), seconds = longRunSeconds();
    std::vector<int> settled;
    int runs = 1;
    while (playtest.SecondsPassed() < start + seconds) {
        PlayRunnerBot(playtest, 1, 10);
        if (settled.empty() && playtest.SecondsPassed() >= start + seconds * 2 / 3)
            settled = made();
        if (flow->CurrentStep() == SceneFlowStep::GAME_OVER) {
            playtest.Run("wait 2\ntap RetryButton\nuntil EVT_MAIN_RUNNER_DID_START_RUN 60");
            ++runs;
        }
    }
    const std::vector<int> atEnd = made();
    fmt::print("{} runs in {} s; instances made at two thirds of the time {}, at the end {}\n", runs, seconds,
               fmt::join(settled, " "), fmt::join(atEnd, " "));
    // A pool grows until it holds what the busiest stretch of road shows at once; a rare stretch may still add one.
    ASSERT_EQ(atEnd.size(), settled.size());
    for (size_t i = 0; i < pools.size(); ++i) {
        EXPECT_GT(settled[i], 0) << pools[i];
        if (seconds >= poolsSettleWithin)
            EXPECT_LE(atEnd[i], settled[i] + (settled[i] + 19) / 20) << pools[i] << " grows by a twentieth at most";
    }

    playtest.Run("hub");
    for (const std::string& name : pools) {
        const Handle<ObjectPool> pool = ObjectPool::Find(name);
        ASSERT_TRUE(pool) << name;
        EXPECT_THAT(pool->Spawned(), testing::IsEmpty()) << name << " has every instance back";
    }
    playtest.Quit();
}

} // namespace
} // namespace Tarvo
