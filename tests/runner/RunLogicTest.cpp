/*
 * Drives a booted RunWorld through the run logic, its commands and the challenge queue, and checks
 * the outcome in three ways: getters on the managers, the dispatch names gathered in
 * world.requests, and lines in the test log. The run tests call initRoad first, because placing a
 * runner needs segments to place it on, and SetMainRunner where the road ahead or the requests for
 * road matter. Section changes come from asking for a position past the section's end. Recorded
 * dispatches pile up, so a test clears them just before the step it counts.
 */
#include "flow/api/GameOverEvent.h"
#include "presentation/api/CameraEvent.h"
#include "roads/road/Intersection.h"
#include "roads/road/SegmentPool.h"
#include "runner/RunWorld.h"
#include "runner/challenge/ChallengeData.h"
#include "runner/segments/RunZoneData.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::int64_t RUNNER = 7;

/// The end of the runner's current section, plus `beyond` metres.
float endOfSection(RunLogicManager& run, std::int64_t uid, float beyond = 0) {
    // Read afresh at each call, since the length belongs to the section the runner is on at that
    // moment and changes once it has crossed into another.
    return run.GetCurrentSegmentSectionLength(uid) + beyond;
}

// Asks for a position past the road's last section, first with nothing after it and then with one
// more segment, so the two halves differ only in the road.
TEST(RunLogic, HoldsARunnerAtTheRoadsEndUntilANextSegmentExists) {
    RunWorld world;
    world.initRoad();
    // Kept as a handle, not an index: placing the runner removes segments in front of this one in
    // the list, which shifts its index.
    const Handle<Segment> last = world.road()->GetSegmentMutable(world.road()->SegmentsCount() - 1);
    // The segments behind a forward runner leave the road as it is placed.
    world.place(RUNNER, world.road()->SegmentsCount() - 1, last->SegmentSectionCount() - 1, 0.5f);
    // Counted again after placing, as the earlier count is out of date by now. The assertion that
    // follows shows that the held segment is still the last.
    const int count = world.road()->SegmentsCount();
    ASSERT_EQ(world.road()->GetSegmentMutable(count - 1), last);
    // Placing sends dispatches of its own, which would spoil the counts below.
    world.requests.types.clear();

    // Past the end of the road's last section: the runner waits there, and keeps its segment.
    for (int frame = 0; frame < 3; ++frame)
        world.run->GetPositionOnCurrentSection(endOfSection(*world.run, RUNNER, 2), RUNNER);
    EXPECT_EQ(world.run->GetCurrentSegmentIndex(RUNNER), count - 1);
    EXPECT_EQ(world.run->GetCurrentSegment(RUNNER), last.As<ISegment>());
    // Held at exactly 1 although the position asked for lies 2 m past the end, so the excess is
    // dropped and does not add up over the three frames.
    EXPECT_EQ(world.run->GetRatioOnCurrentSegmentSection(RUNNER), 1);
    EXPECT_EQ(world.road()->SegmentsCount(), count);
    EXPECT_TRUE(last->HasRegistered(RUNNER));
    EXPECT_EQ(world.requests.count(RunEvent::EVT_ROAD_DID_CHANGE_SECTION), 0);
    // Waiting at the road's end is an ordinary state, so it must not log an error on any of the
    // three queries.
    EXPECT_THAT(world.test.log.TakeErrors(), IsEmpty());

    // Once the road has grown, the next query carries it on to the new segment's start.
    world.addSegment();
    // The road held indices 0 to count - 1, so the new segment sits at index count, which is where
    // the runner is expected next.
    ASSERT_EQ(world.road()->SegmentsCount(), count + 1);
    world.run->GetPositionOnCurrentSection(endOfSection(*world.run, RUNNER, 2), RUNNER);
    EXPECT_EQ(world.run->GetCurrentSegmentIndex(RUNNER), count);
    EXPECT_EQ(world.requests.count(RunEvent::EVT_ROAD_DID_CHANGE_SECTION), 1);
    // Both counts run from the clear made before the waiting frames, so the three waiting queries
    // and the one crossing together must give no more than this.
    EXPECT_EQ(world.requests.count(RunEvent::EVT_CTR_ON_DID_CHANGE_SEGMENT), 2);
    EXPECT_THAT(world.test.log.TakeErrors(), IsEmpty());
}

