/*
 * Plays whole sessions in a simulated launch and checks how the game moves between its steps: the
 * launch itself, the hub, a game, its end, and the way back to the hub when a change fails.
 * Scripts of taps and waits act as the player, while events sent to the controller and services
 * taken from the running game cover what no tap reaches. What happened is read from dispatched
 * events, the loaded scenes and the services' state. Tests on the shared fixture start at the hub
 * with the intro behind them; the others build their own session, because they watch the launch or
 * need another screen, language or data folder.
 */
#include "core/config/CoreGameConfig.h"
#include "core/events/EventMonitor.h"
#include "core/game/CoreGame.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Picture.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "flow/api/GameOverEvent.h"
#include "flow/api/ISceneFlowManager.h"
#include "flow/api/ITarvoSceneManager.h"
#include "flow/api/ITextureProvider.h"
#include "flow/api/SceneFlowEvent.h"
#include "flow/api/SceneFlowSetting.h"
#include "flow/api/WorldEvent.h"
#include "playtest/Playtest.h"
#include "presentation/api/AudioEvent.h"
#include "presentation/api/CameraEvent.h"
#include "presentation/audio/AudioManager.h"
#include "services/api/IBackupProvider.h"
#include "services/api/IPlayerStatsProvider.h"
#include "services/api/IScoreProvider.h"
#include "services/levels/LevelBehaviour.h"
#include "slingshot/api/SlingshotEvent.h"
#include "slingshot/lives/SlingshotMagnetComponent.h"
#include "support/TestEngine.h"
#include "ui/toasts/UIToast.h"

#include <fmt/format.h>

#include <cstdlib>

namespace Tarvo {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using enum SceneFlowStep;

// Commands run in order, one to a line. The script fits only a player without saved progress: a
// returning one starts at HUB, so the wait for INTRO would not be met.
constexpr std::string_view REACH_HUB = "step INTRO\ntap SkipButton\nstep HUB\nwait 1.6\ntap AcceptButton\nwait 2";
// Expects the hub and returns as soon as WORLD is reached. Whatever toast opens with the first
// game is still there, so tests that need it gone tap SkipButton themselves.
constexpr std::string_view PLAY = "tap PlayButton\nstep WORLD";

// Looks the actor up by interface in the game that is running now, so it has to be asked for again
// after a new Playtest starts.
template <class Service>
Handle<Service> service() {
    return CoreGame::Instance()->GetGameActor<Service>();
}

// The event stays the caller's. Callers here pass the address of a local, which lives only as long
// as their own scope.
void request(std::string_view type, IEventData* data = nullptr) {
    CoreGame::Instance()->DispatchEventToController(type, data);
}

// Ends the running game as the game itself would, through the controller. A withheld score is
// still shown at the game's end but does not count as a high score.
void endGame(GameOverReason reason, bool isScoreWithheld = false) {
    GameOverEvent event(reason);
    event.IsScoreWithheld = isScoreWithheld;
    request(GameOverEvent::EVT_CTR_START_GAME_OVER, &event);
}

/// Notes the actors as they are initialised, and the steps as they are reached.
struct Journey : EventDispatcher {
    // The monitor hears events from their subscription on, so a Journey is created right after its
    // Playtest and before the first script or wait. Later, it would miss the first actors and
    // steps.
    Journey() { The<EventMonitor>().dispatched.Add({this, &Journey::onEvent}); }

    // Works in two stages for the actors. The monitor passes only an event's type and source,
    // while the actor is named in the event's data; so the registration event is used to find the
    // source, and a listener added there reads the data of each initialisation that follows.
    void onEvent(std::string_view type, IEventDispatcher& source) {
        if (type == CoreGameEvent::EVT_CTR_REGISTER_BASIC_ACTORS)
            source.AddEventListener(CoreGameEvent::EVT_CTR_INIT_ACTOR, this, [this](IEventData* data) {
                // Applied to a reference, typeid gives the object's own class rather than
                // IGameActor, so the list holds the names of the concrete managers.
                const IGameActor& actor = *As<CoreGameEvent>(data)->Actor;
                actors.push_back(TypeName(typeid(actor)));
            });
        // The cast gives null for a source that is not the scene flow, and the step is read only
        // from one that is.
        const auto* flow = As<ISceneFlowProvider>(source);
        if (flow && type == SceneFlowEvent::EVT_CTR_SCENEFLOW_DID_GO_TO_NEXT_STEP)
            steps.push_back(flow->CurrentStep());
    }

