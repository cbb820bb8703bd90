/*
 * Checks how the runners manager registers, starts, stops and releases runners, and how the
 * distance between the main runner and its follower moves the tension through its phases. The
 * fixture wires both managers into the booted world with small fixed versions of the road, mode
 * and difficulty services, and answers the manager's registration commands through the run logic.
 * A body must be loaded with LoadRunner before its type can be registered, and behaviours are set
 * before the run starts. The tension tests reuse the wiring but register no runner, and feed in
 * the distance by hand.
 */
#include "runner/manager/RunnersManager.h"

#include "roads/api/INaturalRoadsManager.h"
#include "roads/road/RoadConfig.h"
#include "runner/RunnerWorld.h"
#include "runner/api/RunnerSettings.h"
#include "runner/gameplay/RunnerKinds.h"
#include "runner/segments/RunZoneData.h"
#include "runner/tension/TensionManager.h"
#include "services/api/IDifficultyProvider.h"
#include "services/api/IGameModeProvider.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The road service as the runners see it: initialised or not.
class TestRoads final : public BasicGameActor, public INaturalRoadsProvider {
public:
    // There is no road object, so a start that has to place its runner in a zone ends in the error
    // that the release test expects.
    Handle<IRoad> Road() const override { return nullptr; }
    int TotalSectionsCount() const override { return 0; }
    float RoadWidthLarge() const override { return 12; }
    float RoadWidthSmall() const override { return 8; }
    bool DidInitRoad() const override { return didInit; }
    Handle<ISegment> LastSegment() const override { return nullptr; }
    IntersectionType NextIntersectionType() const override { return IntersectionType::NONE; }
    Handle<IIntersection> NextIntersection() const override { return nullptr; }
    float GetDistanceOnRoad(int, int, float) const override { return 0; }
    RoadPosition GetPositionFromDistance(float) const override { return {}; }
    float RoadInitLength() const override { return 0; }
    bool CanGenerateSegment(bool) override { return false; }

    // Set to false by a test to see registration refused.
    bool didInit = true;
};

class TestModes final : public EventDispatcher, public IGameModeProvider {
public:
    // Changes the mode without dispatching an event, so the managers see the new one when they
    // next ask for it.
    void SwitchToMode(TarvoGameMode value) override { mode = value; }
    TarvoGameMode CurrentGameMode() const override { return mode; }
    TarvoGameMode PreviousGameMode() const override { return TarvoGameMode::NONE; }
    TarvoGameMode GetGameModeWithLeaderboardId(std::string_view) const override { return TarvoGameMode::NONE; }
    std::string GetLeaderboardIdWithGameMode(TarvoGameMode) const override { return {}; }

    TarvoGameMode mode = TarvoGameMode::NORMAL;
};

/// A difficulty that stands still.
class TestDifficulty final : public EventDispatcher, public IDifficultyProvider {
public:
    float CurrentDifficulty() const override { return 0; }
    // The same value whatever the factor; left at 0, the difficulty adds nothing to a runner's
    // speed.
    float GetFactorEvolutionValue(DifficultyFactorType) const override { return speedIncrease; }
    // Keeps the last value, which lets a test see that the main runner's progress is being
    // reported.
    void SetDifficultyEvolutionValue(DifficultyEvolutionMode, float value) override { distance = value; }
    void OverrideEvolutionValue(bool, float, float) override {}
    float MaxEvolutionValue() const override { return 0; }
    void ClampDifficultyToPercentage(float) override {}

    float speedIncrease = 0;
    float distance = 0;
};

