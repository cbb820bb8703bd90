#include "content/ContentRoadGame.h"
#include "roads/road/RoadRecords.h"
#include "tables/Level1TemplateTables.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>

// The shipped segment databases of the ministry run, loaded as the game loads them, and held to the rules that make
// a run fair.

namespace Tarvo {

namespace {

using testing::IsEmpty;

// What the records are laid out for: the runner's speeds, its jump and how fast a player reacts and changes lanes.
constexpr float SLOWEST_SPEED = 10;
constexpr float FASTEST_SPEED = 20;
constexpr float JUMP_TIME = 0.77f;
constexpr float GAP_MARGIN = 1;
constexpr float MIN_GAP = 6;
constexpr float REACTION_TIME = 0.6f;
constexpr float LANE_CHANGE_TIME = 0.2f;
/// Between the two swipes of a move over two lanes.
constexpr float SECOND_SWIPE_TIME = 0.2f;
/// The road that a row of traps takes up, how long before a row a roll begins, and how long a roll keeps the runner to
/// its lane.
constexpr float ROW_DEPTH = 4.5f;
constexpr float ROLL_LEAD_TIME = 0.22f;
constexpr float ROLL_TIME = 0.8f;
constexpr float TILE = 12;
/// Distances come from ratios along sections: a centimetre either way is the same place.
constexpr float SLACK = 0.01f;
/// No trap row nearer than this to a gap, on either side: the run-up and the landing.
constexpr float GAP_CLEARANCE = REACTION_TIME * FASTEST_SPEED;
/// No trap row nearer than this to a segment's ends, so that rows of two segments keep the reaction distance.
constexpr float END_CLEARANCE = GAP_CLEARANCE / 2;
/// The camera's turn back behind the runner when a side-view stretch ends, and then the reaction: no row before.
constexpr float CAMERA_TURN_TIME = 1;
constexpr float SIDE_VIEW_CLEARANCE = (CAMERA_TURN_TIME + REACTION_TIME) * FASTEST_SPEED;

std::string shippedFile(std::string_view file) {
    std::ifstream in(EngineOptions::DefaultAssetRoots().front() / "runner/0_DB/1" / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

int laneNumber(SubdivisionCorridor lane) {
    return static_cast<int>(lane);
}

/// A fragment that holds traps, by its distance from the segment's start.
struct Row {
    float distance = 0;
    /// Lanes with a trap, those with a lethal one or a blocker, and those with one to roll under or to jump.
    std::set<int> trapped, closed, lethal, rolled, jumped;

    std::set<int> Free() const {
        std::set<int> free;
        for (int lane = 1; lane <= 3; ++lane)
            if (!closed.contains(lane))
                free.insert(lane);
        return free;
    }
};

/// A coin or a speed-up, which draws the runner into its lane.
struct Reward {
    float distance = 0;
    int lane = 0;
    /// An arc of coins, the path of a jump: over what is jumped it leads nowhere.
    bool arc = false;
};

/// One record measured: its length, its rows in road order and its rewards.
struct Layout {
    float length = 0;
    std::vector<Row> rows;
    std::vector<Reward> rewards;
};

class Checker {
public:
    explicit Checker(const SegmentContentRecords& all) {
        for (const SegmentContentRecord& record : all)
            records[record->dbId] = record;
    }

    std::vector<std::string> Check() {
        for (const auto& [id, record] : records)
            checkRecord(*record);
        for (const auto& [id, record] : records)
            checkChain(*record);
        return std::move(problems);
    }

    /// The ids met from this one by following the chained ids.
    std::set<std::string> ChainFrom(std::string id) const {
        std::set<std::string> met;
        while (records.contains(id) && met.insert(id).second)
            id = records.at(id)->segment->nextSegmentDbId;
        return met;
    }

    std::map<std::string, SegmentContentRecord> records;

private:
    template <class... Args>
    void fault(const JsonSegmentContentData& record, fmt::format_string<Args...> text, Args&&... args) {
        problems.push_back(record.dbId + ": " + fmt::format(text, std::forward<Args>(args)...));
    }

    bool isGap(const std::string& id) const {
        return records.contains(id) && records.at(id)->segment->segmentType == SegmentType::GAP;
    }

    Layout measure(const JsonSegmentContentData& record) {
        Layout layout;
        std::vector<float> starts;
        for (const auto& section : record.segment->sections.value_or(std::vector<Handle<JsonSegmentSectionData>>{})) {
            starts.push_back(layout.length);
            layout.length += section->length;
            if (record.segment->segmentType == SegmentType::ROAD && std::fmod(section->length, TILE) != 0)
                fault(record, "a section of {} m, not whole tiles", section->length);
        }
        if (starts.empty()) {
            fault(record, "no sections");
            return layout;
        }
        if (!record.fragments)
            fault(record, "no fragment list, so the game cannot build its content");
        for (const auto& fragment :
             record.fragments.value_or(std::vector<std::shared_ptr<JsonSegmentContentFragment>>{})) {
            const int section = std::clamp(fragment->sectionIndex, 0, static_cast<int>(starts.size()) - 1);
            const float sectionLength = record.segment->sections->at(section)->length;
            const float distance = starts[section] + fragment->sectionRatio * sectionLength;
            if (fragment->sectionIndex != section || fragment->sectionRatio < 0 || fragment->sectionRatio > 1)
                fault(record, "a fragment off its section, at section {} ratio {}", fragment->sectionIndex,
                      fragment->sectionRatio);
            Row row{distance};
            std::vector<std::pair<const JsonTrapData*, std::vector<int>>> traps;
            for (const auto& trap : fragment->traps.value_or(std::vector<std::shared_ptr<JsonTrapData>>{})) {
                std::vector<int> lanes;
                for (const SubdivisionCorridor lane : trap->corridors.value_or(std::vector<SubdivisionCorridor>{}))
                    lanes.push_back(laneNumber(lane));
                std::ranges::sort(lanes);
                checkTrap(record, *trap, lanes, distance);
                for (const auto& [other, otherLanes] : traps)
                    for (const int a : lanes)
                        for (const int b : otherLanes)
                            if (a == b || (std::abs(a - b) == 1 && other->type == trap->type &&
                                           other->collision == trap->collision))
                                fault(record, "two traps at {} m share lane {} or would merge", distance, a);
                for (const int lane : lanes) {
                    row.trapped.insert(lane);
                    if (trap->collision == SegmentTrapCollisionType::GAMEOVER)
                        row.lethal.insert(lane);
                    if (trap->collision == SegmentTrapCollisionType::GAMEOVER || trap->type == SegmentTrapType::BLOCKER)
                        row.closed.insert(lane);
                    if (trap->type == SegmentTrapType::GLIDABLE)
                        row.rolled.insert(lane);
                    if (trap->type == SegmentTrapType::JUMPABLE || trap->type == SegmentTrapType::BOTH)
                        row.jumped.insert(lane);
                }
                traps.emplace_back(trap.get(), lanes);
            }
            if (!row.trapped.empty())
                layout.rows.push_back(row);
            for (const auto& subdivision :
                 fragment->subdivisions.value_or(std::vector<std::shared_ptr<JsonFragmentSubdivision>>{})) {
                const bool speedsUp = subdivision->speederType != SegmentSpeederType::NONE &&
                                      subdivision->speederType != SegmentSpeederType::SPEEDDOWN;
                if (subdivision->coinType != CoinType::NONE || speedsUp)
                    layout.rewards.push_back(
                        {distance, laneNumber(subdivision->corridor), subdivision->coinType == CoinType::COIN_ARC});
            }
            for (const auto& decor : fragment->decor.value_or(std::vector<std::shared_ptr<JsonDecorData>>{}))
                if (decor->level != 1 ||
                    !ParseEnum<LEVEL_1_DECOR_TEMPLATES_rowIds>(fmt::format("DE_1_{}", decor->modelId)))
                    fault(record, "decor of level {} model {}, which the level's table lacks", decor->level,
                          decor->modelId);
        }
        std::ranges::sort(layout.rows, {}, &Row::distance);
        return layout;
    }

    void checkTrap(const JsonSegmentContentData& record, const JsonTrapData& trap, const std::vector<int>& lanes,
                   float distance) {
        const std::string fullId = fmt::format("{}_{}_{}_{}_{}", NameOf(trap.type), NameOf(trap.collision), trap.level,
                                               lanes.size(), trap.modelId);
        if (!ParseEnum<LEVEL_1_FULLID_TEMPLATES_rowIds>(fullId))
            fault(record, "a trap {} at {} m, which the level's table lacks", fullId, distance);
        const bool neighbours = !lanes.empty() && lanes.front() >= 1 && lanes.back() <= 3 &&
                                lanes.back() - lanes.front() == static_cast<int>(lanes.size()) - 1 &&
                                std::ranges::adjacent_find(lanes) == lanes.end();
        if (!neighbours || trap.size != static_cast<int>(lanes.size()))
            fault(record, "a trap of size {} at {} m on lanes that are not as many neighbours", trap.size, distance);
    }

    void checkRecord(const JsonSegmentContentData& record) {
        const Layout layout = measure(record);
        if (record.segment->segmentType == SegmentType::GAP) {
            const float reach = JUMP_TIME * SLOWEST_SPEED - GAP_MARGIN;
            if (layout.length < MIN_GAP || layout.length > reach)
                fault(record, "a gap of {} m, outside {} to {} m", layout.length, MIN_GAP, reach);
        }
        for (const Row& row : layout.rows) {
            if (row.Free().empty())
                fault(record, "no free lane at {} m", row.distance);
            if (row.distance < END_CLEARANCE - SLACK || row.distance > layout.length - END_CLEARANCE + SLACK)
                fault(record, "a row at {} m, within {} m of an end", row.distance, END_CLEARANCE);
        }
        /// The time that a move over so many lanes takes at the fastest speed.
        const auto moving = [](float moves) {
            return LANE_CHANGE_TIME * moves + SECOND_SWIPE_TIME * std::max(0.0f, moves - 1);
        };
        /// What the free lane of a row that is worst placed needs to reach the free lane of a later row that needs the
        /// least: a free lane is never a dead end, since a player picks one before the rows past it come into view.
        /// The need is given the lanes to cross, whether a roll under the first row keeps the runner to its lane
        /// before, and the lane reached.
        const auto worstCourse = [](const Row& before, const Row& after, const auto& need) {
            float worst = 0;
            for (const int a : before.Free()) {
                float least = std::numeric_limits<float>::max();
                for (const int b : after.Free())
                    least = std::min(least, need(static_cast<float>(std::abs(a - b)), before.rolled.contains(a), b));
                worst = std::max(worst, least);
            }
            return worst;
        };
        const auto isAcross = [](const Row& row) { return row.trapped.size() == 3 && row.closed.empty(); };
        for (size_t i = 1; i < layout.rows.size(); ++i) {
            const Row& before = layout.rows[i - 1];
            const Row& after = layout.rows[i];
            // At the slowest speed the runner must also reach the next free lane; at the fastest, react, and make
            // the move between the rows, once past the first or once a roll under it is over, and before the jump or
            // the roll in the lane reached.
            const auto between = [&](float moves, bool rolls, int lane) {
                const float lead = moves == 0                    ? 0
                                   : after.jumped.contains(lane) ? FASTEST_SPEED * JUMP_TIME / 2 - ROW_DEPTH / 2
                                   : after.rolled.contains(lane) ? FASTEST_SPEED * ROLL_LEAD_TIME
                                                                 : 0;
                return std::max(
                    {SLOWEST_SPEED * (REACTION_TIME + LANE_CHANGE_TIME * moves), FASTEST_SPEED * REACTION_TIME,
                     ROW_DEPTH + FASTEST_SPEED * moving(moves) + lead,
                     rolls && moves > 0 ? FASTEST_SPEED * (ROLL_TIME - ROLL_LEAD_TIME + moving(moves)) + lead : 0});
            };
            // Out of a row across the road the runner is still in the lane it took before it, which the rule for
            // such rows checks.
            const float needed = i > 1 && isAcross(before) ? between(0, false, 0) : worstCourse(before, after, between);
            if (after.distance - before.distance < needed - SLACK)
                fault(record, "rows at {} and {} m, closer than {} m", before.distance, after.distance, needed);
            // Under or over a row across the whole road the runner keeps to its lane: the move to the free lane of
            // the row after it is made before it.
            if (i + 1 < layout.rows.size() && isAcross(after)) {
                const float early = worstCourse(before, layout.rows[i + 1], [&](float moves, bool rolls, int) {
                    return std::max(ROW_DEPTH + FASTEST_SPEED * (moving(moves) + ROLL_LEAD_TIME),
                                    rolls && moves > 0 ? FASTEST_SPEED * (ROLL_TIME + moving(moves)) : 0);
                });
                if (after.distance - before.distance < early - SLACK)
                    fault(record, "rows at {} and {} m, too close to move before the row across the road",
                          before.distance, after.distance);
            }
        }
        for (const Reward& reward : layout.rewards)
            for (const Row& row : layout.rows)
                if ((std::abs(row.distance - reward.distance) < SLACK && row.trapped.contains(reward.lane) &&
                     !(reward.arc && row.jumped.contains(reward.lane))) ||
                    (row.distance > reward.distance && row.distance <= reward.distance + GAP_CLEARANCE + SLACK &&
                     row.lethal.contains(reward.lane)))
                    fault(record, "a reward at {} m in lane {} leads into the trap at {} m", reward.distance,
                          reward.lane, row.distance);
        layouts[record.dbId] = layout;
    }

    void checkChain(const JsonSegmentContentData& record) {
        const JsonSegmentData& road = *record.segment;
        if (road.nextSegmentDbId != record.nextSegmentDbId || road.nextSegmentIdProba != record.nextSegmentIdProba)
            fault(record, "a road record that chains otherwise than the record");
        if (road.nextSegmentIdProba < 0 || road.nextSegmentIdProba > 100)
            fault(record, "a chance of {}", road.nextSegmentIdProba);
        if (road.nextSegmentDbId.empty())
            return;
        if (!records.contains(road.nextSegmentDbId)) {
            fault(record, "chains to {}, which is not a record", road.nextSegmentDbId);
            return;
        }
        const Layout& next = layouts.at(road.nextSegmentDbId);
        if (isGap(road.nextSegmentDbId)) {
            if (road.nextSegmentIdProba != 100)
                fault(record, "leads to a gap only {}% of the time", road.nextSegmentIdProba);
            if (const Layout& own = layouts.at(record.dbId);
                !own.rows.empty() && own.rows.back().distance > own.length - GAP_CLEARANCE + SLACK)
                fault(record, "a row at {} m, within {} m of the gap that follows", own.rows.back().distance,
                      GAP_CLEARANCE);
        }
        if (road.segmentType == SegmentType::GAP && !next.rows.empty() &&
            next.rows.front().distance < GAP_CLEARANCE - SLACK)
            fault(*records.at(road.nextSegmentDbId), "a row at {} m, within {} m of the gap before it",
                  next.rows.front().distance, GAP_CLEARANCE);
        // Any other content than a side-view one turns the camera back behind the runner, which takes a while.
        const auto isSideView = [](const JsonSegmentContentData& other) {
            return other.ContentType() == SegmentContentType::PLATFORM_2D ||
                   other.ContentType() == SegmentContentType::GAP_2D;
        };
        const JsonSegmentContentData& after = *records.at(road.nextSegmentDbId);
        if (isSideView(record) && !isSideView(after) && !next.rows.empty() &&
            next.rows.front().distance < SIDE_VIEW_CLEARANCE - SLACK)
            fault(after, "a row at {} m, within {} m of the side view before it", next.rows.front().distance,
                  SIDE_VIEW_CLEARANCE);
        // A gap between two side-view platforms is seen from the side too.
        if (isGap(road.nextSegmentDbId) && record.ContentType() == SegmentContentType::PLATFORM_2D) {
            const std::string& beyond = after.segment->nextSegmentDbId;
            const bool leadsToSideView =
                records.contains(beyond) && records.at(beyond)->ContentType() == SegmentContentType::PLATFORM_2D;
            if (leadsToSideView && after.ContentType() != SegmentContentType::GAP_2D)
                fault(after, "a gap between side-view platforms that is not seen from the side");
        }
    }

    std::map<std::string, Layout> layouts;
    std::vector<std::string> problems;
};

// A row of the level's tables whose template or model is missing places nothing where the records ask for it: every
// decor id's template wears the model of its label, and every trap template's models are shipped.
TEST(MinistrySegments, EveryTemplateThatTheLevelsTablesNameIsShippedWithItsModels) {
    const std::filesystem::path root = EngineOptions::DefaultAssetRoots().front();
    const auto text = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), {}};
    };
    const auto expectModelsOf = [&](const std::string& templateText, const std::string& name) {
        for (size_t at = templateText.find("\"models/"); at != std::string::npos;
             at = templateText.find("\"models/", at + 1)) {
            const std::string model = templateText.substr(at + 1, templateText.find('"', at + 1) - at - 1);
            EXPECT_TRUE(std::filesystem::exists(root / model)) << name << " wears " << model;
        }
    };
    const LEVEL_1_DECOR_TEMPLATES& decor = LEVEL_1_DECOR_TEMPLATES::Instance();
    for (size_t i = 0; i < decor.rowNames().size(); ++i) {
        const std::string name = decor.Rows()[i].GetStringData("TEMPLATE_NAME");
        const std::string templateText = text(root / "templates/ministry/decor" / (name + ".json"));
        ASSERT_FALSE(templateText.empty()) << name;
        const std::string model = fmt::format("models/ministry/{}.glb", decor.Rows()[i].GetStringData("NAME"));
        EXPECT_NE(templateText.find(model), std::string::npos) << name << " does not wear " << model;
        expectModelsOf(templateText, name);
    }
    const LEVEL_1_FULLID_TEMPLATES& traps = LEVEL_1_FULLID_TEMPLATES::Instance();
    for (size_t i = 0; i < traps.rowNames().size(); ++i) {
        const std::string name = traps.Rows()[i].GetStringData("TEMPLATE_NAME");
        const std::string templateText = text(root / "templates/ministry/traps" / (name + ".json"));
        ASSERT_FALSE(templateText.empty()) << name;
        EXPECT_NE(templateText.find("\"models/"), std::string::npos) << name << " wears no model";
        expectModelsOf(templateText, name);
    }
}

TEST(MinistrySegments, BothShippedFilesLoadWholeChainEveryRecordAndGiveAFairRun) {
    constexpr std::string_view NORMAL_FILE = "TEST_SEGMENTS_LEVEL_1.kesg";
    constexpr std::string_view CHALLENGE_FILE = "TEST_SEGMENTS_CHALLENGE_1.kesg";
    ContentTestBoot boot;
    // The test's own files come first among the asset folders: the shipped ones take the fixtures' place.
    for (const std::string_view file : {NORMAL_FILE, CHALLENGE_FILE})
        boot.test.WriteAsset(fmt::format("0_DB/1/{}", file), shippedFile(file));
    boot.Boot();
    boot.Settle();

    for (const auto& [mode, file] :
         {std::pair{TarvoGameMode::NORMAL, NORMAL_FILE}, {TarvoGameMode::CHALLENGE, CHALLENGE_FILE}}) {
        SCOPED_TRACE(file);
        if (mode != TarvoGameMode::NORMAL) {
            boot.modes->SwitchToMode(mode);
            boot.Settle();
        }
        EXPECT_THAT(boot.test.log.TakeErrors(), IsEmpty());
        EXPECT_THAT(boot.test.log.TakeWarnings(), IsEmpty());
        const std::optional<SegmentContentRecords> loaded = boot.db->GetAllJson(mode, 1);
        ASSERT_TRUE(loaded);
        const Data text = Data::Parse(shippedFile(file), file);
        EXPECT_EQ(loaded->size(), text.Find("segmentContents")->AsList().size()) << "records that the loader refused";

        Checker checker(*loaded);
        EXPECT_THAT(checker.Check(), IsEmpty());

        // The road's one pick by difficulty gives the record that every broken chain of NORMAL comes back to; from
        // it the chains reach every record but the road starts. In CHALLENGE a queue picks one record a slot, so
        // every record's chain ends at the one arrival, and the queue along the pick's chain holds the others.
        const SegmentContentRecord hub = boot.db->GetJsonSegmentContent(mode, 1, 10.f, 50.f);
        ASSERT_TRUE(hub);
        EXPECT_EQ(hub->ContentType(), SegmentContentType::NORMAL);
        std::set<std::string> chained, arrivals;
        std::map<SegmentContentType, int> counts;
        for (const auto& [id, record] : checker.records) {
            ++counts[record->ContentType()];
            if (record->ContentType() != SegmentContentType::ROAD_INIT)
                chained.insert(id);
            if (record->ContentType() == SegmentContentType::CHALLENGE_ARRIVAL)
                arrivals.insert(id);
        }
        EXPECT_GE(counts[SegmentContentType::ROAD_INIT], 1);
        EXPECT_GE(counts[SegmentContentType::NORMAL], 8);
        if (mode == TarvoGameMode::CHALLENGE) {
            ASSERT_EQ(arrivals.size(), 1u);
            for (const std::string& id : chained)
                EXPECT_TRUE(checker.ChainFrom(id).contains(*arrivals.begin())) << id;
            EXPECT_TRUE(checker.records.at(*arrivals.begin())->segment->nextSegmentDbId.empty());
        } else {
            EXPECT_EQ(checker.ChainFrom(hub->dbId), chained);
            EXPECT_THAT(arrivals, IsEmpty());
            for (const SegmentContentType type : {SegmentContentType::GAP_3D, SegmentContentType::COIN_REWARD,
                                                  SegmentContentType::SPEED_REWARD, SegmentContentType::PLATFORM_2D})
                EXPECT_GE(counts[type], 1) << NameOf(type);
        }
    }
}

/// A record of six tiles with rows of traps, each trap as (type, collision, lanes from 1 to 3) of the file's integers.
SegmentContentRecord recordWithRows(const std::vector<std::pair<float, std::string>>& rows,
                                    const std::vector<std::pair<float, std::string>>& rewards = {}) {
    std::string fragments;
    for (const auto& [distance, traps] : rows)
        fragments += fmt::format(R"({}{{"sectionIndex": 0, "sectionRatio": {}, "traps": [{}]}})",
                                 fragments.empty() ? "" : ", ", distance / (6 * TILE), traps);
    for (const auto& [distance, subdivisions] : rewards)
        fragments += fmt::format(R"({}{{"sectionIndex": 0, "sectionRatio": {}, "subdivisions": [{}]}})",
                                 fragments.empty() ? "" : ", ", distance / (6 * TILE), subdivisions);
    auto record = std::make_shared<JsonSegmentContentData>();
    record->FromJsonString(fmt::format(R"({{"dbId": "rows", "level": 1, "segment": {{"dbId": "rows", "sections":
        [{{"type": 1, "geometry": 1, "topology": 1, "length": 72}}]}}, "fragments": [{}]}})",
                                       fragments));
    return record;
}

