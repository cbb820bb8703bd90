/*
 * Drives the road actor through its commands and its direct calls, running frames by hand until
 * the generator has finished, then checks the segments, events, error lines and pool counts. The
 * fixture wires a small game around NaturalRoadsManager and its factory and records the dispatched
 * event names. Building a segment spans frames, so a test starts the road first and waits after
 * each request before it looks at the result. The pool counts show whether a segment was given
 * back, even one that never joined the road.
 */
#include "core/events/EventMonitor.h"
#include "core/routines/RoutineFactory.h"
#include "core/threading/Task.h"
#include "roads/actor/NaturalRoadsManager.h"
#include "roads/actor/RoadCommands.h"
#include "roads/api/ISegmentMeshManager.h"
#include "roads/generation/RoadGenerator.h"
#include "roads/generation/SectionFactory.h"
#include "roads/road/Intersection.h"
#include "roads/road/Road.h"
#include "roads/road/RoadConfig.h"
#include "roads/road/RoadRecords.h"
#include "roads/road/Segment.h"
#include "roads/road/SegmentPool.h"
#include "runner/segments/RunnableSegmentPool.h"
#include "support/TestCoreGame.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A game of the road actor, its factory and the road's commands, without meshes, on a scene with "[CURVES]".
/// The name of every dispatch, in order.
struct Trace : Object {
    // Keeps its own copy of the name, since a string_view owns nothing, and ignores which
    // dispatcher sent it.
    void note(std::string_view type, IEventDispatcher&) { types.emplace_back(type); }
    std::vector<std::string> types;
};

struct RoadActor : testing::Test {
    explicit RoadActor(bool runner = false) {
        The<BackgroundStepTiming>().landsOnNextPoll = true;
        // The two flags are opposites: a test has either the natural roads alone or the runner,
        // which changes how many segments the road starts with (one or three).
        test.config->isNaturalRoadsEnabled = !runner;
        test.config->isKeshRunnerEnabled = runner;
        test.wiring.registerBasicActors = [](CoreGame& game) {
            game.RegisterActor<RoutineFactory>();
            InstallRunnableSegmentPool();
            game.RegisterActor<NaturalRoadsFactory>();
            game.RegisterActor<NaturalRoadsManager>();
        };
        test.wiring.injectProviders = [](ActorInit& init) { init.Inject<NaturalRoadsManager, INaturalRoadsFactory>(); };
        test.wiring.bindBasicCommands = [](CommandTable& table) {
            table.Bind<CmdComputeNewSegments, INaturalRoadsManager>({RoadEvent::EVT_CTR_COMPUTE_NEW_SEGMENTS});
            table.Bind<CmdInitRoad, NaturalRoadsManager>({RoadEvent::EVT_CTR_INIT_ROAD});
            table.Bind<CmdOnRoadGeneratorDidWork>({RoadGenerator::EVT_ROAD_GENERATOR_DID_WORK});
            table.Bind<CmdRefreshRoad, INaturalRoadsManager, ISegmentMeshManager>(
                {RoadEvent::EVT_CTR_REFRESH_ROAD, RoadEvent::EVT_CTR_UNREGISTER_SEGMENT});
            table.Bind<CmdRoadIncrementRotation, INaturalRoadsFactory, INaturalRoadsManager>(
                {RoadEvent::EVT_ROAD_DID_ADD_INTERSECTION, RoadEvent::EVT_ROAD_DID_CHOOSE_NEW_DIRECTION});
        };
        SceneObject::Create("[CURVES]");
        test.Boot();
        roads = test.Get<NaturalRoadsManager>();
        factory = test.Get<NaturalRoadsFactory>();
        // Subscribed after Boot(), so the trace holds nothing from the start-up.
        The<EventMonitor>().dispatched.Add({&recorder, &Trace::note});
    }

    /// Until the generator has nothing in hand; fails after 10 s of frames.
    void settle() {
        // The generator may go on to another segment by itself, as it does after a gap, so the
        // wait is for it to be idle and not for one segment. The two frames at the end let what
        // follows the last segment take place before the checks.
        for (int frames = 0; frames < 600 && roads->IsGeneratorWorking(); ++frames)
            test.RunFrames();
        ASSERT_FALSE(roads->IsGeneratorWorking());
        test.RunFrames(2);
    }