/// The runners manager and the chase's tension of a booted game, with the citizen and the crowd as the run's runners.
struct Runners : testing::Test, RunnerWorld {
    Runners() {
        const Handle<RunnersGlobalSettings> settings = MakeSettings<RunnersGlobalSettings>();
        settings->mainRunnerType = RunnerType::CHARACTER;
        settings->mainFollowerRunnerType = RunnerType::ASSAILANTS_GROUP;
        // The third runner borrows the citizen's template; it is there for its own type and pool,
        // not for its looks.
        settings->runners = {{RunnerType::CHARACTER, "templates/ministry/Citizen", "Citizen"},
                             {RunnerType::ASSAILANTS_GROUP, "templates/ministry/Crowd", "Crowd"},
                             {RunnerType::ASSAILANT_FAT, "templates/ministry/Citizen", "Fat"}};
        settings->Init();
        config->runnersGlobalSettings = settings;
        // Written before the tension manager is initialised. The asset names nothing but its type,
        // so the distances and times in the tension tests are the defaults of TensionLogicData.
        WriteAsset("DATA/TENSION/Tension.json", R"({"type": "TensionLogicData"})");

        game->RegisterActor(*roads);
        manager = game->RegisterActor<RunnersManager>();
        tension = game->RegisterActor<TensionManager>();
        manager->InitGameActor(roads.get(), input.Get(), runLogic.get(), game->GetGameActor<ICameraProvider>(), tension,
                               nullptr, modes.get(), difficulty.get());
        tension->InitGameActor(difficulty.get(), modes.get(), nullptr);
        // The manager must already be able to find the runner by its UID when it sends this
        // command, because the handler asks it for the gameplay at once.
        commands->AddEventListener(RunEvent::EVT_CTR_REGISTER_RUNNER_FOR_RUN, owner, [this](IEventData* data) {
            const std::int64_t uid = dynamic_cast<RunEvent*>(data)->RunnerUID;
            runLogic->RegisterForRun(uid, RunDirection::FORWARD);
            runLogic->gameplays[uid] = manager->GetGameplayMutable(uid, false);
        });
        commands->AddEventListener(RunEvent::EVT_CTR_UNREGISTER_RUNNER_FROM_RUN, owner, [this](IEventData* data) {
            runLogic->UnregisterFromRun(dynamic_cast<RunEvent*>(data)->RunnerUID);
        });
    }

    // Gives an empty handle when the manager refuses the runner, which is what the tests check.
    Handle<IRunnerGameplayManager> Register(RunnerType type,
                                            RunnerPersistency persistency = RunnerPersistency::PERSISTENT) {
        return manager->RegisterRunner(-1, persistency, type, RunDirection::FORWARD);
    }

    std::shared_ptr<TestRoads> roads = std::make_shared<TestRoads>();
    std::shared_ptr<TestModes> modes = std::make_shared<TestModes>();
    std::shared_ptr<TestDifficulty> difficulty = std::make_shared<TestDifficulty>();
    Handle<RunnersManager> manager;
    Handle<TensionManager> tension;
};

