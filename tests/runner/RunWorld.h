/*
 * Boots a test game with the road, the run logic, the challenge and the modes wired together, and
 * offers short calls for the steps the tests share. A request made through the test game reaches
 * the command bound to its event, which works on the managers; road generation then goes on over
 * several frames, so the helpers run frames until it is done. Every dispatch the event monitor
 * reports after boot is noted by name. Call initRoad before place or addSegment, since both work
 * on an existing road.
 */
#pragma once

#include "content/api/ISegmentContentDbProvider.h"
#include "content/api/ISegmentContentProvider.h"
#include "core/events/EventMonitor.h"
#include "core/routines/RoutineFactory.h"
#include "core/threading/Task.h"
#include "presentation/api/IFogManager.h"
#include "roads/actor/NaturalRoadsManager.h"
#include "roads/actor/RoadCommands.h"
#include "roads/api/ISegmentMeshManager.h"
#include "roads/generation/RoadGenerator.h"
#include "roads/generation/SectionFactory.h"
#include "roads/road/Road.h"
#include "roads/road/Segment.h"
#include "runner/api/GameplayBehaviours.h"
#include "runner/api/IRunnersManager.h"
#include "runner/api/ITensionManager.h"
#include "runner/challenge/RunnerChallengeManager.h"
#include "runner/commands/RunCommands.h"
#include "runner/commands/RunnerCommands.h"
#include "runner/run/RunLogicManager.h"
#include "runner/segments/RunnableSegmentPool.h"
#include "services/modes/GameModeManager.h"
#include "support/TestCoreGame.h"

namespace Tarvo {

/// A game with the runner on: the road, its commands, the run logic and the run's commands, the challenge and the game
/// modes, on a scene with "[CURVES]". No runners manager: runners are registered with the run logic directly.
struct RunWorld {
    // The config flag and the three wiring callbacks are filled in before Boot, which is what
    // makes use of them; set later, they would come too late for this game.
    RunWorld() {
        // Makes background steps land on the next poll, so the number of frames a test needs does
        // not hang on thread timing.
        The<BackgroundStepTiming>().landsOnNextPoll = true;
        test.config->isKeshRunnerEnabled = true;
        test.wiring.registerBasicActors = [](CoreGame& game) {
            game.RegisterActor<RoutineFactory>();
            game.RegisterActor<GameModeManager>();
            // A plain call among the registrations, placed ahead of the road factory and manager
            // so that the pool is in place before they are.
            InstallRunnableSegmentPool();
            game.RegisterActor<NaturalRoadsFactory>();
            game.RegisterActor<NaturalRoadsManager>();
            game.RegisterActor<RunnerChallengeManager>();
            game.RegisterActor<RunLogicManager>();
        };
        // In each line the first type receives the one after it: the factory goes to the roads
        // manager, the roads manager to the run logic, and the mode provider to the challenge.
        test.wiring.injectProviders = [](ActorInit& init) {
            init.Inject<NaturalRoadsManager, INaturalRoadsFactory>();
            init.Inject<RunLogicManager, INaturalRoadsManager>();
            init.Inject<RunnerChallengeManager, IGameModeProvider>();
        };
        // Each Bind names a command, the interfaces it works with, and in braces the events that
        // trigger it. One command may serve several events, as CmdAddRunnersToSegment does for
        // adding and removing, and an event that is not bound here runs no command from this
        // table.
        test.wiring.bindBasicCommands = [](CommandTable& table) {
            table.Bind<CmdComputeNewSegments, ISegmentContentDbManager, INaturalRoadsManager, IGameModeProvider,
                       ISegmentContentManager, IRunnerChallengeManager>({RoadEvent::EVT_CTR_COMPUTE_NEW_SEGMENTS});
            table.Bind<CmdInitRoad, NaturalRoadsManager>({RoadEvent::EVT_CTR_INIT_ROAD});
            table.Bind<CmdOnRoadGeneratorDidWork>({RoadGenerator::EVT_ROAD_GENERATOR_DID_WORK});
            table.Bind<CmdRefreshRoad, INaturalRoadsManager, ISegmentMeshManager>(
                {RoadEvent::EVT_CTR_REFRESH_ROAD, RoadEvent::EVT_CTR_UNREGISTER_SEGMENT});
            table.Bind<CmdAddRunnersToSegment, IRunLogicManager, INaturalRoadsManager>(
                {RunEvent::EVT_CTR_ADD_ALL_RUNNERS_TO_SEGMENT, RunEvent::EVT_CTR_ADD_RUNNER_TO_ALL_SEGMENTS,
                 RunEvent::EVT_CTR_REMOVE_RUNNER_FROM_ALL_SEGMENTS});
            table.Bind<CmdCheckIntersection, INaturalRoadsManager, IRunLogicManager>(
                {RunEvent::EVT_CTR_CHECK_INTERSECTION});
            table.Bind<CmdGoToNextSegmentSection, IRunLogicManager, IRunnersManager, ISegmentContentManager,
                       IGameModeProvider>({RunEvent::EVT_CTR_GO_TO_NEXT_SECTION});
            table.Bind<CmdRegisterRunnerForRun, IRunLogicManager>(
                {RunEvent::EVT_CTR_REGISTER_RUNNER_FOR_RUN, RunEvent::EVT_CTR_UNREGISTER_RUNNER_FROM_RUN});
            table.Bind<CmdStartRun, INaturalRoadsManager, IRunnersManager, IGameplayBehaviourFactory, IFogManager,
                       ITensionManager, IGameModeProvider, IRunnerChallengeManager>({RunEvent::EVT_CTR_START_RUN});
            table.Bind<CmdPlaceRunnerOnRoad, INaturalRoadsManager, IRunLogicManager>(
                {RunnerEvent::EVT_CTR_PLACE_RUNNER_ON_ROAD});
        };
        // Made ahead of Boot, so the object is already in the scene while the actors start.
        SceneObject::Create("[CURVES]");
        test.Boot();
        // The actors exist only once Boot has run, so both handles are fetched after it.
        roads = test.Get<NaturalRoadsManager>();
        run = test.Get<RunLogicManager>();
        // Hooked up last, so dispatches made during boot are not noted.
        The<EventMonitor>().dispatched.Add({&requests, &Requests::note});
    }

