/*
 * Plays short scripted games on a road set up from the bare road assets, and judges the road by
 * what it announces, leaves behind and draws. One test keeps a single playtest through five games:
 * RoadNotices gathers the events of each, TakeGame checks their order, and a Census taken after
 * each loss is compared with that of a game reached the same way. Other tests start a playtest per
 * run and compare the trace files or the size of the meshes. Every new playtest runs RUNNER_OFF
 * and then FIRST_GAME before its own commands.
 */
#include "core/events/EventMonitor.h"
#include "core/game/CoreGame.h"
#include "core/threading/PooledTaskPool.h"
#include "engine/render/MeshRenderer.h"
#include "playtest/MinistryRun.h"
#include "playtest/Playtest.h"
#include "roads/actor/NaturalRoadsManager.h"
#include "roads/api/ISegmentMesh.h"
#include "roads/combined/CombinedMeshManager.h"
#include "roads/combined/CombinedPropsMesh.h"
#include "roads/generation/SectionFactory.h"
#include "roads/mesh/SegmentMeshManager.h"
#include "roads/road/Road.h"
#include "roads/road/SegmentPool.h"
#include "slingshot/launcher/SlingshotProjectileBase.h"
#include "support/TestEngine.h"
#include "targets/aliens/SlingshotTarget.h"

#include <fstream>

namespace Tarvo {
namespace {

namespace fs = std::filesystem;

const fs::path BARE_ROAD = fs::path(TARVO_PLAYTEST_PARTS) / "../../assets/bare_road";
/// Each finished segment says so while the runner framework is off.
constexpr std::string_view RUNNER_OFF = "allow next segments are not provided without the runner framework\n";
// Ends in a newline, so that a test can append its own commands directly.
constexpr std::string_view FIRST_GAME = "include " TARVO_PLAYTEST_PARTS "/start_game.play\n";

/// What one game of the road must announce, in this order.
const std::vector<std::string_view> ROAD_START = {
    "EVT_CTR_INIT_ROAD",
    "EVT_COMPLETE NaturalRoadsFactory",
    "EVT_CURVE_DID_UPDATE",
    "EVT_SEGMENT_DID_UPDATE_INTERNALS",
    "EVT_ROAD_DID_ENQUEUE_SEGMENT",
    "EVT_ROAD_IS_DIRTY",
    "EVT_CTR_REFRESH_ROAD",
    "EVT_SEGMENT_IS_CLEAN",
    "EVT_ROAD_IS_CLEAN",
    "EVT_ROAD_GENERATION_HELPER_DID_WORK",
    "EVT_ROAD_DID_INIT",
    "EVT_CTR_START_RUN",
    "EVT_DID_REFRESH_ROAD_MESH",
    "EVT_CTR_ADD_TO_COMBINED_MESH",
    "EVT_DID_RESET_ACTOR NaturalRoadsFactory",
    "EVT_DID_RESET_ACTOR NaturalRoadsManager",
    "EVT_DID_RESET_ACTOR SegmentMeshManager",
};

PlaytestOptions onTheBareRoad(const std::vector<fs::path>& overlays = {BARE_ROAD}) {
    return OverTheFarm(overlays);
}

/// The road's notices, with the sender's class where several send the same.
struct RoadNotices : Object {
    // Only notices sent from here on are kept, so the object has to exist before the first script
    // runs.
    RoadNotices() { The<EventMonitor>().dispatched.Add({this, &RoadNotices::note}); }

    void note(std::string_view type, IEventDispatcher& source) {
        const bool byRoadActor = dynamic_cast<NaturalRoadsFactory*>(&source) ||
                                 dynamic_cast<NaturalRoadsManager*>(&source) ||
                                 dynamic_cast<SegmentMeshManager*>(&source);
        // These two types have many possible senders. From a road actor they are stored with its
        // class, as in "EVT_COMPLETE NaturalRoadsFactory", to match the entries of ROAD_START;
        // from others they are dropped.
        if (type == "EVT_COMPLETE" || type == "EVT_DID_RESET_ACTOR") {
            if (byRoadActor)
                types.push_back(fmt::format("{} {}", type, TypeName(typeid(source))));
        } else if (std::ranges::find(ROAD_START, type) != ROAD_START.end()) {
            // Needs no class: the type alone is already an entry of ROAD_START.
            types.emplace_back(type);
        }
    }