TEST_F(Runners, RegistrationMakesTheMainRunnerAndItsFollowerAndRefusesWhatDoesNotFit) {
    EventLog events(*manager);
    EventLog requests(*commands);
    manager->LoadRunner(RunnerType::CHARACTER);
    // Loading a type twice, or unloading one that was not loaded, changes nothing: the manager's
    // object has two children, the citizen and the crowd.
    manager->LoadRunner(RunnerType::CHARACTER);
    manager->LoadRunner(RunnerType::ASSAILANTS_GROUP);
    manager->UnloadRunner(RunnerType::ASSAILANT_SLIM);
    EXPECT_EQ(manager->Owner().ChildCount(), 2);

    const Handle<IRunnerGameplayManager> main = Register(RunnerType::CHARACTER);
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->IsMainRunner());
    EXPECT_EQ(manager->MainRunnerUID(), main->RunnerUID());
    EXPECT_FALSE(Register(RunnerType::CHARACTER));
    const Handle<IRunnerGameplayManager> follower = Register(RunnerType::ASSAILANTS_GROUP);
    ASSERT_TRUE(follower);
    EXPECT_EQ(manager->MainFollowerGameplay(), Handle<IRunnerGameplayProvider>(follower));
    EXPECT_FALSE(Register(RunnerType::ASSAILANTS_GROUP));
    // Two registrations were refused above, but just one of them writes a warning.
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("Runners warning : You have reached the maximum of allowed runners."));
    EXPECT_EQ(manager->RegisteredRunnersCount(), 2);
    EXPECT_EQ(requests.Count(RunEvent::EVT_CTR_REGISTER_RUNNER_FOR_RUN), 2);
    EXPECT_EQ(events.Count(RunnerEvent::EVT_DID_REGISTER_RUNNER), 2);

    // Comes after the check of the log, because it empties the warnings.
    GiveCharacterBehaviours(*main);
    // The last argument is the delay, 0.5 s: the run has not begun after 0.4 s and has begun after
    // 0.6 s.
    manager->StartRun(main->RunnerUID(), 0, 0, 0.8f, 0.5f);
    EXPECT_TRUE(manager->IsStartingWithDelay(main->RunnerUID()));
    RunSeconds(0.4f);
    EXPECT_EQ(events.Count(RunnerEvent::EVT_MAIN_RUNNER_DID_START_RUN), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(events.Count(RunnerEvent::EVT_MAIN_RUNNER_DID_START_RUN), 1);
    EXPECT_TRUE(manager->MainRunnerIsRunning());
    EXPECT_GT(difficulty->distance, 0);
}