    /// Until the generator has nothing in hand.
    void settle() {
        // The bound of 600 frames keeps a stuck generator from hanging the test. Reaching it is
        // not reported here, so the caller's own checks have to notice.
        for (int frames = 0; frames < 600 && roads->IsGeneratorWorking(); ++frames)
            test.RunFrames();
        // Two more frames let what follows from the generator's end take effect before the test
        // looks.
        test.RunFrames(2);
    }

    // Returns void because ASSERT_TRUE needs that. A failed assertion leaves only this function,
    // and the calling test carries on.
    void initRoad() {
        RoadEvent request;
        request.Count = -1;
        test.Request(RoadEvent::EVT_CTR_INIT_ROAD, &request);
        for (int frames = 0; frames < 600 && !roads->DidInitRoad(); ++frames)
            test.RunFrames();
        ASSERT_TRUE(roads->DidInitRoad());
        settle();
    }

    Handle<Road> road() const { return roads->RoadMutable(); }

    /// Registers a forward runner and places it as the runner commands do.
    void place(std::int64_t uid, int segmentIndex, int sectionIndex, float ratio) {
        // A runner already registered is only moved, so a test may place the same one again.
        if (!run->IsRegisteredForRun(uid))
            run->RegisterForRun(uid, RunDirection::FORWARD);
        RunnerEvent event;
        event.RunnerUID = uid;
        event.SegmentIndex = segmentIndex;
        event.SectionIndex = sectionIndex;
        event.Ratio = ratio;
        test.Request(RunnerEvent::EVT_CTR_PLACE_RUNNER_ON_ROAD, &event);
    }

    void addSegment() {
        RoadEvent request;
        // Asks directly, without waiting for the run logic's interval. After settle the caller can
        // count segments at once.
        request.Force = true;
        test.Request(RoadEvent::EVT_CTR_COMPUTE_NEW_SEGMENTS, &request);
        settle();
    }

    /// Every dispatch's name, in order.
    struct Requests : Object {
        // Copies the text, since a string_view does not own what it points to and the list is read
        // long after the dispatch.
        void note(std::string_view type, IEventDispatcher&) { types.emplace_back(type); }
        int count(std::string_view type) const { return static_cast<int>(std::ranges::count(types, type)); }
        std::vector<std::string> types;
    };

    // Declared first, so it is built before the handles and the recorder and destroyed after them.
    TestCoreGame test;
    Handle<NaturalRoadsManager> roads;
    Handle<RunLogicManager> run;
    Requests requests;
};

} // namespace Tarvo