    // One entry for each initialisation, not for each actor: one that is initialised in both
    // phases appears twice, as CoreGame does.
    std::vector<std::string> actors;
    // The step the flow reports at the moment it announces the change, in the order reached.
    std::vector<SceneFlowStep> steps;
};

// The match is exact in order and in length, so adding, removing or re-ranking a service means
// changing this list too.
TEST(Launch, InitialisesTheServicesInRankOrder) {
    Playtest playtest;
    const Journey journey;
    playtest.WaitForStep(INTRO);
    EXPECT_THAT(journey.actors,
                ElementsAreArray({"CountdownManager", "LocalBackupManager", "DateManager", "AchievementsManager",
                                  "LevelManager", "VideoAdsManager", "SceneFlowManager", "BackendCallsManager",
                                  "AuthenticationManager", "RoutineFactory", "AnalyticsManager", "CombinedMeshManager",
                                  "CameraManager", "GameModeManager", "GlobalEffectsManager", "PlayerStatsManager",
                                  "NotificationManager", "ErrorManager", "CoreGame", "WagerlyManager", "WalletManager",
                                  "DailyCountdownManager", "InputManager", "TarvoSceneManager", "TextureManager",
                                  "DifficultyManager", "ScoreManager", "QualityManager",
                                  // The second phase has no other actor.
                                  "CoreGame"}));
}

TEST(Launch, LeadsANewPlayerThroughTheIntroAndAReturningOneStraightToTheHub) {
    // Runs everything with scenes that load in a single frame and with scenes that take 40, since
    // the order of steps must not depend on how long loading lasts.
    for (const int loadFrames : {1, 40}) {
        SCOPED_TRACE(loadFrames);
        // Declared outside the first launch's block, so that the folder outlives it and the second
        // launch finds the saved data. Each round gets a new folder and thus starts with a new
        // player again.
        const TemporaryFolder data;
        const auto options = [&] {
            PlaytestOptions device;
            device.game.platform.dataFolder = data.Path();
            device.game.engine.sceneLoadFrames = loadFrames;
            return device;
        };
        {
            // The inner block ends this session before the second one begins; both are reached
            // through the same CoreGame::Instance().
            Playtest first(options());
            const Journey journey;
            first.Run(REACH_HUB);
            EXPECT_THAT(journey.steps, ElementsAre(INTRO, HUB));
            // Only the music is muted. The second launch can then show that the setting was saved,
            // and that it was not mixed up with the sound effects, which must still be on.
            AudioEvent mute;
            mute.Mute = true;
            request(AudioEvent::EVT_CTR_MUTE_MUSIC, &mute);
            first.Quit();
        }
        Playtest second(options());
        const Journey journey;
        second.Run(PLAY);
        // No INTRO here: the finished intro was remembered, and HUB is the first step reached.
        EXPECT_THAT(journey.steps, ElementsAre(HUB, WORLD));
        EXPECT_TRUE(AudioManager::Instance()->IsMusicMute());
        EXPECT_FALSE(AudioManager::Instance()->IsSoundFXMute());
        std::vector<std::string> scenes;
        // Leaves out the first two scenes and compares the rest in the order they are held. At
        // least two must be loaded, or the subspan would be out of range.
        for (const auto& scene : The<Scenes>().All().subspan(2))
            scenes.push_back(scene->Name());
        EXPECT_THAT(scenes, ElementsAre("gameinit", "audio", "world"));
        second.Quit();
    }
}

TEST(Launch, WarmsTheDriverUpOverManyFramesBehindAMovingLoadingBar) {
    // A first launch on a fresh machine, whose driver has none of the shaders' code yet: with it cached, each frame
    // warms what fits in its share of time, and how many frames that takes goes by the machine.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    PlaytestOptions drawing;
    drawing.drawsEveryFrame = true;
    Playtest playtest(std::move(drawing));
    // A set, so that frames with an unchanged share count once: shares of 0, 0.1, 0.1, 0.2 and 1
    // would leave two entries.
    std::set<float> shares;
    // Samples the share in each frame's input phase. The ends are left out, as 0 and 1 would be
    // seen even if all the warming happened in one frame.
    Engine::Current().On(Phase::Input).Add({&playtest, [&] {
                                                if (const float share = The<Graphics>().WarmedShare();
                                                    share > 0 && share < 1)
                                                    shares.insert(share);
                                            }});
    playtest.Run("step INTRO");
    // The variable belongs to the whole process, so it is taken back for the tests that run after
    // this one.
    unsetenv("MESA_SHADER_CACHE_DISABLE");
    // Ten different values between 0 and 1 mean that the bar stood in at least ten places on its
    // way.
    EXPECT_GE(shares.size(), 10u);
    EXPECT_EQ(The<Graphics>().WarmedShare(), 1);
}

struct SceneFlow : testing::Test {
    // The playtest member is already constructed when this body runs, and each test gets its own,
    // so no test sees another's progress.
    SceneFlow() { playtest.Run(REACH_HUB); }