/// A trap of the level's table, over neighbouring lanes.
std::string trap(SegmentTrapType type, SegmentTrapCollisionType collision, std::vector<int> lanes, int model = 0) {
    return fmt::format(R"({{"level": 1, "size": {}, "modelId": {}, "type": {}, "collision": {}, "corridors": [{}]}})",
                       lanes.size(), model, static_cast<int>(type), static_cast<int>(collision),
                       fmt::join(lanes, ", "));
}

TEST(MinistrySegments, AFreeLaneFromWhichTheNextRowsFreeLaneCannotBeReachedInTimeIsUnfair) {
    using enum SegmentTrapType;
    constexpr auto SLOW = SegmentTrapCollisionType::SPEEDDOWN, ENDS = SegmentTrapCollisionType::GAMEOVER;
    const std::string pipe = trap(BOTH, SLOW, {1, 2, 3});
    const std::string fans = trap(GLIDABLE, SLOW, {1, 2}), fan = trap(GLIDABLE, SLOW, {1});
    const std::string lockers = trap(BLOCKER, ENDS, {3}), cabinet = trap(JUMPABLE, ENDS, {2});
    const struct {
        const char* layout;
        std::vector<std::pair<float, std::string>> rows;
        const char* problem;
    } cases[] = {
        // Under the fans the citizen rolls, and under and over the pipes it keeps to its lane: from the left the
        // only lane past the junk pile is two away, and from the middle a roll keeps it there too long.
        {"two lanes to cross, or a roll, before a row across the road",
         {{12, pipe}, {24, fans + ", " + lockers}, {38, pipe}, {50, trap(BLOCKER, ENDS, {1}, 1) + ", " + cabinet}},
         "rows at 24 and 38 m, too close to move before the row across the road"},
        {"the same rows with the free lane where every lane can reach it",
         {{12, pipe}, {24, fan + ", " + lockers}, {38, pipe}, {50, trap(BLOCKER, ENDS, {3}, 1) + ", " + cabinet}},
         nullptr},
        // Free on the right beside an open cabinet, with the next row free only on the left.
        {"a free lane two lanes from the next one",
         {{24, trap(BLOCKER, ENDS, {1}, 3) + ", " + trap(GLIDABLE, SLOW, {2})}, {36, trap(BLOCKER, ENDS, {2, 3})}},
         "rows at 24 and 36 m, closer than 16.5 m"},
    };
    for (const auto& [layout, rows, problem] : cases) {
        SCOPED_TRACE(layout);
        std::vector<std::string> rowProblems;
        for (const std::string& found : Checker({recordWithRows(rows)}).Check())
            if (found.find("rows at") != std::string::npos)
                rowProblems.push_back(found);
        if (problem)
            EXPECT_THAT(rowProblems, testing::Contains(testing::HasSubstr(problem)));
        else
            EXPECT_THAT(rowProblems, IsEmpty());
    }
}

