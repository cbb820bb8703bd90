/*
 * Runs the game's start-up, focus changes and shutdown with only the actors and commands that each
 * test wires in. The wiring and the configuration have to be filled before Wake or Boot, since
 * start-up reads them. Wake leaves the frames to the test, for those that look at start-up in
 * progress or expect it to fail, while Boot carries it through to a started game. Most checks
 * compare logs: one on the command dispatcher for what the game requests, one on the game or an
 * actor for what it announces.
 */
#include "core/actors/BasicGameActor.h"
#include "core/game/CmdOnEndGameInit.h"
#include "core/game/CoreGameInitScript.h"
#include "core/game/RankOrder.h"
#include "core/lifecycle/LifeCycleCommands.h"
#include "core/routines/RoutineFactory.h"
#include "flow/api/ISceneFlowProvider.h"
#include "flow/api/SceneFlowEvent.h"
#include "services/api/IAuthenticationProvider.h"
#include "services/api/INotificationProvider.h"
#include "services/api/IPlayerStatsProvider.h"
#include "support/TestCoreGame.h"

#include <numeric>

namespace Tarvo {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Has its providers injected, and is ready only when the test says so.
struct Steps : BasicGameActor, ISceneFlowProvider {
    // Called with the providers listed in injectProviders, in that order. None of the actors
    // registered by the test is there to supply the second, and start-up has to get to its end
    // regardless.
    void InitGameActor(Handle<IRoutiner> given, Handle<IPlayerStatsProvider> absent) {
        routiner = given;
        stats = absent;
    }
    int OnGameInitHandlingRank() const override { return 10; }
    void OnGameInit() override { ++lastInits; }
    SceneFlowStep CurrentStep() const override { return {}; }
    SceneFlowStep NextStep() const override { return {}; }
    SceneFlowStep PreviousStep() const override { return {}; }
    bool IsTransitingToNextStep() const override { return false; }
    using BasicGameActor::setReadyForGameInit;

    Handle<IRoutiner> routiner;
    Handle<IPlayerStatsProvider> stats;
    int lastInits = 0;
};

struct Watcher : CoreGameScript, IGameInitProgressAware {
    void OnGameInitStart() override {}
    // Rounded to whole percents, so thirds are recorded as 33 and 67.
    void OnGameInitProgress(float ratio, std::string_view) override { percents.push_back(RoundToInt(ratio * 100)); }
    void OnGameInitEnd() override {}
    // The base runs first; the count then shows how often a script is told, which should be once,
    // however late it was created.
    void onCoreGameReady() override {
        CoreGameScript::onCoreGameReady();
        ++readies;
    }

