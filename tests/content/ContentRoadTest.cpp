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

namespace Tarvo {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The challenge service of the run logic to come, as far as the road asks it: a queue of ids.
struct ChallengeStandIn final : Service, IRunnerChallengeManager, IChallengeData {
    void InitGameActor() override { finishInit(); }
    Handle<IChallengeData> CurrentChallengeData() const override {
        return hasChallenge ? const_cast<ChallengeStandIn*>(this) : nullptr;
    }
    SegmentContentType GetNextContentType() override { return SegmentContentType::NORMAL; }
    void IncrementCurrentChallengeLength(float length) override { challengeLength += std::max(length, 0.f); }
    std::string DequeueId() override {
        if (queue.empty())
            return {};
        std::string id = queue.front();
        queue.pop_front();
        return id;
    }
    bool NeedForceDequeueNextId(std::string_view) const override { return false; }

    bool hasChallenge = false;
    std::deque<std::string> queue;
    float challengeLength = 0;
};

/// Notes the contents handed to placement.
struct Placements : Object {
    void take(IEventData* data) {
        if (const auto* event = As<SegmentContentEvent>(data))
            contents.push_back(event->ContentData);
    }
    std::vector<Handle<SegmentContentData>> contents;
};

struct Trace : Object {
    void note(std::string_view type, IEventDispatcher&) { types.emplace_back(type); }
    std::vector<std::string> types;
};

/// A game with the runner on: the road, the segment database and the segment content, with the road's commands.
struct ContentRoad : testing::Test {
    ContentRoad() {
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
        boot.bindMore = [](CommandTable& table) {
            table.Bind<CmdComputeNewSegments, ISegmentContentDbManager, INaturalRoadsManager, IGameModeProvider,
                       ISegmentContentManager, IRunnerChallengeManager>({RoadEvent::EVT_CTR_COMPUTE_NEW_SEGMENTS});
            table.Bind<CmdInitRoad, NaturalRoadsManager, ISegmentContentDbManager, IGameModeManager>(
                {RoadEvent::EVT_CTR_INIT_ROAD});
            table.Bind<CmdOnRoadGeneratorDidWork, IRunnerChallengeManager>(
                {RoadGenerator::EVT_ROAD_GENERATOR_DID_WORK});
            table.Bind<CmdRefreshRoad, INaturalRoadsManager, ISegmentMeshManager>(
                {RoadEvent::EVT_CTR_REFRESH_ROAD, RoadEvent::EVT_CTR_UNREGISTER_SEGMENT});
            table.Bind<CmdGenerateSegmentContent, ISegmentContentManager, INaturalRoadsProvider,
                       ISegmentContentDbManager, IGameModeManager>(
                {SegmentContentEvent::EVT_CTR_GENERATE_SEGMENT_CONTENT});
        };
        SceneObject::Create("[CURVES]");
        boot.Boot();
        boot.Settle();
        roads = boot.test.Get<NaturalRoadsManager>();
        content = boot.test.Get<SegmentContentManager>();
        challenge = boot.test.Get<ChallengeStandIn>();
        boot.test.game->CoreGameCommandDispatcher()->AddEventListener(
            SegmentContentEvent::EVT_CTR_PLACE_CONTENT_ON_SEGMENT, &placements, &Placements::take);
        The<EventMonitor>().dispatched.Add({&recorder, &Trace::note});
    }

    /// Until the road has nothing in hand and the content has landed.
    void settle() {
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
        ASSERT_TRUE(roads->DidInitRoad());
        settle();
    }

    void addSection(bool force = true) {
        RoadEvent request;
        request.Force = force;
        boot.test.Request(RoadEvent::EVT_CTR_COMPUTE_NEW_SEGMENTS, &request);
    }

    /// Points the database at a level file of the test's own.
    void useDatabase(std::string_view text) {
        boot.db->UnloadGameModeData(TarvoGameMode::NORMAL);
        boot.db->dbPath = "scratch_db";
        boot.test.WriteAsset("scratch_db/1/TEST_SEGMENTS_LEVEL_1.kesg", text);
        boot.db->LoadCollection(TarvoGameMode::NORMAL, 1);
        settle();
    }

    Handle<Segment> lastSegment() const { return roads->LastSegmentMutable(); }