TEST_F(Runners, ARunnerThatCannotInitialiseOrHasNoRunIsRefusedAndNotAnnounced) {
    EventLog events(*manager);
    EventLog requests(*commands);
    // No body has been loaded yet, so the runner can't initialise. The refusal must leave no
    // trace: no event, no request to the run and no main runner.
    EXPECT_FALSE(Register(RunnerType::CHARACTER));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Component null", "Error : could not set runner component",
                                              "Runners error : could not init a runner of type CHARACTER. Aborting"));
    EXPECT_THAT(events.Take(), IsEmpty());
    EXPECT_EQ(requests.Count(RunEvent::EVT_CTR_REGISTER_RUNNER_FOR_RUN), 0);
    EXPECT_EQ(manager->MainRunnerUID(), -1);

    manager->LoadRunner(RunnerType::CHARACTER);
    // The body is there now; the mode alone causes this refusal, with a warning and not an error.
    modes->mode = TarvoGameMode::SPECIAL_0;
    EXPECT_FALSE(Register(RunnerType::CHARACTER));
    EXPECT_EQ(log.TakeWarnings().size(), 1u);
    modes->mode = TarvoGameMode::NORMAL;
    EXPECT_TRUE(Register(RunnerType::CHARACTER));
    roads->didInit = false;
    EXPECT_FALSE(Register(RunnerType::ASSAILANTS_GROUP));
    // The crowd's body isn't loaded either, yet there is one error and not the three above: the
    // road is checked before the runner is initialised.
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(Runners, AnUnregisteredRunnerIsReleasedOnceAndOnlyAfterItLeavesTheCollections) {
    manager->LoadRunner(RunnerType::CHARACTER);
    manager->LoadRunner(RunnerType::ASSAILANT_FAT);
    const Handle<IRunnerGameplayManager> main = Register(RunnerType::CHARACTER);
    const Handle<IRunnerGameplayManager> fat = Register(RunnerType::ASSAILANT_FAT, RunnerPersistency::NON_PERSISTENT);
    ASSERT_TRUE(fat);
    EXPECT_EQ(AssailantFatPool::GetUsedCount(), 1);
    EventLog events(*manager);

    manager->UnregisterRunner(fat->RunnerUID(), 0);
    // The event comes twice, here at the request and again below in the frame that removes the
    // runner, so a listener must cope with both.
    EXPECT_THAT(events.Take(), ElementsAre(RunnerEvent::EVT_DID_UNREGISTER_RUNNER));
    // Still collected, and stepped this frame: it is not released yet.
    EXPECT_TRUE(manager->GetGameplay(fat->RunnerUID()));
    EXPECT_TRUE(dynamic_cast<RunnerGameplayManager&>(*fat).IsInit());
    RunFrames();
    EXPECT_THAT(events.Take(), ElementsAre(RunnerEvent::EVT_DID_UNREGISTER_RUNNER));
    EXPECT_FALSE(manager->GetGameplay(fat->RunnerUID()));
    // The pooled runner is returned in the same frame that drops it from the collections, and its
    // body goes back under the manager instead of being destroyed.
    EXPECT_EQ(AssailantFatPool::GetUsedCount(), 0);
    EXPECT_EQ(manager->GetRunnerComponent(RunnerType::ASSAILANT_FAT)->Owner().Parent(), Handle(&manager->Owner()));

    // A reset gives the pooled runners back, and forgets what waited for the next frame.
    const Handle<IRunnerGameplayManager> other = Register(RunnerType::ASSAILANT_FAT, RunnerPersistency::NON_PERSISTENT);
    const Handle<IRunnerGameplayManager> kept = Register(RunnerType::ASSAILANT_FAT, RunnerPersistency::NON_PERSISTENT);
    manager->UnregisterRunner(kept->RunnerUID(), -1);
    // A runner waiting for removal still holds its place in the pool, which is why two are in use
    // below.
    EXPECT_EQ(manager->PendingRemovalsCount(), 1);
    const Handle<RunZoneData> zone = RunZoneDataPool::GetPooledObject();
    zone->SetData(runLogic->segments[1]->UniqueId(), 0, 1, 0.2f, 0.8f, SubdivisionCorridor::CENTER, 2);
    // The placement fails for want of a road, but the trigger is stored all the same and takes one
    // object from its pool.
    manager->StartRun(other->RunnerUID(), zone, RunnerOnSegmentTrigger::ON_ENTER_SEGMENT);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Error. Could not place runner. Road is null. Aborting."));
    EXPECT_TRUE(manager->IsStartingWithTrigger(other->RunnerUID()));
    EXPECT_EQ(RunTriggerDataPool::GetUsedCount(), 1);
    EXPECT_EQ(AssailantFatPool::GetUsedCount(), 2);
    // Must return the trigger, both pooled runners and the pending removal together. Had the
    // removal stayed queued, the next frame would act on a runner already given back.
    manager->Reset();
    EXPECT_EQ(RunTriggerDataPool::GetUsedCount(), 0);
    EXPECT_FALSE(manager->IsStartingWithTrigger(other->RunnerUID()));
    EXPECT_EQ(AssailantFatPool::GetUsedCount(), 0);
    EXPECT_EQ(manager->PendingRemovalsCount(), 0);
    EXPECT_EQ(manager->MainRunnerUID(), -1);
    RunFrames();
    // The main runner is persistent and not pooled: after the reset it is gone and its handle is
    // empty, while its body waits, inactive, under the manager.
    EXPECT_FALSE(main);
    EXPECT_EQ(manager->GetRunnerComponent(RunnerType::CHARACTER)->Owner().Parent(), Handle(&manager->Owner()));
    EXPECT_FALSE(manager->GetRunnerComponent(RunnerType::CHARACTER)->Owner().IsActiveSelf());

    // The next run has its bodies, even across a change of scene.
    WriteAsset("scenes/next.json", R"({"objects": []})");
    The<Scenes>().Load("next", LoadMode::Single);
    RunFrames(3);
    ASSERT_EQ(The<Scenes>().Active().Name(), "next");
    const Handle<IRunnerGameplayManager> again = Register(RunnerType::CHARACTER);
    ASSERT_TRUE(again);
    // The same body serves the new runner; nothing is instantiated again after the change of
    // scene.
    EXPECT_EQ(dynamic_cast<RunnerGameplayManager&>(*again).GetRunnerComponent(),
              manager->GetRunnerComponent(RunnerType::CHARACTER));
}