/// Coins of a kind in one lane, as a fragment's subdivision.
std::string coins(CoinType kind, int lane) {
    return fmt::format(R"({{"corridor": {}, "coinType": {}, "speederType": 0, "path": 0}})", lane,
                       static_cast<int>(kind));
}

TEST(MinistrySegments, CoinsOnATrapOrJustBeforeALethalOneAreUnfairButAnArcOverWhatIsJumpedIsItsPath) {
    using enum SegmentTrapType;
    constexpr auto SLOW = SegmentTrapCollisionType::SPEEDDOWN, ENDS = SegmentTrapCollisionType::GAMEOVER;
    const struct {
        const char* layout;
        std::string trap;
        std::vector<std::pair<float, std::string>> rewards;
        bool fair;
    } cases[] = {
        {"an arc over cartons to jump", trap(JUMPABLE, ENDS, {2}), {{30, coins(CoinType::COIN_ARC, 2)}}, true},
        {"an arc over a bar to jump or roll under",
         trap(BOTH, SLOW, {1, 2, 3}),
         {{30, coins(CoinType::COIN_ARC, 1)}},
         true},
        {"an arc over a locker", trap(BLOCKER, ENDS, {2}), {{30, coins(CoinType::COIN_ARC, 2)}}, false},
        {"an arc under signs to roll under", trap(GLIDABLE, ENDS, {2}), {{30, coins(CoinType::COIN_ARC, 2)}}, false},
        {"a coin on cartons to jump", trap(JUMPABLE, ENDS, {2}), {{30, coins(CoinType::SIMPLE_COIN, 2)}}, false},
        {"an arc beside the cartons' lane", trap(JUMPABLE, ENDS, {2}), {{30, coins(CoinType::COIN_ARC, 3)}}, true},
        {"a line into cartons", trap(JUMPABLE, ENDS, {2}), {{21, coins(CoinType::SIMPLE_COIN, 2)}}, false},
        {"a line that ends more than 12 m before them",
         trap(JUMPABLE, ENDS, {2}),
         {{17, coins(CoinType::SIMPLE_COIN, 2)}},
         true},
        {"a line into a mop, which only slows",
         trap(JUMPABLE, SLOW, {2}),
         {{24, coins(CoinType::SIMPLE_COIN, 2)}},
         true},
    };
    for (const auto& [layout, row, rewards, fair] : cases) {
        SCOPED_TRACE(layout);
        std::vector<std::string> rewardProblems;
        for (const std::string& found : Checker({recordWithRows({{30, row}}, rewards)}).Check())
            if (found.find("a reward at") != std::string::npos)
                rewardProblems.push_back(found);
        EXPECT_EQ(rewardProblems.empty(), fair) << fmt::format("{}", fmt::join(rewardProblems, "; "));
    }
}