TEST(RunLogic, CountsOnlyWhatRemainsOfTheMainRunnersSegmentAsRoadAhead) {
    RunWorld world;
    world.initRoad();
    // At the very start of the first segment nothing has been covered yet, so the road ahead
    // equals the plain sum of the segment lengths.
    world.place(RUNNER, 0, 0, 0);
    world.run->SetMainRunner(RUNNER);
    float total = 0;
    for (int index = 0; index < world.road()->SegmentsCount(); ++index)
        total += world.road()->GetSegmentMutable(index)->Length();
    EXPECT_FLOAT_EQ(world.run->RoadLengthAhead(), total);

    // The runner stands on the first section of its segment, so what it has covered of the segment
    // is just ratio times this length. With a total of 100 and a section of 20, ratio 0.25 leaves
    // 95 and ratio 0.75 leaves 85.
    const float length = world.run->GetCurrentSegmentSectionLength(RUNNER);
    std::vector<float> ahead;
    for (const float ratio : {0.25f, 0.75f}) {
        world.run->SetRatioOnCurrentSegmentSection(ratio, RUNNER);
        ahead.push_back(world.run->RoadLengthAhead());
    }
    EXPECT_FLOAT_EQ(ahead[0], total - 0.25f * length);
    EXPECT_FLOAT_EQ(ahead[1], total - 0.75f * length);
}

TEST(RunLogic, AsksForRoadEachIntervalAndAtEachOfTheMainRunnersSectionChanges) {
    RunWorld world;
    world.initRoad();
    world.place(RUNNER, 0, 0, 0);
    // Turns seconds into frames at 60 a second and counts only what those frames sent: 0.2 s is 12
    // frames, and 1 / 60 s is a single one.
    const auto requestsDuring = [&](float seconds) {
        world.requests.types.clear();
        world.test.RunFrames(static_cast<int>(seconds * 60));
        return world.requests.count(RoadEvent::EVT_CTR_COMPUTE_NEW_SEGMENTS);
    };
    // Not without a main runner; with one, at once when the interval has passed, then once per interval.
    EXPECT_EQ(requestsDuring(2), 0);
    world.run->SetMainRunner(RUNNER);
    // The first request comes in frame 1, the next 84 frames are quiet, and the second falls
    // within the 12 after them. The interval is therefore pinned between 85 and 96 frames, about
    // 1.4 to 1.6 s.
    EXPECT_EQ(requestsDuring(1 / 60.f), 1);
    EXPECT_EQ(requestsDuring(1.4f), 0);
    EXPECT_EQ(requestsDuring(0.2f), 1);
    world.run->BlockSegmentGeneration(true);
    // 3.2 s is 192 frames, room for two intervals of 96, so the silence comes from the block and
    // not from a timer that has yet to run out.
    EXPECT_EQ(requestsDuring(3.2f), 0);

    // A section change asks even while blocked.
    world.requests.types.clear();
    // A tenth of a metre past the end is enough here, because more road follows this section.
    world.run->GetPositionOnCurrentSection(endOfSection(*world.run, RUNNER, 0.1f), RUNNER);
    EXPECT_EQ(world.requests.count(RunEvent::EVT_ROAD_DID_CHANGE_SECTION), 1);
    EXPECT_EQ(world.requests.count(RoadEvent::EVT_CTR_COMPUTE_NEW_SEGMENTS), 1);
}