    Playtest playtest;
};

TEST_F(SceneFlow, AChangeWaitsForEveryNoticeAndOutlivesACancelAndASecondRequest) {
    const auto flow = service<ISceneFlowManager>();
    // Stands in for whatever a change has to wait for; the test decides when each notice is sent.
    EventDispatcher source;
    std::vector<float> progress;
    CoreGame::Instance()->CoreGameCommandDispatcher()->AddEventListener(
        SceneFlowEvent::EVT_CTR_SCENEFLOW_ON_LOADING_STEP, &source,
        [&](IEventData* data) { progress.push_back(As<SceneFlowEvent>(data)->ProgressRatio); });

    // The notice is not sent until this change has been cancelled. When it does come, during the
    // next change, it must not count for anything.
    flow->GoToStep(WORLD, {{&source, {"NEVER"}}});
    flow->CancelFlow();
    EXPECT_FALSE(flow->IsTransitingToNextStep());
    // Drops what the cancelled change may have reported, so that the ratios below belong to the
    // second change alone.
    progress.clear();

    // The same notice may be listed more than once and must then arrive that many times: here two
    // of A and one of B.
    flow->GoToStep(WORLD, {{&source, {"A", "A", "B"}}});
    // A request made during a change is dropped, neither replacing it nor waiting behind it: the
    // step reached below is WORLD.
    flow->GoToStep(INTRO);
    // The third A is one too many. It must not make up for the missing B, so the flow is still at
    // HUB after the wait.
    for (const char* notice : {"NEVER", "A", "A", "A"})
        source.DispatchEvent(notice);
    playtest.Wait(2);
    EXPECT_EQ(flow->CurrentStep(), HUB);
    source.DispatchEvent("B");
    // Three notices make four equal parts, so one part of the change is something other than a
    // listed notice. The last report comes while B is being dispatched, as no frame runs between
    // the two lines.
    EXPECT_THAT(progress, ElementsAre(0.25f, 0.5f, 0.75f, 1));
    playtest.WaitForStep(WORLD, 2);

    // The cameras never report the end of a transition to the active one.
    flow->GoToStep(WORLD);
    playtest.WaitForStep(WORLD, 1);
}

// Three changes are completed and three transitions expected. The first has the default, because
// the cancel dropped the one given before it; the way to GAME_OVER has the colour fade; the way
// back to HUB has the default again, as a given transition serves one change only.
TEST_F(SceneFlow, AChangeIsShownOnceWithTheTransitionItIsGivenAndACancelledChangeForgetsIt) {
    const auto flow = service<ISceneFlowManager>();
    EventDispatcher source;
    std::vector<TransitionEffect> shown;
    CoreGame::Instance()->CoreGameCommandDispatcher()->AddEventListener(
        CameraEvent::EVT_CTR_DO_CAMERA_TRANSITION, &source, [&](IEventData* data) {
            const std::optional<TransitionSetting>& transition = As<CameraEvent>(data)->Transition;
            // Leaves only this listener when it fails, which keeps the next line from reading an
            // empty optional.
            ASSERT_TRUE(transition);
            shown.push_back(transition->transitionEffect);
        });
    const TransitionSetting daylight{.transitionEffect = TransitionEffect::FADE_TO_COLOR, .transitionDuration = 0.2f};

    flow->GoToStep(WORLD, {{&source, {"NEVER"}}});
    // Given after the change was requested: it applies to the one under way, and goes with it when
    // that is cancelled.
    flow->ShowNextChangeWith(daylight);
    flow->CancelFlow();
    flow->GoToStep(WORLD);
    playtest.WaitForStep(WORLD, 2);
    flow->ShowNextChangeWith(daylight);
    endGame(GameOverReason::COLLIDE_OBSTACLE);
    playtest.Run("step GAME_OVER\ntap QuitButton\nstep HUB");
    EXPECT_THAT(shown, ElementsAre(TransitionEffect::CROSS_FADE, TransitionEffect::FADE_TO_COLOR,
                                   TransitionEffect::CROSS_FADE));
}

// Both requests are sent before another frame runs, so the second has to be matched against a load
// still under way and not only against loaded scenes.
TEST_F(SceneFlow, ASceneThatIsRequestedTwiceLoadsOnce) {
    for (int times = 0; times < 2; ++times)
        service<ITarvoSceneManager>()->LoadSceneAdditive("gameover", false);
    playtest.Wait(0.2f);
    EXPECT_EQ(std::ranges::count(The<Scenes>().All(), "gameover", &Scene::Name), 1);
}

TEST_F(SceneFlow, TextureSetsLoadForAGameWithRoadsAndABadBundleLeadsBackToTheHub) {
    CoreGameConfig& config = *CoreGameConfig::Instance();
    config.isNaturalRoadsEnabled = true;
    // With this quality the change to the world is cancelled and the hub comes back. The same
    // session then plays with HD, which shows that the failed attempt left nothing in the way of
    // the next.
    config.currentBundleQuality = QualityBundleType::AUTO;
    playtest.Run("allow bundle loading\ntap PlayButton\nuntil EVT_CTR_SCENEFLOW_DID_CANCEL_FLOW 2\nstep HUB 1");

    config.currentBundleQuality = QualityBundleType::HD;
    playtest.Run(PLAY);
    const auto textures = service<ITextureProvider>();
    // Holding this handle does not keep the texture loaded. It turns false once the texture is
    // gone, which is how the unloading is checked after the game.
    const Handle<Texture> road = textures->GetLevelTexture(1, TextureName::TEX_ROAD_TOP);
    EXPECT_GT(road->Width(), 0);
    EXPECT_TRUE(textures->GetGeneralTexture(TextureName::GEN_TEX_PROPS_OPAQUE));

    endGame(GameOverReason::COLLIDE_OBSTACLE);
    playtest.Run("step GAME_OVER\ntap QuitButton\nstep HUB\nwait 0.1");
    EXPECT_FALSE(road);
    EXPECT_FALSE(textures->HasLoadedGeneralTextures());
}

TEST_F(SceneFlow, AMissingSceneLeadsBackToTheHub) {
    // Changes the loaded setting in place, so that the last scene of the intro's step cannot be
    // found. The test relies on the flow reading this same object.
    The<Assets>().Load<SceneFlowSetting>("settings/steps/Intro")->scenes.back().sceneId = "nowhere";
    playtest.Run("allow nowhere\ntap IntroButton\nuntil EVT_CTR_SCENEFLOW_DID_CANCEL_FLOW 2");
    // The hub must be usable after the failure, not merely be the current step.
    playtest.Run(PLAY);
}

TEST_F(SceneFlow, TwoToastsAtOnceAreEachShownAndRememberedOnce) {
    playtest.Run(PLAY);
    playtest.Run("tap SkipButton\nwait 1");
    const auto game = The<Scenes>().FindComponent<LevelBehaviour>();
    // Sends all three events in one go, the boss's first, and returns how many toasts are then
    // present.
    const auto announce = [&] {
        for (const std::string_view type : {SlingshotEvent::EVT_BOSS_ENTERED, SlingshotEvent::EVT_WILL_OPEN_MOTHERSHIP,
                                            SlingshotEvent::EVT_DID_TRIGGER_ABDUCTION_RAY})
            game->DispatchEvent(type);
        return The<Scenes>().FindComponents<UIToast>().size();
    };
    // The boss's lesson comes only after the mothership's.
    EXPECT_EQ(announce(), 2);
    // The toasts are still open: neither is opened a second time, and a mothership lesson that is
    // still on the screen does not yet let the boss's in.
    EXPECT_EQ(announce(), 2);
    playtest.Run("tap SkipButton\nwait 1\ntap SkipButton\nwait 1");
    for (const std::string_view flag : {UserBackupTags::TOAST_FIRST_GAME_1, UserBackupTags::TOAST_FIRST_MOTHERSHIP_1,
                                        UserBackupTags::TOAST_ABDUCTION_RAY_1})
        EXPECT_TRUE(service<IBackupProvider>()->LoadBoolFromBackup(flag, UserBackupFiles::USER_PROFILE_BACKUP)) << flag;
    // The two closed lessons are remembered and stay away. With the mothership's done, the boss's
    // is the one that opens.
    EXPECT_EQ(announce(), 1);
}

TEST(Toasts, TheAbductionsLessonKeepsClearOfTheCowsAndWhatTakesThem) {
    // The ray comes on a unit from the cow, and the alien with its life bar reaches a unit higher.
    constexpr float RAYS_REACH = 2;
    const struct {
        Screen screen;
        const char* language;
    } cases[] = {{{444, 960}, "en"}, {{600, 960}, "en"}, {{1280, 720}, "en"}, {{444, 960}, "ar"}};
    for (const auto& [screen, language] : cases) {
        SCOPED_TRACE(fmt::format("{}x{} {}", screen.width, screen.height, language));
        PlaytestOptions options;
        options.game.screen = screen;
        options.language = language;
        Playtest playtest(std::move(options));
        playtest.Run(REACH_HUB);
        playtest.Run(PLAY);
        playtest.Run("tap SkipButton\nwait 1");
        The<Scenes>().FindComponent<LevelBehaviour>()->DispatchEvent(SlingshotEvent::EVT_DID_TRIGGER_ABDUCTION_RAY);
        // Until its buttons are in.
        playtest.Wait(3.5f);
        // The highest point on the screen, over all cows, that the ray and the alien reach. Screen
        // heights grow upwards, so the toast must lie above it.
        float fieldTop = 0;
        for (const Handle<SlingshotMagnetComponent>& cow : The<Scenes>().FindComponents<SlingshotMagnetComponent>())
            fieldTop =
                std::max(fieldTop, Camera::Main()->WorldToScreen(cow->Owner().Position() + Vec3(0, RAYS_REACH, 0)).y);
        const Handle<UIToast> toast = The<Scenes>().FindComponent<UIToast>();
        ASSERT_TRUE(toast);
        int shown = 0;
        // Checks each graphic on its own, as parts may reach outside the popup's rect. Hidden ones
        // are passed over, since they cover nothing.
        for (const Handle<Graphic>& graphic : toast->Owner().FindChild("Popup")->GetAllInChildren<Graphic>()) {
            if (!The<CanvasSystem>().IsShown(*graphic))
                continue;
            ++shown;
            UiRect& rect = graphic->GetRect();
            for (const Vec2& corner : CornersOf(rect.LocalRect()))
                EXPECT_GT(rect.LocalToScreen(corner).y, fieldTop) << graphic->Owner().Name();
        }
        // Without this the loop would also pass with nothing shown at all.
        EXPECT_GT(shown, 3);
    }
}

TEST(Toasts, InAWideWindowTheGeneralStandsBesideTheColumnOffTheCows) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        PlaytestOptions options;
        options.game.screen = {1280, 720};
        options.language = language;
        Playtest playtest(std::move(options));
        playtest.Run(REACH_HUB);
        playtest.Run(PLAY);
        playtest.Wait(2);
        const Handle<UIToast> toast = The<Scenes>().FindComponent<UIToast>();
        ASSERT_TRUE(toast);
        UiRect& general = toast->Owner().FindDescendant("Brannock")->Get<Picture>()->GetRect();
        // Starting from the infinities, the first corner sets both ends. Taking all corners keeps
        // the span right even if the picture is mirrored or tilted.
        float left = INFINITY, right = -INFINITY;
        for (const Vec2& corner : CornersOf(general.LocalRect())) {
            left = std::min(left, general.LocalToScreen(corner).x);
            right = std::max(right, general.LocalToScreen(corner).x);
        }
        const auto cows = The<Scenes>().FindComponents<SlingshotMagnetComponent>();
        // With no cows the loop below would check nothing.
        ASSERT_FALSE(cows.empty());
        for (const Handle<SlingshotMagnetComponent>& cow : cows) {
            // A cow is about 1.2 long: half of it on either side of its magnet.
            for (const float side : {-0.6f, 0.6f}) {
                const float x = Camera::Main()->WorldToScreen(cow->Owner().Position() + Vec3(side, 0, 0)).x;
                // Only the horizontal span counts, whatever the heights. With the picture from 900
                // to 1100, a cow's end at 1000 fails and one at 890 passes.
                EXPECT_TRUE(x < left || x > right) << x << " within " << left << ".." << right;
            }
        }
    }
}