TEST_F(Runners, TheFollowerIsShownCloseBehindAndItsDistanceDrivesTheTension) {
    manager->LoadRunner(RunnerType::CHARACTER);
    manager->LoadRunner(RunnerType::ASSAILANTS_GROUP);
    const Handle<IRunnerGameplayManager> main = Register(RunnerType::CHARACTER);
    const Handle<IRunnerGameplayManager> follower = Register(RunnerType::ASSAILANTS_GROUP);
    GiveCharacterBehaviours(*main);
    follower->SetSpeedBehaviour(factory->GetSpeedBehaviour(SpeedBehaviourType::ASSAILANTS));
    // The follower's set-up may have written warnings since the last call emptied the log.
    log.TakeWarnings();
    tension->SetGameplayBehaviours(main, follower);
    manager->StartRun(main->RunnerUID(), 0, 0, 0.8f, 0);
    manager->StartRun(follower->RunnerUID(), 0, 0, 0, 0);
    // Puts the runner 8 m ahead of a follower that starts at 0, the distance that the tension then
    // reports.
    main->SetRunDistance(8);
    RunFrames(2);
    EXPECT_TRUE(tension->IsAssailantsLogicActive());
    const float start = tension->DistanceToRunner();
    EXPECT_NEAR(start, 8, 0.05f);
    // At 8 m the crowd may run but must not be seen. At 3 m, further down, it is shown.
    EXPECT_FALSE(follower->CanRun() &&
                 dynamic_cast<RunnerGameplayManager&>(*follower).GetRunnerComponent()->Owner().IsActiveSelf());
    // Pinned to the runner's speed, the crowd keeps its distance.
    EXPECT_EQ(follower->Speed(), main->Speed());
    RunSeconds(1);
    EXPECT_NEAR(tension->DistanceToRunner(), start, 1e-3f);

    main->SetRunDistance(follower->RunDistance() + 3);
    RunFrames();
    EXPECT_TRUE(dynamic_cast<RunnerGameplayManager&>(*follower).GetRunnerComponent()->Owner().IsActiveSelf());
    // With false the main runner is spared. The follower stops, and the tension switches itself
    // off in the next frame.
    manager->StopAllRunners(false);
    EXPECT_TRUE(main->CanRun());
    EXPECT_FALSE(follower->CanRun());
    RunFrames();
    EXPECT_FALSE(tension->IsAssailantsLogicActive());
}

/// The tension alone: the runners manager steps no runner, so the test sets the logic's activity and distance itself.
struct Tension : Runners {
    Tension() { tension->SetAssailantsLogicActive(true); }

    // Counts from the start of the test and is not emptied by reading, so the expected numbers add
    // up from check to check.
    int PhaseChanges() { return phaseChanges.Count(TensionEvent::EVT_CTR_TENSION_PHASE_CHANGED); }

    // The base classes are complete by now, so the dispatcher it listens to exists.
    EventLog phaseChanges{*commands};
};