    ContentTestBoot boot;
    Handle<NaturalRoadsManager> roads;
    Handle<SegmentContentManager> content;
    Handle<ChallengeStandIn> challenge;
    Placements placements;
    Trace recorder;
};

TEST_F(ContentRoad, StartsFromTheRoadStartRecordWhoseContentComesAfterTheRoadsStart) {
    initRoad();
    const Handle<Road> road = roads->RoadMutable();
    ASSERT_EQ(road->SegmentsCount(), 3);
    EXPECT_EQ(road->GetSegment(2)->SegmentDbId(), "road_start");
    const auto subdivide = std::ranges::find(recorder.types, "EVT_CTR_SUBDIVIDE_SEGMENT");
    const auto started = std::ranges::find(recorder.types, "EVT_ROAD_DID_INIT");
    EXPECT_EQ(std::ranges::count(recorder.types, "EVT_CTR_SUBDIVIDE_SEGMENT"), 1);
    EXPECT_LT(started, subdivide);
    ASSERT_EQ(placements.contents.size(), 1);
    EXPECT_EQ(placements.contents[0]->DbId(), "road_start");
    EXPECT_EQ(placements.contents[0]->FragmentsCount(), 2);
    EXPECT_EQ(placements.contents[0]->ContentType(), SegmentContentType::ROAD_INIT);
}

TEST_F(ContentRoad, WithoutARoadStartRecordBuildsThreeDefaultSegmentsWithoutContent) {
    useDatabase(LevelText({{"plain", 20}}));
    initRoad();
    const Handle<Road> road = roads->RoadMutable();
    ASSERT_EQ(road->SegmentsCount(), 3);
    const Vec3 end = lastSegment()->LastPoint();
    EXPECT_NEAR(end.x, 0, 0.001f);
    EXPECT_NEAR(end.y, -10, 0.001f);
    EXPECT_NEAR(end.z, 72, 0.001f);
    EXPECT_NEAR(roads->RoadInitLength(), 73.363f, 0.001f);
    EXPECT_EQ(std::ranges::count(recorder.types, "EVT_CTR_SUBDIVIDE_SEGMENT"), 0);
    EXPECT_TRUE(placements.contents.empty());
}

TEST_F(ContentRoad, GivesAProceduralSegmentTenFragmentsWhenNoRecordFitsTheDifficulty) {
    useDatabase(LevelText({{"a", 70}, {"eighty", 80}}));
    initRoad();
    boot.test.log.TakeWarnings();
    addSection();
    settle();
    EXPECT_THAT(boot.test.log.TakeWarnings(), ElementsAre(HasSubstr("No segment for difficulty between 0 and 60.")));
    const Handle<Segment> segment = lastSegment();
    EXPECT_EQ(segment->SegmentDbId(), "");
    EXPECT_NEAR(segment->Length(), 48, 0.01f);
    ASSERT_EQ(placements.contents.size(), 1);
    const Handle<SegmentContentData> built = placements.contents[0];
    ASSERT_EQ(built->FragmentsCount(), 10);
    const Vec3 start = segment->FirstPoint();
    for (int i = 0; i < 10; ++i) {
        const Handle<SegmentContentFragment> fragment = built->GetFragmentMutable(i);
        EXPECT_NEAR(Length(fragment->CentralPosition() - start), 2.25f + 4.8f * i, 0.01f) << "fragment " << i;
        EXPECT_TRUE(fragment->GetPathSubdivision(SubdivisionPath::PRIMARY));
        EXPECT_TRUE(fragment->GetPathSubdivision(SubdivisionPath::SECONDARY));
    }
    EXPECT_EQ(built->GetPath(SubdivisionPath::PRIMARY)->size(), 10);
    EXPECT_TRUE(built->PathsAreIndependant());
}

TEST_F(ContentRoad, BuildsARecordsFragmentsMirroredOrNotWithTrapsMergedOverNeighbouringLanes) {
    initRoad();
    addSection();
    settle();
    const Handle<Segment> segment = lastSegment();
    ASSERT_EQ(segment->SegmentDbId(), "corridor_a");
    // The road start's content, then this one's: each asked for, then handed to placement.
    ASSERT_EQ(placements.contents.size(), 2);
    std::vector<std::string> requests;
    for (const std::string& type : recorder.types)
        if (type == "EVT_CTR_SUBDIVIDE_SEGMENT" || type == "EVT_CTR_PLACE_CONTENT_ON_SEGMENT")
            requests.push_back(type);
    EXPECT_THAT(requests, ElementsAre("EVT_CTR_SUBDIVIDE_SEGMENT", "EVT_CTR_PLACE_CONTENT_ON_SEGMENT",
                                      "EVT_CTR_SUBDIVIDE_SEGMENT", "EVT_CTR_PLACE_CONTENT_ON_SEGMENT"));
    const auto record = boot.db->GetJsonSegmentContent(TarvoGameMode::NORMAL, 1, "corridor_a");
    EXPECT_EQ(placements.contents[1]->FragmentsCount(), static_cast<int>(record->fragments->size()));
    EXPECT_EQ(placements.contents[1]->Runners()->size(), 1);

    for (const bool mirror : {false, true}) {
        content->GenerateFromJson(segment.Get(), record, mirror);
        boot.test.RunFrames(2);
        const Handle<SegmentContentData> built = content->GetContentDataMutable(segment->UniqueId());
        ASSERT_TRUE(built);
        EXPECT_EQ(built->IsMirrored(), mirror);
        const Handle<SegmentContentFragment> first = built->GetFragmentMutable(0);
        const SubdivisionCorridor left = mirror ? SubdivisionCorridor::RIGHT : SubdivisionCorridor::LEFT;
        const SubdivisionCorridor right = Mirrored(left);
        EXPECT_TRUE(first->GetSubdivisionMutable(left, SubdivisionPath::PRIMARY));
        EXPECT_TRUE(first->GetSubdivisionMutable(right, SubdivisionPath::SECONDARY));
        const Vec3 centre = first->CentralPosition();

        // Lanes 1 and 2 of a straight: one trap over both, on the border between them.
        const Handle<SegmentTrapData> wide = first->GetTrapMutable(left);
        ASSERT_TRUE(wide);
        EXPECT_EQ(wide, first->GetTrapMutable(SubdivisionCorridor::CENTER));
        EXPECT_FALSE(first->GetTrapMutable(right));
        EXPECT_EQ(wide->Size(), 2);
        EXPECT_EQ(wide->ShortId(), "JUMPABLE_GAMEOVER_1_2");
        EXPECT_NEAR(wide->TrapPosition().x - centre.x, mirror ? 2 : -2, 0.001f);

        // Lanes 1 and 3: two traps, one in each lane's middle.
        const Handle<SegmentContentFragment> second = built->GetFragmentMutable(1);
        const Handle<SegmentTrapData> onLeft = second->GetTrapMutable(SubdivisionCorridor::LEFT);
        const Handle<SegmentTrapData> onRight = second->GetTrapMutable(SubdivisionCorridor::RIGHT);
        ASSERT_TRUE(onLeft && onRight);
        EXPECT_NE(onLeft, onRight);
        EXPECT_FALSE(second->GetTrapMutable(SubdivisionCorridor::CENTER));
        EXPECT_NEAR(onLeft->TrapPosition().x - second->CentralPosition().x, -4, 0.001f);
        EXPECT_NEAR(onRight->TrapPosition().x - second->CentralPosition().x, 4, 0.001f);
    }
}

TEST_F(ContentRoad, BuildsAChallengesQueueInOrderWithTwoRequestsInFlight) {
    boot.modes->SwitchToMode(TarvoGameMode::CHALLENGE);
    settle();
    challenge->hasChallenge = true;
    challenge->queue = {"challenge_a", "challenge_b", "challenge_c", "challenge_arrival"};
    initRoad();
    for (int round = 0; round < 8; ++round) {
        addSection();
        addSection();
        settle();
    }
    std::vector<std::string> ids;
    const Handle<Road> road = roads->RoadMutable();
    for (int i = 3; i < road->SegmentsCount(); ++i)
        ids.push_back(road->GetSegment(i)->SegmentDbId());
    EXPECT_THAT(ids, ElementsAre("challenge_a", "challenge_b", "challenge_c", "challenge_arrival"));
    boot.test.log.TakeErrors();
    boot.test.log.TakeWarnings();
}

} // namespace

} // namespace Tarvo