TEST(RunLogic, AFailedTurnEndsTheRunWithIntersectionAndATakenTurnTurnsTheCamera) {
    RunWorld world;
    world.initRoad();
    world.place(RUNNER, 0, 0, 0);
    world.run->SetMainRunner(RUNNER);
    // A two-sided intersection waits for a choice; none was saved.
    ASSERT_TRUE(world.roads->GenerateIntersectionSegment(IntersectionType::BOTH, true));
    // The generator works over several frames, so the intersection can be looked for on the road
    // only after this.
    world.settle();
    ASSERT_EQ(world.roads->NextIntersectionType(), IntersectionType::BOTH);

    std::vector<GameOverReason> reasons;
    std::vector<GameCameraEventType> camera;
    // An empty object that stands as the owner of both subscriptions below.
    struct Listener : Object {};
    Listener listener;
    world.test.game->CoreGameCommandDispatcher()->AddEventListener(
        GameOverEvent::EVT_CTR_START_GAME_OVER, &listener,
        [&](IEventData* data) { reasons.push_back(As<GameOverEvent>(data)->Reason); });
    world.test.game->CoreGameCommandDispatcher()->AddEventListener(
        CameraEvent::EVT_CTR_HANDLE_CAMERA_EVENT, &listener,
        [&](IEventData* data) { camera.push_back(As<CameraEvent>(data)->CameraEventType); });

    RunEvent check;
    check.RunnerUID = RUNNER;
    check.SegmentMutable = world.roads->LastSegmentMutable();
    // The failing choice has to come first: a taken turn sets NextIntersectionType to NONE, which
    // would leave no pending intersection for the other case.
    for (const RoadRotationMode choice : {RoadRotationMode::NONE, RoadRotationMode::LEFT}) {
        SCOPED_TRACE(NameOf(choice));
        reasons.clear();
        camera.clear();
        // The turn is checked on the intersection's own segment.
        Handle<Segment> intersection;
        // Searched for by its kind, because its index depends on how much road the generator laid
        // before it.
        for (int index = 0; index < world.road()->SegmentsCount(); ++index)
            if (world.road()->GetSegmentMutable(index)->IsIntersection())
                intersection = world.road()->GetSegmentMutable(index);
        ASSERT_TRUE(intersection);
        check.SegmentMutable = intersection;
        check.RoadRotation = choice;
        world.test.Request(RunEvent::EVT_CTR_CHECK_INTERSECTION, &check);
        if (choice == RoadRotationMode::NONE) {
            EXPECT_THAT(reasons, ElementsAre(GameOverReason::INTERSECTION));
            EXPECT_THAT(camera, IsEmpty());
            EXPECT_TRUE(world.run->MainRunnerDidFailOnIntersection());
            // The failure has ended the run, so the state is put back for the LEFT pass. place
            // registers the runner only if it is not registered, so it works whether or not Reset
            // kept the registration.
            world.run->Reset();
            world.place(RUNNER, 0, 0, 0);
            world.run->SetMainRunner(RUNNER);
        } else {
            EXPECT_THAT(reasons, IsEmpty());
            EXPECT_THAT(camera, ElementsAre(GameCameraEventType::TURN_LEFT));
            // Taking the turn uses up the pending intersection.
            EXPECT_EQ(world.roads->NextIntersectionType(), IntersectionType::NONE);
        }
    }
}

TEST(RunLogic, AStartInAModeWithoutARunnerGameIsRefusedWithALine) {
    RunWorld world;
    world.test.Get<IGameModeProvider>()->SwitchToMode(TarvoGameMode::SPECIAL_0);
    world.initRoad();
    // Throws away errors logged while the road was built in this mode, so that the match below
    // sees only the line from the start request.
    world.test.log.TakeErrors();
    world.test.Request(RunEvent::EVT_CTR_START_RUN);
    EXPECT_THAT(world.test.log.TakeErrors(), ElementsAre(HasSubstr("unhandled game mode SPECIAL_0")));
    // An empty optional is replaced by a list of one, whose size of 1 fails the check. It passes
    // only when the manager returns a list and that list is empty.
    EXPECT_FALSE(world.run->GetRegisteredRunnerUIDs().value_or(std::vector<std::int64_t>{1}).size());
}

TEST(RunLogic, RegistersARunnerOnceAndGivesItEverySegmentOnlyWhileItRunsForward) {
    RunWorld world;
    world.initRoad();
    world.requests.types.clear();
    world.run->RegisterForRun(RUNNER, RunDirection::FORWARD);
    // The same runner with the other direction: the second call must change nothing, so the first
    // direction stays.
    world.run->RegisterForRun(RUNNER, RunDirection::BACKWARD);
    world.run->RegisterForRun(RUNNER + 1, RunDirection::BACKWARD);
    // Three calls give two dispatches. The repeated one sends none, while the backward runner
    // still sends its own, though no segment then takes it on.
    EXPECT_EQ(world.requests.count(RunEvent::EVT_CTR_ADD_RUNNER_TO_ALL_SEGMENTS), 2);
    EXPECT_EQ(world.run->GetRunDirection(RUNNER), RunDirection::FORWARD);
    for (int index = 0; index < world.road()->SegmentsCount(); ++index) {
        EXPECT_TRUE(world.road()->GetSegmentMutable(index)->HasRegistered(RUNNER));
        EXPECT_FALSE(world.road()->GetSegmentMutable(index)->HasRegistered(RUNNER + 1));
    }
    world.run->UnregisterFromRun(RUNNER);
    EXPECT_FALSE(world.road()->GetSegmentMutable(0)->HasRegistered(RUNNER));
}