TEST_F(Tension, InNormalTheDistanceOpensTheDangerWhichRunsOutIntoOneEndOfTheRun) {
    // Exactly the danger distance, which is not yet danger: the distance must fall below 1.5.
    tension->SetDistance(1.5f);
    RunSeconds(1);
    EXPECT_EQ(tension->CurrentTensionPhase(), TensionPhase::NONE);
    EXPECT_EQ(tension->TensionBarRatio(), 1);
    tension->SetDistance(10.75f);
    // The ratio falls evenly from 1 at 1.5 m to 0 at 20 m: (20 - 10.75) / (20 - 1.5) = 9.25 / 18.5
    // = 0.5. Beyond 20 m it stays at 0.
    EXPECT_EQ(tension->TensionBarRatio(), 0.5f);
    tension->SetDistance(25);
    EXPECT_EQ(tension->TensionBarRatio(), 0);

    tension->SetDistance(1.4f);
    RunFrames();
    EXPECT_EQ(tension->CurrentTensionPhase(), TensionPhase::DANGER);
    EXPECT_EQ(tension->CurrentPhaseTotalTime(), 3);
    RunSeconds(2.9f);
    EXPECT_EQ(tension->CurrentTensionPhase(), TensionPhase::DANGER);
    // 3.1 s in all, past the phase's 3 s. Opening the danger and passing to the next phase make
    // two changes.
    RunSeconds(0.2f);
    EXPECT_EQ(tension->CurrentTensionPhase(), TensionPhase::GAME_OVER_IMMINENT);
    EXPECT_EQ(PhaseChanges(), 2);
    RunSeconds(3.1f);
    // The expired phase stays until the runners stop the logic; it asks once.
    RunSeconds(2);
    EXPECT_THAT(gameOvers, ElementsAre(GameOverReason::ASSAILANTS_REACH));
    EXPECT_EQ(tension->CurrentTensionPhase(), TensionPhase::GAME_OVER_IMMINENT);

    // Back above 1.5 m the phase is dropped, even one that has run out, and this counts as the
    // third change.
    tension->SetDistance(1.6f);
    RunFrames();
    EXPECT_EQ(tension->CurrentTensionPhase(), TensionPhase::NONE);
    EXPECT_EQ(PhaseChanges(), 3);
    tension->SetAssailantsLogicActive(false);
    // Close enough to open the danger, but the inactive logic must ignore it.
    tension->SetDistance(1);
    RunSeconds(1);
    EXPECT_EQ(tension->CurrentTensionPhase(), TensionPhase::NONE);
    EXPECT_EQ(PhaseChanges(), 3);
}

TEST_F(Tension, InAChallengeOnlyTheRequestsMoveThePhases) {
    modes->mode = TarvoGameMode::CHALLENGE;
    // The smallest distance would open the danger in the normal mode; here it has no effect.
    tension->SetDistance(0);
    RunSeconds(1);
    EXPECT_EQ(tension->CurrentTensionPhase(), TensionPhase::NONE);
    tension->MoveToNextPhase();
    EXPECT_EQ(tension->CurrentTensionPhase(), TensionPhase::DANGER);
    EXPECT_EQ(tension->CurrentPhaseTotalTime(), 5);
    // A second request closes the danger and does not go on to GAME_OVER_IMMINENT.
    tension->MoveToNextPhase();
    EXPECT_EQ(tension->CurrentTensionPhase(), TensionPhase::NONE);
    tension->MoveToNextPhase();
    // Opened again and left alone, the danger ends by itself after its 5 s. That makes four
    // changes: open, close, open, expire.
    RunSeconds(5.1f);
    EXPECT_EQ(tension->CurrentTensionPhase(), TensionPhase::NONE);
    EXPECT_EQ(PhaseChanges(), 4);
    EXPECT_THAT(gameOvers, IsEmpty());

    // Without a follower type there is no chase, so neither a request nor a cancellation may
    // change the phase or be announced.
    config->runnersGlobalSettings->mainFollowerRunnerType = RunnerType::NONE;
    tension->MoveToNextPhase();
    tension->CancelDanger();
    EXPECT_EQ(tension->CurrentTensionPhase(), TensionPhase::NONE);
    EXPECT_EQ(PhaseChanges(), 4);
}

TEST_F(Tension, WithoutARangeBetweenItsDistancesTheRatioStaysWhereItWas) {
    tension->SetDistance(10.75f);
    // Both ends of the range are now equal, so the ratio would be a division by zero. SetDistance
    // keeps the earlier 0.5 instead, for a distance below the range as well as for one above it.
    tension->Data()->MAX_DISTANCE = tension->DangerDistance();
    tension->SetDistance(1);
    tension->SetDistance(30);
    EXPECT_EQ(tension->TensionBarRatio(), 0.5f);
    EXPECT_EQ(tension->CurrentPhaseTimeRatio(), 0);
}

} // namespace
} // namespace Tarvo