    // Starts the road through the command and waits for DidInitRoad(). The fatal assertion needs a
    // function that returns void, and when it fails it leaves only this function, not the test
    // that called it.
    void initRoad() {
        RoadEvent request;
        request.Count = -1;
        test.Request(RoadEvent::EVT_CTR_INIT_ROAD, &request);
        for (int frames = 0; frames < 600 && !roads->DidInitRoad(); ++frames)
            test.RunFrames();
        ASSERT_TRUE(roads->DidInitRoad());
    }

    std::vector<SegmentType> segmentTypes() const {
        std::vector<SegmentType> types;
        for (const Handle<ISegment>& segment : roads->RoadMutable()->GetSegments())
            types.push_back(segment->SegmentType());
        return types;
    }

    /// Takes the error lines that each finished segment logs without the runner framework.
    std::vector<std::string> otherErrors() {
        // Taking the lines empties the log, so a second call returns only what was logged since.
        // Only lines that begin with the command's name are dropped; one that mentions it further
        // on is kept.
        std::vector<std::string> errors = test.log.TakeErrors();
        std::erase_if(errors, [](const std::string& line) { return line.find("CmdOnRoadGeneratorDidWork") == 0; });
        return errors;
    }

    TestCoreGame test;
    Handle<NaturalRoadsManager> roads;
    Handle<NaturalRoadsFactory> factory;
    Trace recorder;
    // Another name for the recorder's list, declared after it because members are initialised in
    // order of declaration.
    std::vector<std::string>& trace = recorder.types;
};

// TEST_F constructs its fixture without arguments, so the runner variant needs a type of its own.
struct RoadActorWithRunner : RoadActor {
    RoadActorWithRunner() : RoadActor(true) {}
};

// Builds a pooled record with one straight, flat section for each length. The list is created
// before the loop, so Record({}) has an empty list of sections rather than none, which is the case
// the tests for empty records need.
Handle<JsonSegmentData> Record(std::vector<float> lengths) {
    const Handle<JsonSegmentData> json = JsonSegmentDataPool::GetPooledObject();
    json->dbId = "designed";
    json->sections.emplace();
    for (const float length : lengths) {
        const Handle<JsonSegmentSectionData> section = JsonSegmentSectionDataPool::GetPooledObject();
        section->type = SectionType::STRAIGHT;
        section->geometry = SectionGeometry::PLAIN;
        section->topology = SectionTopology::FLAT;
        section->length = length;
        json->sections->push_back(section);
    }
    return json;
}

/// Whether `trace` holds `expected` in that order, with anything in between.
bool HoldsInOrder(const std::vector<std::string>& trace, const std::vector<std::string_view>& expected) {
    // One walk over the trace, moving on in `expected` at each match: for A, C the trace A, B, A,
    // C matches its first A, passes over B and the second A, then matches C. An empty `expected`
    // holds for any trace.
    auto next = expected.begin();
    for (const std::string& type : trace)
        if (next != expected.end() && type == *next)
            ++next;
    return next == expected.end();
}

TEST_F(RoadActor, StartsTheRoadWithOneDefaultSegmentAndAnnouncesItInOrder) {
    initRoad();
    EXPECT_TRUE(HoldsInOrder(trace, {"EVT_CTR_INIT_ROAD", "EVT_COMPLETE", "EVT_CURVE_DID_UPDATE",
                                     "EVT_SEGMENT_DID_UPDATE_INTERNALS", "EVT_ROAD_DID_ENQUEUE_SEGMENT",
                                     "EVT_ROAD_IS_DIRTY", "EVT_CTR_REFRESH_ROAD", "EVT_SEGMENT_IS_CLEAN",
                                     "EVT_ROAD_IS_CLEAN", "EVT_ROAD_GENERATION_HELPER_DID_WORK", "EVT_ROAD_DID_INIT"}))
        << testing::PrintToString(trace);
    const Handle<Segment> segment = roads->LastSegmentMutable();
    EXPECT_EQ(roads->RoadMutable()->SegmentsCount(), 1);
    EXPECT_EQ(segment->SegmentSectionCount(), 2);
    EXPECT_TRUE(segment->DisableContent());
    EXPECT_NEAR(roads->RoadInitLength(), 24.454f, 0.001f);
    EXPECT_EQ(roads->TotalSectionsCount(), 2);
    // Read straight from the log, because the one line expected here is the one that otherErrors()
    // drops.
    EXPECT_THAT(test.log.TakeErrors(), ElementsAre(HasSubstr("not provided without the runner framework")));
}