/// The road with the shipped files in place of the fixtures.
struct MinistryRoad : ContentRoadGame, testing::Test {
    void SetUp() override {
        boot.db->UnloadGameModeData(TarvoGameMode::NORMAL);
        boot.db->dbPath = "ministry_db";
        for (const std::string_view file : {"TEST_SEGMENTS_LEVEL_1.kesg", "TEST_SEGMENTS_CHALLENGE_1.kesg"})
            boot.test.WriteAsset(fmt::format("ministry_db/1/{}", file), shippedFile(file));
        boot.db->LoadCollection(TarvoGameMode::NORMAL, 1);
        settle();
    }

    SegmentContentRecord record(std::string_view id) const {
        return boot.db->GetJsonSegmentContent(boot.modes->CurrentGameMode(), 1, id);
    }

    /// The records of the road's segments after its two default ones, each checked for its built content.
    std::vector<std::string> builtIds() {
        std::vector<std::string> ids;
        const Handle<Road> road = roads->RoadMutable();
        for (int i = 2; i < road->SegmentsCount(); ++i) {
            const Handle<Segment> segment = road->GetSegmentMutable(i);
            ids.push_back(segment->SegmentDbId());
            const SegmentContentRecord designed = record(ids.back());
            const Handle<SegmentContentData> built = content->GetContentDataMutable(segment->UniqueId());
            EXPECT_TRUE(designed && built) << ids.back();
            if (designed && built)
                EXPECT_EQ(built->FragmentsCount(), static_cast<int>(designed->fragments->size())) << ids.back();
        }
        return ids;
    }
};

