/*
 * Pins down when hooks run, in what order, and what becomes of objects as frames, scenes, pools
 * and whole engines end. Most tests build objects with a Probe on them, plant actions in the diary
 * that interfere from within a hook, run frames, and compare the lines written. `Take` empties the
 * diary, so each expectation covers only what happened since the last one.
 */
#include "Probe.h"
#include "engine/scene/ObjectPool.h"

namespace Tarvo {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using SceneLife = ProbeTest;

// Each probe refers to the other by name, so whichever object is made first names one that does
// not exist yet.
constexpr std::string_view FAMILY = R"({"name": "Parent", "components": {"Probe": {"other": "Child"}},
    "children": [{"name": "Child", "components": {"Probe": {"other": "Parent"}}}]})";

// Created after Parent in the test below, yet its start and frame hooks come first, which only the
// lower order can bring about.
class EarlyProbe : public Probe {
public:
    static constexpr int EXECUTION_ORDER = -1;
};

TEST_F(SceneLife, WakeRunsInsideTheCallAndStartLaterOnlyWhileActive) {
    // The child has already woken and been enabled when the parent wakes, so this switches it off
    // in the middle of Instantiate. It then misses its start in the first frame.
    diary.actions["Parent.wake"] = [] { The<Scenes>().FindObject("Child")->SetActive(false); };
    const auto parent = Instantiate(FAMILY);
    EXPECT_THAT(diary.Take(),
                ElementsAre("Child.wake", "Child.enable", "Parent.wake", "Child.disable", "Parent.enable"));

    Create<EarlyProbe>("Early");
    diary.Take();
    RunFrames();
    EXPECT_THAT(diary.Take(), ElementsAre("Early.start", "Parent.start", "Early.frame", "Parent.frame"));

    // Enabling happens within the call and does not wake the child again. The start that it missed
    // comes in the next frame, ahead of every frame hook.
    parent->Child(0)->SetActive(true);
    RunFrames();
    EXPECT_THAT(diary.Take(), ElementsAre("Child.enable", "Child.start", "Early.frame", "Child.frame", "Parent.frame"));
}

TEST_F(SceneLife, AllDestroyHooksRunAtTheFramesEndBeforeAnyHandleIsEmpty) {
    const auto parent = Instantiate(FAMILY)->Get<Probe>();
    const Handle<Probe> child = parent->other;
    // An inactive object must get its destroy hook as well.
    child->Owner().SetActive(false);
    Handle<Probe> lateComer;
    diary.actions["Parent.frame"] = [&] { parent->Owner().Destroy(); };
    // Hangs a new object under a parent that is already being destroyed. It has to go in the same
    // pass, or it would outlive its parent. The parent's handle must still work here, though its
    // own hook may have run.
    diary.actions["Child.destroy"] = [&] {
        EXPECT_TRUE(parent);
        lateComer = Create<Probe>("Late");
        lateComer->Owner().SetParent(&parent->Owner());
    };
    RunFrames();

    // Only the presence of the three lines is asked for, as wake, enable and frame lines are mixed
    // in with them.
    EXPECT_THAT(diary.Take(), testing::IsSupersetOf({"Parent.destroy", "Child.destroy", "Late.destroy"}));
    EXPECT_FALSE(parent || child || lateComer);
}

TEST_F(SceneLife, AnExceptionInOneHookLeavesTheFrameIntact) {
    Instantiate(FAMILY);
    // Using an empty handle throws. The child's frame hook runs before the parent's, so the
    // parent's line shows that the frame carried on after the failure.
    diary.actions["Child.frame"] = [] { Handle<Probe>()->Ring(); };
    RunFrames();

    EXPECT_THAT(diary.Take(), Contains("Parent.frame"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("Parent/Child"), HasSubstr("empty handle"))));
}

TEST_F(SceneLife, NoFramesRunWithoutFocusAndQuittingLosesItFirst) {
    Create<Probe>("A");
    engine.SetFocus(false);
    diary.Take();
    RunFrames();
    EXPECT_THAT(diary.Take(), IsEmpty());

    engine.SetFocus(true);
    // The first frame after focus returns reports an ordinary step in spite of the 60 given, so
    // time away does not arrive as one huge delta.
    engine.RunFrame(60);
    EXPECT_FLOAT_EQ(engine.time.realDelta, FRAME);

    diary.Take();
    // All four hooks run inside Quit, with no further frame needed.
    engine.Quit();
    EXPECT_THAT(diary.Take(), ElementsAre("A.blur", "A.quit", "A.disable", "A.destroy"));
}