    /// Whether the notices since the last call hold the road's, in order.
    bool TakeGame() {
        // Looks for the list as a subsequence, so repeated or extra notices in between do no harm.
        // If A, B, C are due and A, A, C, B arrive, the walk stops while waiting for C and the
        // answer is false.
        auto next = ROAD_START.begin();
        // The exchange empties the list, so that the next call judges the next game alone.
        for (const std::string& type : std::exchange(types, {}))
            if (next != ROAD_START.end() && type == *next)
                ++next;
        return next == ROAD_START.end();
    }

    std::vector<std::string> types;
};

/// Those of pooled things depend on which of them the last game used: each of the segment pool's segments makes its
/// curve's object under "[CURVES]" on its first use.
int countLastingObjects() {
    const Handle<SceneObject> curves = The<Scenes>().FindObject("[CURVES]");
    // Only the direct children are taken off; the parent object stays in the count. Without a
    // parent nothing is taken off.
    return The<Scenes>().CountObjects() - (curves ? static_cast<int>(curves->Children().size()) : 0);
}

int countLastingListeners() {
    // Starts from all listeners and takes off those on targets and projectiles, which are pooled:
    // their number depends on which of them the last game happened to use.
    int count = The<EventMonitor>().CountListeners();
    for (const auto& target : The<Scenes>().FindComponents<SlingshotTarget>(Search::All))
        count -= target->CountListeners();
    for (const auto& projectile : The<Scenes>().FindComponents<SlingshotProjectileBase>(Search::All))
        count -= projectile->CountListeners();
    return count;
}

// The member initialisers do the counting, so constructing a Census is the measurement. The number
// of threads is the number of entries that Linux keeps under /proc/self/task.
struct Census {
    std::int64_t threads = std::ranges::distance(fs::directory_iterator("/proc/self/task"));
    std::int64_t tasks = The<PooledTaskPool>().GetTotalCount();
    std::int64_t segments = SegmentPool::GetTotalCount();
    std::int64_t objects = countLastingObjects();
    std::int64_t listeners = countLastingListeners();