TEST_F(MinistryRoad, AnEndlessRunFollowsTheChainsThroughItsGapsAndComesBackToTheHallWhenOneBreaks) {
    initRoad();
    // Until the chains have gone a good way in: which way they go depends on the draws.
    std::set<std::string> seen;
    for (int i = 0; i < 150 && seen.size() < 12; ++i) {
        addSection();
        settle();
        seen.insert(lastSegment()->SegmentDbId());
    }
    const std::vector<std::string> ids = builtIds();
    ASSERT_GE(ids.size(), 13u);
    EXPECT_EQ(record(ids[0])->ContentType(), SegmentContentType::ROAD_INIT);
    const std::string hub = boot.db->GetJsonSegmentContent(TarvoGameMode::NORMAL, 1, 10.f, 50.f)->dbId;
    EXPECT_EQ(ids[1], hub);
    std::set<std::string> met;
    for (size_t i = 2; i < ids.size(); ++i) {
        met.insert(ids[i]);
        const SegmentContentRecord before = record(ids[i - 1]);
        ASSERT_TRUE(before) << ids[i - 1];
        const bool mustFollow =
            before->segment->segmentType == SegmentType::GAP || before->segment->nextSegmentIdProba == 100;
        EXPECT_TRUE(ids[i] == before->segment->nextSegmentDbId || (!mustFollow && ids[i] == hub))
            << ids[i - 1] << " then " << ids[i];
    }
    EXPECT_GE(met.size(), 12u);
    EXPECT_THAT(boot.test.log.TakeErrors(), IsEmpty());
    EXPECT_THAT(boot.test.log.TakeWarnings(), IsEmpty());
}

