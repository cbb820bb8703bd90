/*
 * Boots a test game with the road, the segment database and the segment content running together,
 * and gives tests the steps to drive it. ContentRoadGame sets its hooks on ContentTestBoot, boots,
 * and then fetches the actors and attaches the recorders. Tests act by sending road events, which
 * the bound commands carry out, and then run frames until the work is done. ChallengeStandIn
 * answers the road's questions about challenges from plain fields that a test can set, while
 * Placements and Trace keep what was dispatched after the boot.
 */
#pragma once

#include "content/ContentTestBoot.h"
#include "content/api/ProceduralSpeedAndCoinsSettings.h"
#include "content/api/SegmentContentEvent.h"
#include "content/fragments/SegmentContentData.h"
#include "content/generation/SegmentContentManager.h"
#include "content/generation/SegmentTrapManager.h"
#include "core/events/EventMonitor.h"
#include "roads/actor/NaturalRoadsManager.h"
#include "roads/actor/RoadCommands.h"
#include "roads/api/ISegmentMeshManager.h"
#include "roads/generation/RoadGenerator.h"
#include "roads/generation/SectionFactory.h"
#include "roads/road/Road.h"
#include "roads/road/RoadRecords.h"
#include "roads/road/Segment.h"
#include "runner/api/IRunnerChallengeProvider.h"
#include "runner/segments/RunnableSegmentPool.h"
#include "services/api/IDifficultyProvider.h"

#include <deque>
#include <fstream>
#include <thread>

namespace Tarvo {

/// The challenge service of the run logic to come, as far as the road asks it: a queue of ids.
struct ChallengeStandIn final : Service, IRunnerChallengeManager, IChallengeData {
    void InitGameActor() override { finishInit(); }
    Handle<IChallengeData> CurrentChallengeData() const override {
        // One object plays both the manager and the current challenge, so it hands out itself, or
        // null while hasChallenge is false. The cast is needed because the method is const and the
        // handle is not.
        return hasChallenge ? const_cast<ChallengeStandIn*>(this) : nullptr;
    }
    SegmentContentType GetNextContentType() override { return SegmentContentType::NORMAL; }
    // Negative lengths are ignored, so the total never shrinks: 10 followed by -3 leaves 10.
    void IncrementCurrentChallengeLength(float length) override { challengeLength += std::max(length, 0.f); }
    std::string DequeueId() override {
        if (queue.empty())
            return {};
        // Copied before the pop, which destroys the element that front() refers to. An empty queue
        // gives an empty id.
        std::string id = queue.front();
        queue.pop_front();
        return id;
    }
    bool NeedForceDequeueNextId(std::string_view) const override { return false; }
    int ChallengeSegmentTotalCount() const override { return 0; }
    float CurrentChallengeLength() const override { return challengeLength; }
    // Does nothing, so the queue holds just the ids a test has put there.
    void InitCurrentChallengeQueue(int, int) override {}
    std::optional<std::vector<Handle<IChallengeData>>> GetChallenges(int) const override { return std::nullopt; }
    void RefreshChallengeDb() override {}
    std::optional<std::vector<int>> GetAvailableChallengeLevelsArray() const override { return std::nullopt; }
    std::optional<std::vector<int>> GetAvailableChallengeLevels() const override { return std::nullopt; }
    // Does nothing either: hasChallenge stays as the test set it until the test changes it.
    void ReleaseCurrentChallenge() override {}
    int Level() const override { return 1; }
    const std::string& ChallengeNameId() const override { return name; }
    float MaxSpeedIncrease() const override { return 0; }
    float MaxSpeedIncreaseDistanceRatio() const override { return 0; }
    float MaxSpeedLengthReach() const override { return 0; }
    float CurrentQueueTotalLength() const override { return 0; }
    float LengthBeforeArrival() const override { return 0; }
    // Follows the queue and falls with each id taken, while the total beside it is fixed at 0.
    int QueueRemainingCount() const override { return static_cast<int>(queue.size()); }
    int TotalSegmentCount() const override { return 0; }