// The three cases run in one game, each ending with a reset. Without a record, or with an empty
// one, all three segments are default ones with their content disabled. With one section of 24,
// the third segment carries the record's id and keeps its content.
TEST_F(RoadActorWithRunner, StartsWithThreeSegmentsTheLastFromTheRoadStartRecord) {
    struct Case {
        std::vector<float> sections;
        bool hasRecord;
        bool lastFromRecord;
    };
    // A record without sections would leave the road without its start: the default segment takes its place.
    for (const Case& each : {Case{{}, false, false}, Case{{24}, true, true}, Case{{}, true, false}}) {
        SCOPED_TRACE(each.hasRecord ? each.sections.size() : -1);
        roads->SetInitSegmentCount(RoadConfig::NB_SEGMENTS_MAX_AT_INIT);
        if (each.hasRecord)
            roads->InitRoadWithJson(Record(each.sections));
        else
            roads->InitRoad();
        for (int frames = 0; frames < 600 && !roads->DidInitRoad(); ++frames)
            test.RunFrames();
        ASSERT_TRUE(roads->DidInitRoad());
        const Handle<Road> road = roads->RoadMutable();
        ASSERT_EQ(road->SegmentsCount(), 3);
        for (int index = 0; index < 2; ++index)
            EXPECT_TRUE(road->GetSegmentMutable(index)->DisableContent());
        const Handle<Segment> last = road->GetSegmentMutable(2);
        EXPECT_EQ(last->SegmentDbId(), each.lastFromRecord ? "designed" : "");
        EXPECT_EQ(last->DisableContent(), !each.lastFromRecord);
        EXPECT_FALSE(last->IsSegmentAfterGap());
        const bool isEmptyRecord = each.hasRecord && each.sections.empty();
        // Only the empty record is reported; starting with no record at all is a normal start and
        // logs nothing.
        EXPECT_EQ(test.log.TakeErrors().size(), isEmptyRecord ? 1 : 0);
        // Gives the segments back before the next case, which must again count exactly three.
        // After the last case the pool must have none in use.
        roads->Reset();
        test.RunFrames(2);
    }
    EXPECT_EQ(SegmentPool::GetUsedCount(), 0);
}

TEST_F(RoadActor, AResetAbandonsTheSegmentInFlightAndTheNextStartBuildsAnew) {
    RoadEvent request;
    test.Request(RoadEvent::EVT_CTR_INIT_ROAD, &request);
    // The request starts the generator at once, before any frame has run, so the reset below does
    // hit a segment in the making.
    ASSERT_TRUE(roads->IsGeneratorWorking());
    roads->Reset();
    // Ten frames give the abandoned work time to land. It must neither join the road nor keep its
    // segment out of the pool.
    test.RunFrames(10);
    EXPECT_FALSE(roads->DidInitRoad());
    EXPECT_EQ(roads->RoadMutable()->SegmentsCount(), 0);
    EXPECT_EQ(SegmentPool::GetUsedCount(), 0);

    initRoad();
    EXPECT_EQ(roads->RoadMutable()->SegmentsCount(), 1);
    // A start on a road that is initialised already builds it again, and announces it again.
    const int announced = static_cast<int>(std::ranges::count(trace, "EVT_ROAD_DID_INIT"));
    // The count is compared with the one taken just before, since the start above has already
    // announced itself. This single request is expected to add two announcements.
    test.Request(RoadEvent::EVT_CTR_INIT_ROAD, &request);
    for (int frames = 0; frames < 600 && !roads->DidInitRoad(); ++frames)
        test.RunFrames();
    EXPECT_EQ(std::ranges::count(trace, "EVT_ROAD_DID_INIT"), announced + 2);
    EXPECT_EQ(roads->RoadMutable()->SegmentsCount(), 1);
    // The segment of the earlier road has gone back to the pool, so one is in use and not two.
    EXPECT_EQ(SegmentPool::GetUsedCount(), 1);
    EXPECT_THAT(otherErrors(), testing::IsEmpty());
}