TEST_F(SceneFlow, EachGameIsCountedOnceAndStoredOnlyWhenItsScoreStands) {
    // Each row is one game in the same session, and highScore is what must stand after it. The
    // first sets 100; the second's 200 is withheld and the third's 300 is given up by quitting, so
    // 100 stays.
    const struct {
        GameOverReason reason;
        bool isWithheld;
        int score, highScore;
        SceneFlowStep step;
        const char* playAgain;
    } games[] = {
        {GameOverReason::COLLIDE_OBSTACLE, false, 100, 100, GAME_OVER, "tap RetryButton"},
        {GameOverReason::COLLIDE_OBSTACLE, true, 200, 100, GAME_OVER, "tap RetryButton"},
        {GameOverReason::QUIT, false, 300, 100, HUB, ""},
    };
    const auto scores = service<IScoreManager>();
    int played = 0;
    playtest.Run("tap PlayButton");
    for (const auto& game : games) {
        SCOPED_TRACE(game.score);
        playtest.WaitForStep(WORLD);
        // The last game's score must not carry over into the new one.
        EXPECT_EQ(scores->GetLastScoreForCurrentSession(TarvoGameMode::NORMAL), 0);
        scores->SetLastScore(TarvoGameMode::NORMAL, game.score, false, false);
        // Neither a second tap nor a pause on the way out has any effect.
        endGame(game.reason, game.isWithheld);
        endGame(game.reason, game.isWithheld);
        playtest.Wait(0.1f);
        endGame(game.reason, game.isWithheld);
        request(WorldEvent::EVT_CTR_ENTER_PAUSE);
        playtest.WaitForStep(game.step, 3);

        // Every game adds one to the count, the withheld and the abandoned one included, and in
        // spite of the three requests to end it.
        EXPECT_EQ(service<IPlayerStatsProvider>()->GetIncrementalStatValue(UserBackupTags::USER_ENDLESS_RUNS_COUNT),
                  ++played);
        EXPECT_EQ(scores->GetHighScore(TarvoGameMode::NORMAL), game.highScore);
        // Only this step presents the score. It shows the game's own, even a withheld one: 200 in
        // the second row, with the high score still at 100.
        if (game.step == GAME_OVER) {
            EXPECT_EQ(scores->LastScoreData()->Score(), game.score);
        }
        playtest.Run(game.playAgain);
    }
}

} // namespace
} // namespace Tarvo