TEST(RunnerChallenge, BuildsTheBuiltInChallengeInChallengeAndNothingInNormal) {
    RunWorld world;
    const Handle<RunnerChallengeManager> challenge = world.test.Get<RunnerChallengeManager>();
    challenge->InitCurrentChallengeQueue(1, 0);
    EXPECT_EQ(challenge->CurrentChallengeLength(), 0);
    EXPECT_EQ(challenge->ChallengeSegmentTotalCount(), 0);

    world.test.Get<IGameModeProvider>()->SwitchToMode(TarvoGameMode::CHALLENGE);
    // The same arguments as before, so only the mode decides whether a queue is built.
    challenge->InitCurrentChallengeQueue(1, 0);
    EXPECT_FLOAT_EQ(challenge->CurrentChallengeLength(), 1248 + 4 * 8);
    EXPECT_EQ(challenge->ChallengeSegmentTotalCount(), 18);
    std::vector<SegmentContentType> types;
    // One draw more than the 18 queued: index 17 is the arrival, and index 18 finds the queue
    // empty and falls back to NORMAL.
    for (int index = 0; index < 19; ++index)
        types.push_back(challenge->GetNextContentType());
    EXPECT_EQ(types[0], SegmentContentType::GAP_3D);
    EXPECT_EQ(types[7], SegmentContentType::COIN_REWARD);
    EXPECT_EQ(types[17], SegmentContentType::CHALLENGE_ARRIVAL);
    EXPECT_EQ(types[18], SegmentContentType::NORMAL);
    // Two warnings for the whole test: the one on building the built-in challenge and the one on
    // the nineteenth draw. The first call, in the other mode, logs none.
    EXPECT_THAT(world.test.log.TakeWarnings(), ElementsAre(HasSubstr("dummy data"), HasSubstr("queue is empty")));
    challenge->IncrementCurrentChallengeLength(-5);
    // 1248 + 4 * 8 is 1280, so the negative step left the length as it was.
    EXPECT_FLOAT_EQ(challenge->CurrentChallengeLength(), 1280);
}

TEST(RunnerChallenge, DrawsOneCandidatePerSlotAndMarksTheForcedOnes) {
    RunWorld world;
    ChallengeData data;
    // Three slots: one forced with a single candidate, one with a choice of three, and one without
    // candidates, which still counts as a queue entry.
    data.segments = {{{{"first", 40}}, 40, true}, {{{"a", 40}, {"b", 50}, {"c", 60}}, 40, false}, {{}, 0, false}};
    data.challengeMaxSpeedPercentage = 0.5f;
    data.RefreshIdQueue();
    EXPECT_EQ(data.QueueRemainingCount(), 3);
    const float length = data.CurrentQueueTotalLength();
    // The draw may pick any candidate, so each possible sum is accepted: 40 + 40, 40 + 50 or 40 +
    // 60, with the empty slot adding 0.
    EXPECT_TRUE(length == 80 || length == 90 || length == 100) << length;
    EXPECT_FLOAT_EQ(data.MaxSpeedLengthReach(), length / 2);
    EXPECT_FLOAT_EQ(data.LengthBeforeArrival(), length) << "a last slot without candidates has no arrival's length";
    // The road ends at the last slot's segment, the arrival: the way to it is the drawn length but that one's.
    ChallengeData toExit;
    toExit.segments = {
        {{{"first", 40}}, 40, false}, {{{"a", 40}, {"b", 50}}, 40, false}, {{{"arrival", 48}}, 48, false}};
    // Drawn as 40 + 40 + 48 = 128 or 40 + 50 + 48 = 138, which leaves 80 or 90 before the arrival.
    toExit.RefreshIdQueue();
    EXPECT_FLOAT_EQ(toExit.LengthBeforeArrival(), toExit.CurrentQueueTotalLength() - 48);
    EXPECT_EQ(data.DequeueId(), "first");
    // Asked after the id has left the queue, so the mark has to outlast the dequeue.
    EXPECT_TRUE(data.NeedForceDequeueNextId("first"));
    const std::string drawn = data.DequeueId();
    EXPECT_FALSE(data.NeedForceDequeueNextId(drawn));
    // The slot without candidates gives an empty id, and so does the spent queue on the next call;
    // the id alone does not tell the two apart.
    EXPECT_EQ(data.DequeueId(), "");
    EXPECT_FALSE(data.NeedForceDequeueNextId(""));
    EXPECT_EQ(data.DequeueId(), "");
    data.Reset();
    EXPECT_EQ(data.QueueRemainingCount(), 0);
    // Reset forgets the forced marks as well as the queue.
    EXPECT_FALSE(data.NeedForceDequeueNextId("first"));
}

} // namespace
} // namespace Tarvo