TEST_F(RoadActor, RefusesRequestsWhileASegmentIsBuiltAndBeyondItsSegmentCount) {
    initRoad();
    // With a wanted count of 0, a road of one segment still accepts a request, and a road of two
    // refuses it. Passing true as the last argument lifts that limit, but not the refusal while a
    // segment is being built.
    roads->SetRoadOptimalSegmentCount(0);
    EXPECT_TRUE(roads->GenerateSegment(SegmentType::ROAD, false, false));
    EXPECT_FALSE(roads->GenerateSegment(SegmentType::ROAD, false, true));
    EXPECT_THAT(otherErrors(), ElementsAre(HasSubstr("IS WORKING : ")));
    settle();
    EXPECT_EQ(roads->RoadMutable()->SegmentsCount(), 2);
    EXPECT_FALSE(roads->GenerateSegment(SegmentType::ROAD, false, false));
    EXPECT_TRUE(roads->GenerateSegment(SegmentType::ROAD, false, true));
    settle();
    EXPECT_NEAR(roads->LastSegmentMutable()->Length(), 48, 0.01f);
    // An empty record is turned down even with true as the last argument, and silently, unlike at
    // the start of the road, where it logs an error.
    EXPECT_FALSE(roads->GenerateJsonSegment(Record({}), true));
    EXPECT_THAT(otherErrors(), testing::IsEmpty());
}

TEST_F(RoadActorWithRunner, AGapIsFollowedByOneSegmentWhenItsAnnouncementAsksForOne) {
    initRoad();
    // Raised well above what the test builds, because the request passes false as its last
    // argument and would otherwise be held to the wanted count.
    roads->SetRoadOptimalSegmentCount(100);
    ASSERT_TRUE(roads->GenerateSegment(SegmentType::GAP, true, false));
    settle();
    EXPECT_THAT(segmentTypes(), ElementsAre(SegmentType::ROAD, SegmentType::ROAD, SegmentType::ROAD, SegmentType::GAP,
                                            SegmentType::ROAD));
    EXPECT_TRUE(roads->LastSegmentMutable()->IsSegmentAfterGap());
    // Three segments from the start, the gap and the one that follows it make 5, so the gap has
    // not led to a second follower.
    EXPECT_EQ(SegmentPool::GetUsedCount(), 5);
}

// Without the runner the road starts with one segment, and the gap brings its own follower: 12
// long, with its content disabled.
TEST_F(RoadActor, AGapAloneIsFollowedByItsShortSegment) {
    initRoad();
    roads->SetRoadOptimalSegmentCount(100);
    ASSERT_TRUE(roads->GenerateSegment(SegmentType::GAP, true, false));
    settle();
    EXPECT_THAT(segmentTypes(), ElementsAre(SegmentType::ROAD, SegmentType::GAP, SegmentType::ROAD));
    const Handle<Segment> last = roads->LastSegmentMutable();
    EXPECT_TRUE(last->IsSegmentAfterGap());
    EXPECT_TRUE(last->DisableContent());
    EXPECT_NEAR(last->Length(), 12, 0.01f);
    EXPECT_THAT(otherErrors(), testing::IsEmpty());
}

