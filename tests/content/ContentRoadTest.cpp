/*
 * Runs a small game and checks the road it builds: which segment record each step picks, what
 * content is built for it and in which order the events go out. The fixture tests ask for the
 * road, add sections, let the work settle and then read the last segment, the recorded event types
 * and the contents handed to placement. The order matters, since a segment's content arrives some
 * frames after the segment itself. The last test repeats this with real worker timing and waits on
 * conditions instead of fixed frame counts.
 */
#include "content/ContentRoadGame.h"

#include <thread>

namespace Tarvo {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Googletest makes a new fixture object for each test, so no road, recorder or placement list
// carries over from one test to the next.
struct ContentRoad : ContentRoadGame, testing::Test {};

TEST_F(ContentRoad, StartsFromTheRoadStartRecordWhoseContentComesAfterTheRoadsStart) {
    initRoad();
    const Handle<Road> road = roads->RoadMutable();
    ASSERT_EQ(road->SegmentsCount(), 3);
    // Index 2 is the last of the three starting segments. The two before it are default ones
    // without content, which is why a single content is expected below.
    EXPECT_EQ(road->GetSegment(2)->SegmentDbId(), "road_start");
    const auto subdivide = std::ranges::find(recorder.types, "EVT_CTR_SUBDIVIDE_SEGMENT");
    const auto started = std::ranges::find(recorder.types, "EVT_ROAD_DID_INIT");
    // The count also backs the comparison that follows: if the subdivide event were missing, its
    // iterator would be the end of the list, and the start event would still compare as earlier.
    EXPECT_EQ(std::ranges::count(recorder.types, "EVT_CTR_SUBDIVIDE_SEGMENT"), 1);
    EXPECT_LT(started, subdivide);
    ASSERT_EQ(placements.contents.size(), 1);
    EXPECT_EQ(placements.contents[0]->DbId(), "road_start");
    EXPECT_EQ(placements.contents[0]->FragmentsCount(), 2);
    EXPECT_EQ(placements.contents[0]->ContentType(), SegmentContentType::ROAD_INIT);
}

TEST_F(ContentRoad, WithoutARoadStartRecordBuildsThreeDefaultSegmentsWithoutContent) {
    // The one record here is not a road start, so nothing fits the opening and the third segment
    // is a default one like the others.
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
    // Drops what the road's start logged, so that the exact match below sees just the warning of
    // the added section.
    boot.test.log.TakeWarnings();
    addSection();
    settle();
    // The records at 70 and 80 both lie above the range of 0 to 60, so the segment gets an empty
    // id and generated content instead of a record's.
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
        // Ten fragments share 48 m, one every 4.8 m, the first centred at 2.25 m. Fragment 9 is
        // therefore at 2.25 + 43.2 = 45.45 m, still on the segment. The straight distance from the
        // start can stand for the distance along the road because the segment does not bend.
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
    // Keeps just the two request types in their order of arrival, so other events in between
    // cannot disturb the comparison.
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
        // Builds the content of the same segment again, with mirroring chosen here, since the
        // road's own build may have picked either side.
        content->GenerateFromJson(segment.Get(), record, mirror);
        boot.test.RunFrames(2);
        // Looked up anew by the segment's id in each round, because a rebuild puts another content
        // in place of the one before.
        const Handle<SegmentContentData> built = content->GetContentDataMutable(segment->UniqueId());
        ASSERT_TRUE(built);
        EXPECT_EQ(built->IsMirrored(), mirror);
        const Handle<SegmentContentFragment> first = built->GetFragmentMutable(0);
        // Swapping the two names lets the same expectations serve both rounds: with mirroring,
        // what the record puts in lane 1 is looked for in lane 3.
        const SubdivisionCorridor left = mirror ? SubdivisionCorridor::RIGHT : SubdivisionCorridor::LEFT;
        const SubdivisionCorridor right = Mirrored(left);
        EXPECT_TRUE(first->GetSubdivisionMutable(left, SubdivisionPath::PRIMARY));
        EXPECT_TRUE(first->GetSubdivisionMutable(right, SubdivisionPath::SECONDARY));
        const Vec3 centre = first->CentralPosition();

        // Lanes 1 and 2 of a straight: one trap over both, on the border between them.
        const Handle<SegmentTrapData> wide = first->GetTrapMutable(left);
        ASSERT_TRUE(wide);
        // Both lanes hold the same record, not two equal ones. That is how a merged trap shows.
        EXPECT_EQ(wide, first->GetTrapMutable(SubdivisionCorridor::CENTER));
        EXPECT_FALSE(first->GetTrapMutable(right));
        EXPECT_EQ(wide->Size(), 2);
        EXPECT_EQ(wide->ShortId(), "JUMPABLE_GAMEOVER_1_2");
        // Lane centres lie 4 m apart, so the border between the left lane at -4 and the middle one
        // at 0 is at -2, or at 2 when mirrored.
        EXPECT_NEAR(wide->TrapPosition().x - centre.x, mirror ? 2 : -2, 0.001f);

        // Lanes 1 and 3: two traps, one in each lane's middle.
        const Handle<SegmentContentFragment> second = built->GetFragmentMutable(1);
        // Lanes 1 and 3 change places under mirroring, so this row looks the same in both rounds
        // and needs no swapped names.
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
    // The mode is switched and settled before the road is asked for, so that the road start is
    // already looked up among the challenge's records.
    boot.modes->SwitchToMode(TarvoGameMode::CHALLENGE);
    settle();
    challenge->hasChallenge = true;
    challenge->queue = {"challenge_a", "challenge_b", "challenge_c", "challenge_arrival"};
    initRoad();
    // Eight rounds of two requests make sixteen for a queue of four. The surplus shows that
    // nothing is repeated or added once the queue has run out.
    for (int round = 0; round < 8; ++round) {
        addSection();
        addSection();
        settle();
    }
    std::vector<std::string> ids;
    const Handle<Road> road = roads->RoadMutable();
    // Skips the three segments of the road's start, which do not come from the queue.
    for (int i = 3; i < road->SegmentsCount(); ++i)
        ids.push_back(road->GetSegment(i)->SegmentDbId());
    EXPECT_THAT(ids, ElementsAre("challenge_a", "challenge_b", "challenge_c", "challenge_arrival"));
    boot.test.log.TakeErrors();
    boot.test.log.TakeWarnings();
}

TEST_F(ContentRoad, FollowsAChainedIdAndForgetsOneWithoutARecord) {
    // "first" is always followed by "second", which names a record that is not there.
    std::string text = LevelText({{"first", 10}, {"second", 90}});
    // Writes the chain into the record's segment object. The search for the quoted dbId key cannot
    // stop at a nextSegmentDbId written by an earlier call, as that key has no quote right before
    // its ending. The 12 is the length of the searched text, so the insertion lands just after the
    // brace, and its trailing comma keeps the JSON valid.
    const auto chain = [&](std::string_view id, std::string_view next) {
        const size_t at = text.find(fmt::format(R"("dbId": "{}")", id));
        const size_t segment = text.find(R"("segment": {)", at) + 12;
        text.insert(segment, fmt::format(R"("nextSegmentDbId": "{}", "nextSegmentIdProba": 100, )", next));
    };
    chain("first", "second");
    chain("second", "ghost");
    useDatabase(text);
    initRoad();
    // Difficulty 10 suits a pick by difficulty, while 90 is meant to be reached through the chain
    // alone. After "second" the missing "ghost" is given up and the pick starts over, which gives
    // "first" again.
    for (int i = 0; i < 4; ++i) {
        addSection();
        settle();
    }
    std::vector<std::string> ids;
    const Handle<Road> road = roads->RoadMutable();
    for (int i = 3; i < road->SegmentsCount(); ++i)
        ids.push_back(road->GetSegment(i)->SegmentDbId());
    EXPECT_THAT(ids, ElementsAre("first", "second", "first", "second"));
    boot.test.log.TakeErrors();
}

// Real threads, for the thread sanitizer: new segments, their contents built again and released, and the database's
// loads and requests, all while the main thread runs its frames.
TEST(Threading, SegmentContentIsBuiltAndReleasedBesideTheMainThread) {
    ContentRoadGame game;
    // Must come after the game is made, because the boot's constructor sets this flag to true.
    The<BackgroundStepTiming>().landsOnNextPoll = false;
    // Runs frames until the condition holds or 30 seconds have passed. The condition is asked once
    // more at the end, so one met by the very last frame still counts, and it must be free of side
    // effects.
    const auto runUntil = [&](auto isMet) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!isMet() && std::chrono::steady_clock::now() < deadline) {
            game.boot.test.RunFrames();
            std::this_thread::yield();
        }
        return isMet();
    };
    RoadEvent init;
    init.Count = -1;
    game.boot.test.Request(RoadEvent::EVT_CTR_INIT_ROAD, &init);
    ASSERT_TRUE(runUntil([&] { return game.roads->DidInitRoad(); }));

    // Lives outside the loop because the callbacks of all six rounds count into it. It is
    // destroyed before the game, so the test waits for the sixth answer before it goes on to the
    // end.
    Answers answers;
    for (int round = 0; round < 6; ++round) {
        const int segments = game.roads->RoadMutable()->SegmentsCount();
        game.addSection();
        game.boot.db->RequestSegmentDataAsync(TarvoGameMode::NORMAL, 1, 10, 50, false, answers.Callback());
        // A higher count alone is not enough: the generator must be idle too, so that the last
        // segment is the new one and stays so.
        ASSERT_TRUE(runUntil([&] {
            return game.roads->RoadMutable()->SegmentsCount() > segments && !game.roads->IsGeneratorWorking();
        }));
        const Handle<Segment> segment = game.lastSegment();
        // One frame per request does not wait for a build to finish, so a new one can start while
        // an older one is still running.
        for (int again = 0; again < 3; ++again) {
            game.content->GenerateProcedural(segment.Get(), true);
            game.boot.test.RunFrames();
        }
        // Releases while builds may still be under way, then asks once more. That last request has
        // to produce a content under the same id.
        game.content->ReleaseSubdivisions(segment->UniqueId());
        game.content->GenerateProcedural(segment.Get(), true);
        ASSERT_TRUE(runUntil([&] { return game.content->GetContentDataMutable(segment->UniqueId()) != nullptr; }));
    }
    ASSERT_TRUE(runUntil([&] { return answers.count == 6; }));
    // Unloads and loads again without a frame in between, so the new load begins right on the
    // heels of the release.
    game.boot.db->UnloadGameModeData(TarvoGameMode::NORMAL);
    game.boot.db->LoadCollection(TarvoGameMode::NORMAL, 1);
    ASSERT_TRUE(runUntil([&] { return !game.boot.db->IsLoading(); }));
    game.boot.test.log.TakeWarnings();
}

} // namespace

} // namespace Tarvo
