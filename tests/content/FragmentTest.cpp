/*
 * Checks how a fragment keeps its traps and subdivisions, how late content is dropped, and how
 * speed-ups, coins and lane weights are planned. The first tests take pooled objects and attach
 * them by hand to a content that the fixture holds, so the result can be read back at once without
 * running the generator. The test of late content goes through the content manager and runs frames
 * instead. The planning tests need no game: they call the functions with seeded random numbers.
 */
#include "content/ContentRoadGame.h"
#include "content/generation/SpeedAndCoins.h"

namespace Tarvo {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A fragment in the middle of the road-start segment, whose lanes are 4 m wide.
struct Fragments : ContentRoadGame, testing::Test {
    // The road has to exist and be settled first, since the holder is set up from its last
    // segment. The holder is filled by hand and is separate from the content that the game built
    // for that segment.
    Fragments() {
        RoadEvent request;
        request.Count = -1;
        boot.test.Request(RoadEvent::EVT_CTR_INIT_ROAD, &request);
        while (!roads->DidInitRoad())
            boot.test.RunFrames();
        settle();
        segment = lastSegment();
        holder = SegmentContentDataPool::GetPooledObject();
        holder->InitGameElement(segment.Get());
    }

    // The index is the holder's current count, so it matches the place where the fragment is
    // added. Fragments stay in the holder, so indices go on growing over the rounds of a loop.
    Handle<SegmentContentFragment> fragment(float ratio = 0.5f) {
        const Handle<SegmentContentFragment> made = SegmentContentFragmentPool::GetPooledObject();
        made->InitGameElement(holder, holder->FragmentsCount(), 0, ratio, 12, 4.5f, {});
        holder->AddFragment(made);
        return made;
    }

    // Two calls give two records with equal type and collision, which is what merging looks for.
    static Handle<SegmentTrapData> trap(SegmentTrapCollisionType collision = SegmentTrapCollisionType::GAMEOVER) {
        const Handle<SegmentTrapData> made = TrapDataPool::GetPooledObject();
        made->InitGameElement(SegmentTrapType::JUMPABLE, collision, 1, 0, {});
        return made;
    }

    // Only makes the subdivision. It enters the parent and the holder's path when the test passes
    // it to SetSubdivision.
    static Handle<FragmentSubdivision> subdivision(const Handle<SegmentContentFragment>& parent, int difficulty) {
        const Handle<FragmentSubdivision> made = FragmentSubdivisionPool::GetPooledObject();
        made->InitGameElement(parent, SubdivisionCorridor::CENTER, difficulty, SubdivisionPath::PRIMARY);
        return made;
    }