TEST_F(SceneLife, ReparentingKeepsThePlacementThatIsAskedFor) {
    const auto parent = Instantiate(R"({"position": [1, 0, 0], "rotation": [0, 0, 90], "scale": 2})");
    const auto child = Instantiate(R"({"position": [1, 4, 0]})");
    // The child is 4 above the parent in the world. Undoing the quarter turn makes that (4, 0, 0),
    // and halving for the scale gives the local (2, 0, 0).
    child->SetParent(parent, Keep::World);
    EXPECT_TRUE(Approximately(child->LocalPosition(), Vec3(2, 0, 0)));
    EXPECT_TRUE(Approximately(child->Scale(), Vec3(1)));

    parent->Move({0, 0, 5});
    EXPECT_TRUE(Approximately(child->Position(), Vec3(1, 4, 5)));

    // This would close a loop, as `child` already hangs under `parent`.
    parent->SetParent(child);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(SceneLife, ScenesLoadLaterInOrderAndSpareWhatIsKept) {
    WriteAsset("scenes/a.json", R"({"objects": [{"name": "Kept", "components": {"Probe": {"other": "Lost"}}},
                                               {"name": "Lost", "components": {"Probe": {}}}]})");
    WriteAsset("scenes/b.json", R"({"objects": [{"name": "New", "components": {"Probe": {}}}]})");
    auto& scenes = The<Scenes>();
    const Object listener;
    scenes.loaded.Add({&listener, [&](Scene& scene) { diary.Note("loaded " + scene.Name()); }});
    scenes.unloaded.Add({&listener, [&](const std::string& name) { diary.Note("unloaded " + name); }});
    diary.actions["Kept.wake"] = [&] { scenes.FindObject("Kept")->KeepAcrossLoads(); };

    scenes.Load("a", LoadMode::Additive);
    // Both loads only queue up, so the diary is still empty after the calls. The single load then
    // clears away scene a, except for what was kept.
    const auto second = scenes.Load("b", LoadMode::Single);
    EXPECT_THAT(diary.lines, IsEmpty());
    RunFrames(2);

    // Drops enable, start, frame and disable lines. Searching for "loaded" keeps the "unloaded"
    // lines too.
    std::erase_if(diary.lines, [](const std::string& line) {
        return !line.ends_with("wake") && !line.ends_with("destroy") && line.find("loaded") == std::string::npos;
    });
    EXPECT_THAT(diary.lines, ElementsAre("Kept.wake", "Lost.wake", "loaded a", "Lost.destroy", "unloaded a", "New.wake",
                                         "loaded b"));
    EXPECT_TRUE(second->isDone);
    EXPECT_EQ(scenes.Active().Name(), "b");
}

TEST_F(SceneLife, APoolReusesItsInstancesAndOwnsThemWhereverTheyHang) {
    WriteAsset("templates/Ball.json", R"({"components": {"Probe": {}}})");
    const auto holder = Instantiate(
        R"({"name": "BALLS", "components": {"ObjectPool": {"templates": [{"template": "templates/Ball"}]}}})");
    const auto pool = ObjectPool::Find("BALLS");
    const auto first = pool->Spawn("Ball");
    pool->Despawn(first);
    // Giving the same instance back twice must not store it twice, or the two spawns below would
    // return one object.
    pool->Despawn(first);
    EXPECT_FALSE(first->IsActive());

    EXPECT_EQ(pool->Spawn("Ball"), first);
    const auto second = pool->Spawn("Ball");
    EXPECT_NE(second, first);

    // Out of the holder's tree, so only the pool's own record can bring about its end.
    second->SetParent(nullptr);
    holder->Destroy();
    RunFrames();
    EXPECT_FALSE(first || second || ObjectPool::Find("BALLS"));
}

TEST(Engines, ShareNothingWhenRunOneAfterTheOther) {
    Handle<Probe> survivor;
    std::vector<std::uint32_t> draws;
    // The checks at the top bite in the second round, when the first engine has left behind a kept
    // object, a registered type, a drawn random number and a stopped clock.
    for (int run = 0; run < 2; ++run) {
        TestEngine game;
        EXPECT_FALSE(survivor);
        EXPECT_THAT(The<Diary>().lines, IsEmpty());
        EXPECT_EQ(The<Registry>().FindComponent("Probe"), nullptr);
        EXPECT_EQ(Time().scale, 1);

        The<Registry>().Add<Probe>();
        survivor = game.Create<Probe>();
        survivor->Owner().KeepAcrossLoads();
        draws.push_back(SharedRandom().NextBits());
        Time().scale = 0;
        game.RunFrames(3);
    }
    EXPECT_EQ(draws[0], draws[1]);
}

} // namespace
} // namespace Tarvo