    std::vector<int> percents;
    int readies = 0;
};

TEST(CoreGame, StartsItsActorsOneAFrameThroughBothPhases) {
    TestCoreGame test;
    test.wiring.registerBasicActors = [](CoreGame& game) {
        game.RegisterActor<RoutineFactory>();
        game.RegisterActor<Steps>();
    };
    test.wiring.injectProviders = [](ActorInit& init) { init.Inject<Steps, RoutineFactory, IPlayerStatsProvider>(); };
    test.wiring.bindBasicCommands = [](CommandTable& table) {
        table.Bind<CmdOnEndGameInit, IPlayerStatsProvider>({GameInitEvent::EVT_CTR_ON_END_GAME_INIT});
    };
    CoreGame& game = test.Wake();
    const Handle<Watcher> watcher = test.Create<Watcher>();
    const Handle<Watcher> shortLived = test.Create<Watcher>();
    const Handle<CoreGameInitScript> script = test.Create<CoreGameInitScript>();
    EventLog requests(*game.CoreGameCommandDispatcher());
    EventLog notices(game);

    // Count covers everything since the log was attached, so it must grow by exactly one with each
    // frame.
    for (int inits = 1; inits <= 3; ++inits) {
        test.RunFrames();
        EXPECT_EQ(requests.Count("EVT_CTR_INIT_ACTOR"), inits);
    }
    const Handle<Steps> steps = test.Get<Steps>();
    EXPECT_EQ(steps->routiner.Get(), test.Get<IRoutiner>().Get());
    // Goes away halfway through start-up, so the progress that follows has to do without it.
    shortLived->Dispose();
    requests.Take();
    // Steps isn't ready yet, so even ten frames bring start-up no further than its first progress
    // request.
    test.RunFrames(10);
    EXPECT_THAT(requests.Take(),
                ElementsAre("EVT_CTRL_REGISTER_BASIC_CONTROLLERS", "EVT_CTR_LANGUAGE_STARTUP", "EVT_CTR_SET_PROGRESS"));

    // The event alone doesn't count: the game checks the actor itself, logs an error and keeps
    // waiting.
    steps->DispatchEvent(CoreGameEvent::EVT_READY_FOR_GAME_INIT);
    EXPECT_THAT(test.log.TakeErrors(), ElementsAre(HasSubstr("Steps dispatched ready but is not ready")));
    steps->setReadyForGameInit();
    test.Boot();
    std::vector<std::string> rest = requests.Take();
    // Drops the progress requests and their like, leaving the milestones whose order matters.
    std::erase_if(rest, [](const std::string& type) { return type.starts_with("EVT_CTR_SET_"); });
    // The first three close the first phase. The second phase then brings in audio and the
    // gameplay actors and commands, and closes with the same three.
    EXPECT_THAT(rest, ElementsAre("EVT_CTR_GO_TO_INTRO", "EVT_CTR_ON_END_GAME_INIT", "EVT_CTR_APP_FOREGROUND",
                                  "EVT_CTR_INIT_AUDIO", "EVT_CTR_REGISTER_GAMEPLAY_ACTORS", "EVT_CTR_INIT_ACTOR",
                                  "EVT_CTR_REGISTER_GAMEPLAY_COMMANDS", "EVT_CTR_GO_TO_INTRO",
                                  "EVT_CTR_ON_END_GAME_INIT", "EVT_CTR_APP_FOREGROUND"));
    // The leading entry is from the event sent too early. EVT_READY ends the first phase,
    // EVT_COMPLETE the second.
    EXPECT_THAT(notices.Take(),
                ElementsAre("EVT_READY_FOR_GAME_INIT", "EVT_READY", "EVT_READY_FOR_GAME_INIT", "EVT_COMPLETE"));
    // Three actors were initialised in the first phase, hence 0, 33, 67 and 100, and one in the
    // second, hence 0 and 100.
    EXPECT_THAT(watcher->percents, ElementsAre(0, 33, 67, 100, 0, 100));
    EXPECT_EQ(steps->lastInits, 1);
    EXPECT_EQ(watcher->readies, 1);
    // A script created after start-up is told at once that the game is ready.
    EXPECT_EQ(test.Create<Watcher>()->readies, 1);

    // A second game must give way without taking the running one with it.
    const Handle<CoreGame> second = test.Create<CoreGame>();
    steps->DispatchEvent(SceneFlowEvent::EVT_CTR_SCENEFLOW_DID_GO_TO_NEXT_STEP);
    test.RunFrames();
    EXPECT_FALSE(script);
    EXPECT_FALSE(second);
    EXPECT_TRUE(CoreGame::IS_STARTED());

    test.engine.Quit();
    EXPECT_FALSE(CoreGame::Instance());
    EXPECT_FALSE(steps);
}

TEST(CoreGame, EqualRanksStartInTheOrderThatTheServicesRelyOn) {
    constexpr int LAST = DEFAULT_RANK;
    // The index is the place in the order of registration, the value is that actor's rank.
    const std::array ranks{LAST, 50,  LAST, 2,   1,   30,  1,    20,   50, 3,    LAST, LAST, 10,   3,
                           LAST, 100, 900,  500, 900, 800, LAST, LAST, 3,  LAST, LAST, LAST, LAST, LAST};
    std::vector<int> order(ranks.size());
    std::iota(order.begin(), order.end(), 0);
    QuickSortByRank(std::span(order), [&](int registered) { return ranks[registered]; });
    // Pins the order among equal ranks, which a different sort would change. Rank 3 belongs to 9,
    // 13 and 22 and comes out as 22, 13, 9, where a stable sort would keep 9, 13, 22.
    EXPECT_THAT(order, ElementsAre(4, 6, 3, 22, 13, 9, 12, 7, 5, 1, 8, 15, 17, 19, 16, 18, 24, 23, 0, 27, 26, 25, 10,
                                   11, 14, 21, 20, 2));
}

TEST(CoreGame, TellsTheLivingByRankWhenFocusGoesAlsoAtQuit) {
    struct Aware : ILifeCycleAware {
        Aware(int rank, std::function<void()> hook) : rank(rank), hook(std::move(hook)) {}
        // The negated rank makes the order on return the reverse of the order on leaving.
        int DidBecomActiveCycleRank() const override { return -rank; }
        void OnAppDidBecomeActive() override { hook(); }
        int WillResignActiveCycleRank() const override { return rank; }
        void OnAppWillResignActive() override { hook(); }

        int rank;
        std::function<void()> hook;
    };
    TestCoreGame test;
    test.wiring.bindBasicCommands = [](CommandTable& table) {
        table.Bind<CmdAppDidEnterForeground, CoreGame, INotificationManager>({LifeCycleEvent::EVT_CTR_APP_FOREGROUND});
        table.Bind<CmdAppWillEnterBackground, IAuthenticationManager, CoreGame>(
            {LifeCycleEvent::EVT_CTR_APP_BACKGROUND});
    };
    CoreGame& game = test.Boot();
    std::string told;
    auto victim = std::make_unique<Aware>(2, [&] { told += 'x'; });
    Aware saves(3, [&] { told += 's'; });
    // Rank 1 makes it the first to hear of the lost focus, and it destroys the rank 2 listener
    // before that one's turn.
    Aware hub(1, [&] {
        told += 'h';
        victim.reset();
    });
    // The one called saves is registered twice but must be told once.
    for (Aware* aware : {&saves, victim.get(), &hub, &saves})
        game.RegisterLifeCycleAware(aware);
    EventLog requests(*game.CoreGameCommandDispatcher());

    test.engine.SetFocus(false);
    test.engine.SetFocus(true);
    // Losing focus gives "hs", since victim is gone by its turn. Regaining it gives "sh", as rank
    // -3 comes before -1.
    EXPECT_EQ(std::exchange(told, ""), "hssh");
    EXPECT_THAT(requests.Take(),
                ElementsAre("EVT_CTR_ENTER_PAUSE", "EVT_CTR_PAUSE_ALL_TICKS", "EVT_CTR_APP_BACKGROUND",
                            "EVT_CTR_START_AUTH_FLOW", "EVT_CTR_RESUME_ALL_TICKS", "EVT_CTR_APP_FOREGROUND"));
    game.UnregisterLifeCycleAware(&hub);
    test.engine.Quit();
    // Quitting counts as losing focus, and hub no longer hears it.
    EXPECT_EQ(told, "s");
}

TEST(CoreGame, BindsOnlyTheCompleteAssetCommands) {
    struct Counter : GameCommand {
        void Init() override { ++inits; }
        void HandleEvent(std::string_view, IEventData*) override { ++runs; }
        void Dispose() override {}

        int inits = 0;
        int runs = 0;
    } command;
    // Declared after command, so the game is gone before the object that its configuration points
    // to.
    TestCoreGame test;
    // The first entry has no event type, the second no command. Only the third may be initialised
    // and bound, so both counts below are 1 although the command is listed twice.
    test.config->gameCommands = {{"", &command}, {"OPEN", nullptr}, {"OPEN", &command}};
    test.Boot().GameCommandDispatcher()->DispatchEvent("OPEN");
    EXPECT_THAT(test.log.TakeErrors(), ElementsAre(HasSubstr("null or empty"), HasSubstr("corrupted")));
    EXPECT_EQ(command.inits, 1);
    EXPECT_EQ(command.runs, 1);
}

TEST(CoreGame, DisposesItsActorsAtQuitWhileTheyCanStillAnnounceIt) {
    TestCoreGame test;
    test.wiring.registerBasicActors = [](CoreGame& game) { game.RegisterActor<RoutineFactory>(); };
    test.Boot();
    // Listens on the actor itself, so the log stays useful only if listeners outlive the call to
    // quit.
    EventLog notices(*test.Get<RoutineFactory>());
    test.engine.Quit();
    EXPECT_THAT(notices.Take(), ElementsAre("WILL_DISPOSE"));
}

TEST(CoreGame, AFailingActorEndsStartUpWithAnError) {
    struct Broken : BasicGameActor {
        void InitGameActor() override { throw std::runtime_error("broken asset"); }
    };
    TestCoreGame test;
    test.wiring.registerBasicActors = [](CoreGame& game) { game.RegisterActor<Broken>(); };
    // The actor throws during start-up, so the game never gets as far as being started; a fixed
    // number of frames stands in for Boot.
    test.Wake();
    test.RunFrames(20);
    EXPECT_THAT(test.log.TakeErrors(), ElementsAre(HasSubstr("broken asset")));
    EXPECT_EQ(test.engine.QuitRequest(), EXIT_FAILURE);
    EXPECT_FALSE(CoreGame::IS_STARTED());
}

TEST(CoreGame, AnUnusableConfigurationEndsStartUpWithAnError) {
    // The first text doesn't parse. The second does, but holds nothing except a name, so it fails
    // at a later point with another message.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{", "failed to load"},
        {R"({"name": "Empty"})", "CoreGame initialisation error!"},
    };
    for (const auto& [json, complaint] : cases) {
        // A bare engine, so that the configuration and the scene come from the two files written
        // below.
        TestEngine test;
        RegisterCoreComponents(The<Registry>());
        test.WriteAsset("templates/CoreGameConfig.json", json);
        test.WriteAsset("scenes/gameinit.json", R"({"objects": [{"components": {"CoreGame": {}}}]})");
        The<Scenes>().Load("gameinit", LoadMode::Single);
        test.RunFrames(20);
        EXPECT_THAT(test.log.TakeErrors(), testing::Contains(HasSubstr(complaint)));
        EXPECT_EQ(test.engine.QuitRequest(), EXIT_FAILURE);
        EXPECT_FALSE(CoreGame::IS_STARTED());
    }
}

TEST(CoreGame, StartsWithEitherRoadSwitchOn) {
    for (const bool runner : {false, true}) {
        TestCoreGame test;
        // Exactly one of the two switches is on in each round, and either must be enough for
        // IsNaturalRoadsEnabled.
        test.config->isNaturalRoadsEnabled = !runner;
        test.config->isKeshRunnerEnabled = runner;
        test.wiring.registerBasicActors = [](CoreGame& game) { game.RegisterActor<RoutineFactory>(); };
        test.Boot();
        EXPECT_TRUE(test.config->IsNaturalRoadsEnabled());
        EXPECT_THAT(test.log.TakeErrors(), testing::IsEmpty());
        EXPECT_TRUE(CoreGame::IS_STARTED());
    }
}

} // namespace

} // namespace Tarvo