    Handle<Segment> segment;
    Handle<SegmentContentData> holder;
};

constexpr auto LEFT = SubdivisionCorridor::LEFT;
constexpr auto CENTER = SubdivisionCorridor::CENTER;
constexpr auto RIGHT = SubdivisionCorridor::RIGHT;

TEST_F(Fragments, MergesEqualTrapsOfNeighbouringLanesOnlyWhileMergingIsOn) {
    // Each case gives the traps in the order in which they are added, then the number of distinct
    // records left and the size and sideways offset of the one in the middle lane. With lanes 4 m
    // apart, a trap over left and middle lies at (-4 + 0) / 2 = -2, and one over all three is back
    // at 0. Adding the middle first must give the same result, and a different collision keeps
    // neighbours apart.
    const struct {
        bool merge;
        std::vector<std::pair<SubdivisionCorridor, SegmentTrapCollisionType>> added;
        int records;
        int sizeAtCenter;
        float offsetAtCenter;
    } cases[] = {
        {false, {{LEFT, {}}, {CENTER, {}}, {RIGHT, {}}}, 3, 1, 0},
        {true, {{LEFT, {}}, {CENTER, {}}, {RIGHT, {}}}, 1, 3, 0},
        {true, {{CENTER, {}}, {LEFT, {}}}, 1, 2, -2},
        {true, {{RIGHT, {}}, {CENTER, {}}}, 1, 2, 2},
        {true, {{LEFT, {}}, {CENTER, SegmentTrapCollisionType::SPEEDDOWN}}, 2, 1, 0},
    };
    for (const auto& each : cases) {
        const Handle<SegmentContentFragment> made = fragment();
        // Merging is off unless it is switched on for the fragment, and this has to happen before
        // the first trap is added.
        if (each.merge)
            made->DEV_SetAllowTrapMerge();
        for (const auto& [lane, collision] : each.added)
            made->AddTrapData(
                lane,
                trap(collision == SegmentTrapCollisionType::NONE ? SegmentTrapCollisionType::GAMEOVER : collision),
                true);
        // Collects distinct records by address, so a trap that spans several lanes counts once.
        std::vector<const SegmentTrapData*> records;
        for (const SubdivisionCorridor lane : {LEFT, CENTER, RIGHT})
            if (const Handle<SegmentTrapData> held = made->GetTrapMutable(lane);
                held && std::ranges::find(records, held.Get()) == records.end())
                records.push_back(held.Get());
        const Handle<SegmentTrapData> centre = made->GetTrapMutable(CENTER);
        ASSERT_TRUE(centre);
        EXPECT_EQ(records.size(), each.records);
        EXPECT_EQ(centre->Size(), each.sizeAtCenter);
        EXPECT_NEAR(centre->TrapPosition().x - made->CentralPosition().x, each.offsetAtCenter, 0.001f);
    }

    // A wide record through the one-lane entry is refused and stays the caller's; a repeated lane is one lane.
    const Handle<SegmentContentFragment> made = fragment();
    const Handle<SegmentTrapData> wide = trap();
    const SubdivisionCorridor both[] = {LEFT, CENTER};
    wide->AddCorridors(both);
    // Taken after the wide record is made. An unchanged count then shows that the refusal did not
    // put it back into the pool while the caller still holds it.
    const int used = TrapDataPool::GetUsedCount();
    made->AddTrapData(RIGHT, wide, true);
    EXPECT_FALSE(made->GetTrapMutable(RIGHT));
    EXPECT_EQ(TrapDataPool::GetUsedCount(), used);
    made->SetTrapData(trap(), std::vector{CENTER, CENTER});
    EXPECT_EQ(made->GetTrapMutable(CENTER)->Size(), 1);
    // Setting a trap over a list of lanes does not switch merging on.
    EXPECT_FALSE(made->IsTrapMergeAllowed());
}

TEST_F(Fragments, ReleasingOneLaneOfAWideTrapLeavesTheOthersTheirOwn) {
    // Made before the first release, since it notes only the lines logged while it exists.
    LogLines lines;
    for (const bool smart : {true, false}) {
        const Handle<SegmentContentFragment> made = fragment();
        made->SetTrapData(trap(), std::vector{LEFT, CENTER, RIGHT});
        ASSERT_EQ(made->GetTrapMutable(LEFT)->Size(), 3);
        // With the flag, the outer lanes of the released trap get a one-lane record each. Without
        // it, the whole trap goes from all three lanes.
        made->ReleaseTrapData(CENTER, smart);
        EXPECT_FALSE(made->GetTrapMutable(CENTER));
        if (smart) {
            ASSERT_TRUE(made->GetTrapMutable(LEFT) && made->GetTrapMutable(RIGHT));
            EXPECT_NE(made->GetTrapMutable(LEFT), made->GetTrapMutable(RIGHT));
            EXPECT_EQ(made->GetTrapMutable(LEFT)->Size(), 1);
            EXPECT_EQ(made->GetTrapMutable(RIGHT)->ModelId(), 0);
        } else {
            EXPECT_FALSE(made->GetTrapMutable(LEFT) || made->GetTrapMutable(RIGHT));
        }
    }
    const std::vector<std::string> all = lines.Take();
    // The count covers both rounds, one line for each. So the outer lanes are cleared even in the
    // round that gives them traps of their own afterwards.
    EXPECT_EQ(std::ranges::count(all, "removing trap at LEFT"), 2);
    EXPECT_EQ(std::ranges::count(all, "removing trap at RIGHT"), 2);
}

// A path lists its subdivisions in road order, so a replacement that was appended instead would
// come after the third fragment's.
TEST_F(Fragments, AReplacedSubdivisionKeepsItsPlaceInThePathAndARemovedFragmentLeavesIt) {
    std::vector<Handle<FragmentSubdivision>> firsts;
    for (const float ratio : {0.2f, 0.5f, 0.8f}) {
        const Handle<SegmentContentFragment> made = fragment(ratio);
        firsts.push_back(subdivision(made, 1));
        made->SetSubdivision(firsts.back());
    }
    const Handle<SegmentContentFragment> middle = holder->GetFragmentMutable(1);
    // Noted beforehand because only the change matters: the old subdivision of 1 leaves and one of
    // 3 comes in, so the difficulty rises by 2. It would rise by 3 if the old one were still
    // counted.
    const float before = middle->FragmentDifficulty();
    const Handle<FragmentSubdivision> replacement = subdivision(middle, 3);
    middle->SetSubdivision(replacement);
    EXPECT_THAT(*holder->GetPath(SubdivisionPath::PRIMARY), ElementsAre(firsts[0], replacement, firsts[2]));
    EXPECT_FLOAT_EQ(middle->FragmentDifficulty(), before + 2);

    holder->ReleaseAndRemoveFragment(1);
    EXPECT_THAT(*holder->GetPath(SubdivisionPath::PRIMARY), ElementsAre(firsts[0], firsts[2]));
    // The third fragment moves down from index 2 to 1, and its subdivision moves with it in the
    // path, so the two indices still agree.
    EXPECT_EQ(holder->GetFragmentMutable(1)->FragmentIndex(), 1);
    EXPECT_EQ(holder->GetSubdivisionInPath(SubdivisionPath::PRIMARY, 1), firsts[2]);
}

TEST_F(Fragments, AContentForASegmentReleasedOrRebuiltMeanwhileIsDropped) {
    // The assets take over the settings object, which must be in the configuration before the
    // first request below.
    const auto settings = boot.test.engine.Get<Assets>().Adopt(std::make_unique<ProceduralSpeedAndCoinsSettings>());
    settings->subdivisionLength = 0;
    settings->Init();
    boot.test.config->defaultProceduralSpeedAndCoins = settings;
    // Forgets the content placed for the road's start, so that the later count covers this test's
    // requests alone.
    placements.contents.clear();
    const std::int64_t id = segment->UniqueId();

    content->GenerateProcedural(segment.Get(), true);
    // Released before a frame has run, so the build's result finds its request withdrawn and must
    // not be stored under the id.
    content->ReleaseSubdivisions(id);
    boot.test.RunFrames(4);
    EXPECT_FALSE(content->GetContentDataMutable(id));

    content->GenerateProcedural(segment.Get(), true);
    // Two requests without a frame in between: the first is outdated by the second, and a single
    // content reaches placement.
    content->GenerateProcedural(segment.Get(), true);
    boot.test.RunFrames(4);
    ASSERT_EQ(placements.contents.size(), 1);
    // A length of 0 falls back to 4.5 m: five fragments on 24 m.
    EXPECT_EQ(placements.contents[0]->FragmentsCount(), 5);
    // What was placed and what is stored must be the same object, not two builds of the same
    // segment.
    EXPECT_EQ(content->GetContentDataMutable(id), placements.contents[0]);
}

TEST(SpeedAndCoins, SpendsTheSpeedBudgetOnRunsOfEasyFragmentsThenOnSingleOnes) {
    using enum SegmentSpeederType;
    // Each case has a budget of 5. Four easy fragments in a row take one strong speed-up on the
    // first, which uses up all 5. Fragments of difficulty 2 form no such run, so they get tiny
    // ones at 1 each, and the sixth goes without. A lone fragment can spend only 1, and that is
    // the tension returned.
    const struct {
        std::vector<int> difficulties;
        std::vector<SegmentSpeederType> speeders;
        int tension;
    } cases[] = {
        {{0, 0, 0, 0, 2}, {HIGH_SPEEDER, NONE, NONE, NONE, NONE}, 5},
        {{2, 2, 2, 2, 2, 2}, {TINY_SPEEDER, TINY_SPEEDER, TINY_SPEEDER, TINY_SPEEDER, TINY_SPEEDER, NONE}, 5},
        {{0}, {TINY_SPEEDER}, 1},
    };
    for (const auto& each : cases) {
        // A new generator for each case keeps its draws independent of the cases before it.
        Random rand(1);
        std::vector<SegmentSpeederType> speeders;
        EXPECT_EQ(
            SpeedAndCoins::GetSpeedTypes(each.difficulties, SegmentSpeedDistributionMode::JOIN, 5, 0, speeders, rand),
            each.tension);
        EXPECT_EQ(speeders, each.speeders);
    }
    std::vector<SegmentSpeederType> none;
    Random rand(1);
    // With 3 and 3 the function gives no value at all, which a caller must tell apart from a
    // tension of 0.
    EXPECT_EQ(SpeedAndCoins::GetSpeedTypes(std::vector{0, 0}, SegmentSpeedDistributionMode::JOIN, 3, 3, none, rand),
              std::nullopt);
}

TEST(SpeedAndCoins, ASingleFragmentHasBothPathsInTheCentreWithoutCoinAndATinySpeeder) {
    SpeedAndCoinsInputs inputs;
    // One fragment is the smallest plan. There is no second one to change lanes towards, so both
    // paths stay in the middle.
    inputs.fragmentCount = 1;
    Random rand(7);
    Random trapRand(7);
    const SpeedAndCoinsPlan plan = MakeSpeedAndCoinsPaths(inputs, rand, trapRand);
    ASSERT_EQ(plan.fragments.size(), 1);
    EXPECT_EQ(plan.fragments[0].primary.corridor, SubdivisionCorridor::CENTER);
    EXPECT_EQ(plan.fragments[0].secondary.corridor, SubdivisionCorridor::CENTER);
    EXPECT_EQ(plan.fragments[0].primary.coin, CoinType::NONE);
    EXPECT_EQ(plan.fragments[0].secondary.speeder, SegmentSpeederType::TINY_SPEEDER);
    EXPECT_EQ(plan.coinValue, 0);
}

TEST(SpeedAndCoins, PrimaryWeightsKeepOddFragmentsLaneChangesAndEvenOnesTraps) {
    // The weights are drawn at random, so the rule is tried with twenty seeds, and a failure names
    // the seed that repeats it.
    for (int seed = 1; seed <= 20; ++seed) {
        Random rand(seed);
        SpeedAndCoins::WeightClasses classes;
        const std::vector<int> weights = SpeedAndCoins::GetWeights(11, 15, classes, rand);
        // Starts at 1 because the rule does not cover the first fragment. Fragment 3, for example,
        // may weigh at most 2, while fragment 4 must weigh at least 1.
        for (size_t i = 1; i < weights.size(); ++i)
            EXPECT_TRUE(i % 2 == 1 ? weights[i] <= 2 : weights[i] >= 1) << "seed " << seed << " fragment " << i;
    }
}

} // namespace

} // namespace Tarvo