TEST_F(RoadActor, BuildsIntersectionsAndCountsTheirTurns) {
    initRoad();
    roads->SetRoadOptimalSegmentCount(100);
    ASSERT_TRUE(roads->GenerateIntersectionSegment(IntersectionType::LEFT, false));
    // Refused because the first intersection is still being built, even with true as the last
    // argument.
    EXPECT_FALSE(roads->GenerateIntersectionSegment(IntersectionType::RIGHT, true));
    settle();
    const Handle<Road> road = roads->RoadMutable();
    // The lead-in, the intersection's own segment and the left branch join the road.
    EXPECT_EQ(road->SegmentsCount(), 6);
    // The start segment is at 0, the lead-in at 1, the intersection at 2 and the branch at 3 to 5,
    // which makes 6. With a single branch there is nothing to choose, so the branch joins the road
    // and its left turn is counted before the direction is chosen.
    EXPECT_TRUE(road->GetSegmentMutable(1)->IsSegmentBeforeIntersection());
    EXPECT_TRUE(road->GetSegmentMutable(2)->IsIntersection());
    EXPECT_EQ(road->GetSegmentMutable(5)->IndexWithinIntersection(), 3);
    EXPECT_EQ(factory->RotationsLeftCount(), 1);
    roads->ChooseIntersectionDirection(RoadRotationMode::LEFT);
    EXPECT_EQ(roads->NextIntersectionType(), IntersectionType::NONE);

    ASSERT_TRUE(roads->GenerateIntersectionSegment(IntersectionType::BOTH, false));
    settle();
    // Only the lead-in and the intersection join, 6 + 2 = 8. Both branches wait outside the road,
    // no turn is counted, and no further segment can be generated until a direction is chosen.
    EXPECT_EQ(road->SegmentsCount(), 8);
    EXPECT_EQ(roads->NextIntersection()->LeftSegments().size(), 3);
    EXPECT_EQ(roads->NextIntersection()->RightSegments().size(), 2);
    EXPECT_FALSE(roads->CanGenerateSegment(true));
    EXPECT_EQ(factory->RotationsRightCount(), 0);
    // Choosing right adds the two right segments, 8 + 2 = 10, counts the turn and lets the road
    // grow again.
    roads->ChooseIntersectionDirection(RoadRotationMode::RIGHT);
    EXPECT_EQ(road->SegmentsCount(), 10);
    EXPECT_EQ(factory->RotationsRightCount(), 1);
    EXPECT_TRUE(roads->CanGenerateSegment(false));
    EXPECT_THAT(otherErrors(), testing::IsEmpty());
}

TEST_F(RoadActor, AResetWithATwoSidedIntersectionPendingGivesBackAllItsSegments) {
    initRoad();
    roads->SetRoadOptimalSegmentCount(100);
    ASSERT_TRUE(roads->GenerateIntersectionSegment(IntersectionType::BOTH, false));
    settle();
    // The start segment, the lead-in, the intersection, three left and two right segments make 8.
    // The five in the branches are not on the road yet, so a reset that gave back only the road's
    // segments would leave them in use.
    ASSERT_EQ(SegmentPool::GetUsedCount(), 8);
    roads->Reset();
    test.RunFrames(2);
    EXPECT_EQ(SegmentPool::GetUsedCount(), 0);
    EXPECT_EQ(IntersectionPool::GetUsedCount(), 0);
    EXPECT_THAT(otherErrors(), testing::IsEmpty());
}

TEST_F(RoadActor, MeasuresDistancesAlongTheRoad) {
    initRoad();
    roads->SetRoadOptimalSegmentCount(100);
    ASSERT_TRUE(roads->GenerateSegment(SegmentType::ROAD, false, false));
    settle();
    const Handle<Segment> first = roads->FirstSegmentMutable();
    const float firstLength = first->Length();
    const float firstSection = first->GetSectionLength(0);
    // Distances off the road are held to its ends: -3 gives the very start, and 1000 the end of
    // the last segment. The second segment is a single section of 48, so 24 past the first segment
    // is its middle, ratio 0.5.
    const struct {
        float distance;
        int segment, section;
        float ratio;
    } positions[] = {
        {-3, 0, 0, 0}, {0, 0, 0, 0}, {firstSection / 2, 0, 0, 0.5f}, {firstLength + 24, 1, 0, 0.5f}, {1000, 1, 0, 1},
    };
    for (const auto& each : positions) {
        const RoadPosition position = roads->GetPositionFromDistance(each.distance);
        EXPECT_EQ(position.SegmentIndex(), each.segment) << each.distance;
        EXPECT_EQ(position.SectionIndex(), each.section) << each.distance;
        EXPECT_NEAR(position.Ratio(), each.ratio, 0.001f) << each.distance;
    }
    // The way back is held to the road as well: segment 5 does not exist, so the last one is
    // taken, and the ratio 1.5 counts as 1, which gives the first segment's length plus 48. Ratio
    // 0 of section 1 is where section 0 ends.
    EXPECT_NEAR(roads->GetDistanceOnRoad(5, 0, 1.5f), firstLength + 48, 0.01f);
    EXPECT_NEAR(roads->GetDistanceOnRoad(0, 1, 0), firstSection, 0.001f);
    EXPECT_THAT(otherErrors(), testing::IsEmpty());
}

} // namespace
} // namespace Tarvo