TEST_F(MinistryRoad, AChallengeQueueOfTheChainedRecordsEndsAtTheArrival) {
    boot.modes->SwitchToMode(TarvoGameMode::CHALLENGE);
    settle();
    const std::string start = boot.db->GetJsonSegmentContent(TarvoGameMode::CHALLENGE, 1, 10.f, 50.f)->dbId;
    std::vector<std::string> queue;
    for (SegmentContentRecord next = record(start); next; next = record(next->segment->nextSegmentDbId))
        queue.push_back(next->dbId);
    ASSERT_FALSE(queue.empty());
    EXPECT_EQ(record(queue.back())->ContentType(), SegmentContentType::CHALLENGE_ARRIVAL);
    challenge->hasChallenge = true;
    challenge->queue.assign(queue.begin(), queue.end());
    initRoad();
    for (size_t i = 0; i < queue.size() + 2; ++i) {
        addSection();
        settle();
    }
    std::vector<std::string> ids = builtIds();
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(record(ids.front())->ContentType(), SegmentContentType::ROAD_INIT);
    ids.erase(ids.begin());
    EXPECT_EQ(ids, queue);
    EXPECT_THAT(boot.test.log.TakeErrors(), IsEmpty());
    boot.test.log.TakeWarnings();
}

} // namespace

} // namespace Tarvo