    bool hasChallenge = false;
    std::string name;
    std::deque<std::string> queue;
    float challengeLength = 0;
};

/// Notes the contents handed to placement.
struct Placements : Object {
    void take(IEventData* data) {
        // As gives null for an event of another type, which is then passed over. Contents are kept
        // in the order they were dispatched.
        if (const auto* event = As<SegmentContentEvent>(data))
            contents.push_back(event->ContentData);
    }
    std::vector<Handle<SegmentContentData>> contents;
};

// Keeps the names of events in order. They are copied into strings, so they can be read after the
// dispatch is over.
struct Trace : Object {
    void note(std::string_view type, IEventDispatcher&) { types.emplace_back(type); }
    std::vector<std::string> types;
};

// Counts how often a segment request was answered, whatever the answer was: neither the data nor
// the flag is looked at. The count is atomic, so it holds even if callbacks come from another
// thread.
struct Answers : Object {
    void take(std::shared_ptr<JsonSegmentData>, bool) { ++count; }
    SegmentDataCallback Callback() { return {this, &Answers::take}; }
    std::atomic<int> count = 0;
};

/// A game with the runner on: the road, the segment database and the segment content, with the road's commands.
struct ContentRoadGame {
    ContentRoadGame() {
        // The settings and hooks from here to the last binding take effect through Boot(), so they
        // have to be in place before it is called.
        boot.test.config->isNaturalRoadsEnabled = false;
        boot.test.wiring.registerNaturalRoadsActors = [](CoreGame& game) {
            InstallRunnableSegmentPool();
            game.RegisterActor<NaturalRoadsFactory>();
            game.RegisterActor<NaturalRoadsManager>();
        };
        boot.registerMore = [](CoreGame& game) {
            game.RegisterActor<SegmentContentManager>();
            game.RegisterActor<SegmentTrapManager>();
            game.RegisterActor<ChallengeStandIn>();
        };
        boot.test.wiring.injectProviders = [](ActorInit& init) {
            init.Inject<NaturalRoadsManager, INaturalRoadsFactory>();
            init.Inject<SegmentContentManager, INaturalRoadsProvider, ISegmentTrapManager, IDifficultyProvider>();
        };
        // A binding names a command, the services it works with and the events that start it. A
        // command without its binding here would leave its event unanswered, and tests would wait
        // for work that never starts.
        boot.bindMore = [](CommandTable& table) {
            table.Bind<CmdComputeNewSegments, ISegmentContentDbManager, INaturalRoadsManager, IGameModeProvider,
                       ISegmentContentManager, IRunnerChallengeManager>({RoadEvent::EVT_CTR_COMPUTE_NEW_SEGMENTS});
            table.Bind<CmdInitRoad, NaturalRoadsManager, ISegmentContentDbManager, IGameModeManager>(
                {RoadEvent::EVT_CTR_INIT_ROAD});
            table.Bind<CmdOnRoadGeneratorDidWork, IRunnerChallengeManager>(
                {RoadGenerator::EVT_ROAD_GENERATOR_DID_WORK});
            table.Bind<CmdOnRoadInit, INaturalRoadsManager, IRunnerChallengeManager>({RoadEvent::EVT_ROAD_DID_INIT});
            table.Bind<CmdRefreshRoadWidth, INaturalRoadsManager, ISegmentMeshManager, ISegmentContentManager>(
                {RoadEvent::EVT_CTR_REFRESH_ROAD_WIDTH});
            // One command for two events: unregistering a segment is handled in the same way as a
            // refresh.
            table.Bind<CmdRefreshRoad, INaturalRoadsManager, ISegmentMeshManager>(
                {RoadEvent::EVT_CTR_REFRESH_ROAD, RoadEvent::EVT_CTR_UNREGISTER_SEGMENT});
            table.Bind<CmdGenerateSegmentContent, ISegmentContentManager, INaturalRoadsProvider,
                       ISegmentContentDbManager, IGameModeManager>(
                {SegmentContentEvent::EVT_CTR_GENERATE_SEGMENT_CONTENT});
        };
        SceneObject::Create("[CURVES]");
        boot.Boot();
        boot.Settle();
        // The actors can be fetched only now, after booting has registered them.
        roads = boot.test.Get<NaturalRoadsManager>();
        content = boot.test.Get<SegmentContentManager>();
        challenge = boot.test.Get<ChallengeStandIn>();
        // The listeners are attached after the boot has settled, so what was dispatched during it
        // is not recorded. They are given by address, so this object has to stay where it was
        // built.
        boot.test.game->CoreGameCommandDispatcher()->AddEventListener(
            SegmentContentEvent::EVT_CTR_PLACE_CONTENT_ON_SEGMENT, &placements, &Placements::take);
        The<EventMonitor>().dispatched.Add({&recorder, &Trace::note});
    }

    /// Until the road has nothing in hand and the content has landed.
    void settle() {
        // Both conditions are needed, as the road can be idle while the database still loads.
        // After 600 rounds the loop ends without failing, so a test has to check the state it
        // wants. The extra frames at the end let the content be placed.
        for (int frames = 0; frames < 600 && (roads->IsGeneratorWorking() || boot.db->IsLoading()); ++frames)
            boot.test.RunFrames();
        boot.test.RunFrames(6);
    }

    void initRoad() {
        RoadEvent request;
        request.Count = -1;
        boot.test.Request(RoadEvent::EVT_CTR_INIT_ROAD, &request);
        for (int frames = 0; frames < 600 && !roads->DidInitRoad(); ++frames)
            boot.test.RunFrames();
        // ASSERT_TRUE returns from this function alone: after a failure settle() is skipped, but
        // the calling test goes on. It also requires a function that returns void.
        ASSERT_TRUE(roads->DidInitRoad());
        settle();
    }

    // Sends the request and returns without waiting; a test calls settle() before it looks at the
    // new segments.
    void addSection(bool force = true) {
        RoadEvent request;
        request.Force = force;
        boot.test.Request(RoadEvent::EVT_CTR_COMPUTE_NEW_SEGMENTS, &request);
    }

    /// Points the database at a level file of the test's own.
    void useDatabase(std::string_view text) {
        // The order matters. What is loaded goes first, then the path is changed and the file
        // written, and only then is it loaded. The path and the level have to match the asset's
        // name: "scratch_db" and level 1 lead to scratch_db/1. The changed path stays in force for
        // later loads.
        boot.db->UnloadGameModeData(TarvoGameMode::NORMAL);
        boot.db->dbPath = "scratch_db";
        boot.test.WriteAsset("scratch_db/1/TEST_SEGMENTS_LEVEL_1.kesg", text);
        boot.db->LoadCollection(TarvoGameMode::NORMAL, 1);
        settle();
    }

    // Asks the road anew each time, so it follows the road as sections are added.
    Handle<Segment> lastSegment() const { return roads->LastSegmentMutable(); }

    // Declared first, so it is destroyed last, after the handles to the actors of its game.
    ContentTestBoot boot;
    // This and the two handles after it are filled by the constructor once the game has booted.
    Handle<NaturalRoadsManager> roads;
    Handle<SegmentContentManager> content;
    Handle<ChallengeStandIn> challenge;
    Placements placements;
    Trace recorder;
};

} // namespace Tarvo