    bool operator==(const Census&) const = default;
};

// GoogleTest finds this by its name and argument type, and uses it to print both sides when two
// censuses differ.
void PrintTo(const Census& census, std::ostream* out) {
    *out << census.threads << " threads, " << census.tasks << " tasks, " << census.segments << " segments, "
         << census.objects << " objects, " << census.listeners << " listeners";
}

Handle<NaturalRoadsManager> roadActor() {
    return CoreGame::Instance()->GetGameActor<NaturalRoadsManager>();
}

TEST(BareRoad, FiveGamesByRetryAndThroughTheHubEachStartTheRoadAndLeaveNothingBehind) {
    Playtest playtest(onTheBareRoad());
    RoadNotices notices;
    std::vector<Census> censuses;
    // The games share one playtest, so each starts from what the one before it left. Each script
    // ends in "lose", so that every census is taken at the same point of a game.
    const std::string games[] = {
        std::string(RUNNER_OFF) + std::string(FIRST_GAME) + "lose",
        "tap RetryButton\nstep WORLD\nlose",
        "tap RetryButton\nstep WORLD\nlose",
        // After a first game the hub explains the other modes.
        "tap QuitButton\nstep HUB\nwait 2\ntap OkButton\nwait 2\ntap PlayButton\nstep WORLD\nlose",
        "tap QuitButton\nstep HUB\nwait 2\ntap PlayButton\nstep WORLD\nlose",
    };
    for (size_t game = 0; game < std::size(games); ++game) {
        SCOPED_TRACE(game);
        playtest.Run(games[game]);
        EXPECT_TRUE(notices.TakeGame()) << testing::PrintToString(notices.types);
        // Losing must already have reset the road, before the next game asks for it.
        EXPECT_FALSE(roadActor()->DidInitRoad());
        censuses.emplace_back();
    }
    // The first game grows what every game needs; the farm's hub keeps one listener more once it has been visited
    // from a game, so each game is compared with one that came the same way.
    EXPECT_EQ(censuses[2], censuses[1]);
    // Entries 1 and 2 are the retries, 3 and 4 the games through the hub; entry 0 is compared with
    // nothing.
    EXPECT_EQ(censuses[4], censuses[3]);
    // Between the two ways only objects and threads must agree, since the listeners differ by the
    // hub's one.
    EXPECT_EQ(censuses[3].objects, censuses[1].objects);
    EXPECT_EQ(censuses[3].threads, censuses[1].threads);
    playtest.Run("tap QuitButton\nstep HUB");
    playtest.Quit();
}

std::string traceOf(const fs::path& folder, std::vector<fs::path> overlays = {BARE_ROAD}) {
    PlaytestOptions options = onTheBareRoad(std::move(overlays));
    options.traceFile = folder / "trace.jsonl";
    {
        // The inner block ends the playtest before the file is read, so that the trace is complete
        // by then.
        Playtest playtest(std::move(options));
        playtest.Run(std::string(RUNNER_OFF) + std::string(FIRST_GAME) + "wait 2\nlose");
        playtest.Quit();
    }
    std::ifstream file(folder / "trace.jsonl");
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(BareRoad, TheSameSeedGivesTheSameTrace) {
    const TemporaryFolder first, second;
    const std::string trace = traceOf(first.Path());
    // Two empty traces would be equal too, so the first must be seen to hold a started road.
    EXPECT_NE(trace.find("EVT_ROAD_DID_INIT"), std::string::npos);
    EXPECT_EQ(trace, traceOf(second.Path()));
}

/// The trace's events, by name and sender, without frames.
std::vector<std::string> eventsOf(const std::string& trace) {
    std::vector<std::string> events;
    std::istringstream lines(trace);
    // Every line of the trace is a record of its own. Those of another kind are dropped, and the
    // order of the events is kept.
    for (std::string line; std::getline(lines, line);) {
        const Data record = Data::Parse(line, "trace");
        if (record["kind"].AsText() == "event")
            events.push_back(record["name"].AsText() + " " + record["source"].AsText());
    }
    return events;
}

TEST(BareRoad, WithoutAMeshThereIsNoRoadToSeeAndTheSameEvents) {
    const TemporaryFolder solid, none;
    const std::string solidTrace = traceOf(solid.Path());
    // Only events are compared, in their order, and not the whole traces, so other records may
    // differ without the mesh.
    const std::string bareTrace = traceOf(none.Path(), {BARE_ROAD / "no_mesh", BARE_ROAD});
    EXPECT_EQ(eventsOf(solidTrace), eventsOf(bareTrace));
}

TEST(BareRoad, WithoutAMeshTheRoadHasNothingToDraw) {
    for (const bool hasMesh : {true, false}) {
        SCOPED_TRACE(hasMesh);
        Playtest playtest(
            onTheBareRoad(hasMesh ? std::vector{BARE_ROAD} : std::vector{BARE_ROAD / "no_mesh", BARE_ROAD}));
        playtest.Run(std::string(RUNNER_OFF) + std::string(FIRST_GAME) + "wait 1");
        const auto meshes = CoreGame::Instance()->GetGameActor<ISegmentMeshProvider>()->RegisteredMeshes();
        // Stops the test here if there is no mesh, because the next line reads the first one.
        ASSERT_EQ(meshes.size(), 1);
        // Checks both cases at once: a width above zero with the mesh, and none without it.
        EXPECT_EQ(meshes[0]->RendererBounds().Size().x > 0, hasMesh);
        playtest.Quit();
    }
}

/// Metres: how wide the ground's combined mesh is, across the road.
float groundWidth() {
    const auto combined = CoreGame::Instance()->GetGameActor<CombinedMeshManager>();
    const Handle<CombinedPropsMesh> ground = combined->FindCombinedMesh(CombinedMeshId::GROUND_0);
    // A missing mesh or renderer gives a width of 0, which is far from the 12 and 6 expected
    // below, so the check fails instead of following a null handle.
    const Handle<MeshRenderer> renderer = ground ? ground->Owner().Get<MeshRenderer>() : nullptr;
    return renderer ? renderer->Bounds().Size().x : 0;
}

TEST(BareRoad, ANewWidthReachesTheGroundMesh) {
    Playtest playtest(onTheBareRoad());
    playtest.Run(std::string(RUNNER_OFF) + std::string(FIRST_GAME) + "wait 1");
    EXPECT_NEAR(groundWidth(), 12, 0.01f);
    // Changes the width in a running game. The wait after it leaves the road a second to rebuild
    // the ground, which must shrink from 12 to 6 metres.
    roadActor()->SetRoadWidth(3, 6);
    playtest.Wait(1);
    EXPECT_NEAR(groundWidth(), 6, 0.01f);
    playtest.Quit();
}

} // namespace
} // namespace Tarvo
