/*
 * Checks cameras, models, particles and trails by the numbers they report, such as positions,
 * bounds and counts, with no picture drawn. The fixture owns the engine and registers the render
 * components; each test then creates what it needs, runs frames where time matters and reads the
 * result. Two of the tests go through shipped models, so a changed asset can fail them as well as
 * changed code.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/Letterbox.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "support/TestEngine.h"

namespace Tarvo {
namespace {

MATCHER_P(IsNear, wanted, fmt::format("is near {} {} {}", wanted.x, wanted.y, wanted.z)) {
    *result_listener << fmt::format("{} {} {}", arg.x, arg.y, arg.z);
    // One fixed tolerance serves world units, screen pixels and Euler degrees alike.
    return Distance(arg, wanted) < 0.02f;
}

struct WithoutContext : testing::Test {
    // Members are built before this body runs, so the engine in game is already there when its
    // registry is asked for.
    WithoutContext() { RegisterRenderComponents(The<Registry>()); }

    Handle<ParticleSystem> addParticles(std::string_view fields) {
        return game.Instantiate(fmt::format(R"({{"components": {{"ParticleSystem": {{{}}}}}}})", fields))
            ->Get<ParticleSystem>();
    }

    TestEngine game;
};

TEST_F(WithoutContext, ACameraConvertsBetweenTheWorldAndTheScreen) {
    const auto camera = game.Create<Camera>();
    camera->Owner().SetPosition({0, 6, -10});
    // Viewport (1, 0) is the bottom right corner. At depth 13.09, z is -10 + 13.09 = 3.09; half
    // the view's height is 13.09 * tan(30°) = 7.56, so y is 6 - 7.56 = -1.56, and x is 9/16 of
    // that half height, 4.25.
    EXPECT_THAT(camera->ViewportToWorld({1, 0, 13.09f}), IsNear(Vec3(4.25f, -1.56f, 3.09f)));

    camera->Owner().SetEuler({20, 30, 5});
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 point = camera->ScreenToWorld({100, 700, 12});
        EXPECT_THAT(camera->WorldToScreen(point), IsNear(Vec3(100, 700, 12)));
        const Ray ray = camera->ScreenToRay({100, 700});
        // Measured from the ray's own origin and not from the camera's place, so the same check
        // serves both projections.
        EXPECT_THAT(ray.PointAt(Distance(ray.origin, point)), IsNear(point));
    }
}

TEST_F(WithoutContext, AWideWindowNarrowsTheViewToKeepItsWidthUntilTheScreenKeepsTooLittle) {
    const auto camera = game.Create<Camera>();
    camera->fieldOfView = 70;
    camera->widestAspect = 1.42f;
    camera->narrowestShare = 0.8f;
    // Sets the engine's screen, which DrawnFieldOfView depends on, then turns the vertical angle
    // into the one across the whole window. For 1280x720: tan(29.25°) * 1.78 is about 0.996, which
    // gives 89.8 degrees.
    const auto across = [&](int width, int height) {
        Engine::Current().screen = ScreenOn(Letterbox(width, height), width, height);
        const float halfHeight = std::tan(camera->DrawnFieldOfView() * DEG_TO_RAD / 2);
        return 2 * std::atan(halfHeight * width / height) / DEG_TO_RAD;
    };
    // 16:9 is already at the limit: 1.42 / 1.78 is 0.799, just under the share of 0.8, so the
    // angle is 2 * atan(0.8 * tan(35°)) = 58.5 degrees. The wider 2560x1080 keeps that angle and
    // sees more across.
    struct Case {
        int width, height;
        float fieldOfView, across;
    };
    // Phones and windows up to the widest aspect see what they saw; 16:9 keeps the widest's 90 degrees across, and
    // from where the screen would keep less than 0.8 of its height the view widens with the window.
    for (const Case& c : {Case{444, 960, 70, 35.9f}, Case{1000, 720, 70, 88.4f}, Case{1280, 720, 58.5f, 89.8f},
                          Case{1920, 1080, 58.5f, 89.8f}, Case{2560, 1080, 58.5f, 106.1f}}) {
        // This line must come first, as across sets the screen for which the next line reads the
        // angle.
        EXPECT_NEAR(across(c.width, c.height), c.across, 0.2f) << c.width << "x" << c.height;
        EXPECT_NEAR(camera->DrawnFieldOfView(), c.fieldOfView, 0.2f) << c.width << "x" << c.height;
    }

    // Turned off, it keeps its angle in any window.
    camera->widestAspect = 0;
    // The screen is still the last case's 2560x1080, where the limit would give 58.5.
    EXPECT_EQ(camera->DrawnFieldOfView(), 70);
}

TEST_F(WithoutContext, AModelBecomesObjectsInOurAxesWithItsFacesOutwards) {
    const auto cow = game.Instantiate(R"({"template": "models/cow.glb", "position": [5, 0, 0]})");
    EXPECT_THAT(cow->FindDescendant("Head")->Position(), IsNear(Vec3(5, 0.16f, -0.38f)));
    const auto body = cow->FindDescendant("Body")->Get<MeshRenderer>();
    EXPECT_EQ(body->SharedMaterial()->Name(), "toon_outlined");
    cow->SetActive(false);
    // Bounds must answer for an inactive object too.
    EXPECT_TRUE(body->Bounds().Contains({5, 0, 0}));

    const auto boss = game.Instantiate(R"({"template": "models/boss.glb"})");
    EXPECT_THAT(boss->FindDescendant("UpperEyeOpenRotation")->Euler(), IsNear(Vec3(36, 0, 0)));

    for (const char* name : {"models/cow.glb#Body", "sphere", "cube", "disc"}) {
        const MeshData& mesh = Mesh::Find(name)->GetData();
        float agreement = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return mesh.positions[mesh.indices[i + k]]; };
            // The cross product follows the order of the corners and is as long as twice the
            // triangle's area. The sum is therefore weighted by area: a few odd triangles do not
            // matter, but a mesh turned inside out makes it negative.
            agreement += Dot(Cross(corner(1) - corner(0), corner(2) - corner(0)), mesh.normals[mesh.indices[i]]);
        }
        EXPECT_GT(agreement, 0) << name;
    }
}

// A copy whose node is named otherwise is never drawn, and one baked from a shape placed otherwise jumps as it comes
// near.
TEST_F(WithoutContext, EveryShippedLighterCopyKeepsItsModelsNodesPlaceAndSizeWithNoMoreTriangles) {
    // A copy may leave out pieces as large as this at its edges, or round a shape on fewer sides.
    constexpr float LEFT_OUT = 0.35f;
    constexpr float GROWN = 0.05f;
    size_t copies = 0;
    for (const std::string& file : The<Assets>().ListFiles("models", ".glb")) {
        const std::filesystem::path path(file);
        // Copies are reached through their model's chain of Lighter meshes instead.
        if (const std::string folder = path.parent_path().filename().string(); folder == "far" || folder == "farthest")
            continue;
        for (const Model::Part& part : The<MeshLibrary>().GetModel(file).parts) {
            const Mesh* mesh = part.mesh.get();
            // Each copy is compared with the one before it, so the tolerances apply to each step
            // and can add up along the chain.
            for (const Mesh* copy = mesh->Lighter(); copy; mesh = copy, copy = copy->Lighter(), ++copies) {
                const std::string what = fmt::format("{}#{}, copy {}", file, part.name, copies);
                EXPECT_LE(copy->GetData().indices.size(), mesh->GetData().indices.size()) << what;
                const Box &from = mesh->Bounds(), &to = copy->Bounds();
                for (int axis = 0; axis < 3; ++axis) {
                    EXPECT_GE(to.center[axis] - to.extents[axis], from.center[axis] - from.extents[axis] - GROWN)
                        << what << ", axis " << axis;
                    EXPECT_LE(to.center[axis] + to.extents[axis], from.center[axis] + from.extents[axis] + GROWN)
                        << what << ", axis " << axis;
                    // Extents are half sizes, so a box may lose up to 0.7 of its full length along
                    // an axis.
                    EXPECT_GE(to.extents[axis], from.extents[axis] - LEFT_OUT) << what << ", axis " << axis;
                }
            }
        }
    }
    // Now from the copies' side, since the chains above never lead to a copy that no model takes
    // up.
    for (const std::string& file : The<Assets>().ListFiles("models", ".glb")) {
        const std::filesystem::path path(file);
        const std::string folder = path.parent_path().filename().string();
        if (folder != "far" && folder != "farthest")
            continue;
        // For example, models/far/cow.glb belongs to models/cow.glb.
        const std::filesystem::path model = path.parent_path().parent_path() / path.filename();
        ASSERT_TRUE(The<Assets>().Locate(model.generic_string())) << file << " is a copy of no model";
        const Model& whole = The<MeshLibrary>().GetModel(model.generic_string());
        for (const Model::Part& part : The<MeshLibrary>().GetModel(file).parts)
            EXPECT_NE(std::ranges::find(whole.parts, part.name, &Model::Part::name), whole.parts.end())
                << file << " has a node " << part.name << " that its model lacks";
    }
    // Without this, the test would pass if no copies were found at all.
    EXPECT_GT(copies, 60u);
}

TEST_F(WithoutContext, ParticlesAreEmittedAsSet) {
    // The 120 frames last two seconds and no particle outlives its five. Prewarming starts with a
    // full population, 20 * 5 = 100. Moving 0.1 a frame covers 12 units, so 3 per unit gives 36.
    // The bursts repeat every 0.8 seconds: 5 at 0, 0.8 and 1.6, and 10 at 0.5 and 1.3, make 35.
    const std::pair<const char*, int> cases[] = {
        {R"("rate": 20)", 20},
        {R"("rate": 20, "loop": true)", 40},
        {R"("rate": 20, "loop": true, "delay": 1.5)", 10},
        {R"("rate": 20, "loop": true, "prewarm": true)", 100},
        {R"("rate": 20, "loop": true, "maxParticles": 7)", 7},
        {R"("rate": 20, "playOnEnable": false)", 0},
        {R"("rateOverDistance": 3, "loop": true)", 36},
        {R"("bursts": [{"count": 5}, {"time": 0.5, "count": 10}], "duration": 0.8, "loop": true)", 35},
    };
    Random untouched = SharedRandom();
    for (const auto& [fields, count] : cases) {
        const auto system = addParticles(fmt::format(R"("lifetime": 5, {})", fields));
        for (int frame = 0; frame < 120; ++frame) {
            system->Owner().Move({0.1f, 0, 0});
            game.RunFrames();
        }
        EXPECT_NEAR(system->ParticleCount(), count, 1) << fields;
    }
    // Equal next bits show that the effects drew nothing from the shared generator, so they cannot
    // shift other random results.
    EXPECT_EQ(SharedRandom().NextBits(), untouched.NextBits());
}

TEST_F(WithoutContext, AStoppedEffectIsAliveUntilItsChildrensParticlesEnd) {
    const auto parent = addParticles(R"("rate": 60, "loop": true, "lifetime": 0.1, "playOnEnable": false)");
    const auto child = addParticles(R"("rate": 60, "loop": true, "lifetime": 1, "playOnEnable": false)");
    child->Owner().SetParent(&parent->Owner());
    EXPECT_FALSE(parent->IsAlive());
    // Only the parent is told to play and stop; the child must follow.
    parent->Play();
    game.RunSeconds(0.5f);
    parent->Stop();
    game.RunSeconds(0.5f);
    EXPECT_FALSE(parent->IsPlaying());
    EXPECT_TRUE(parent->IsAlive());
    // The child's last particles were born at the stop and live one second; 0.5 + 0.6 takes them
    // past it.
    game.RunSeconds(0.6f);
    EXPECT_FALSE(parent->IsAlive());
}

TEST_F(WithoutContext, OnlyLocalParticlesFollowTheirEmitter) {
    for (const bool worldSpace : {true, false}) {
        const auto system = addParticles(R"("bursts": [{"count": 1}], "speed": 0)");
        system->settings.worldSpace = worldSpace;
        system->Owner().SetPosition({1, 0, 0});
        game.RunFrames(2);
        system->Owner().SetPosition({9, 0, 0});
        // The single particle has no speed, so the centre of the bounds is its place. No frame
        // runs after the second move, so the bounds must follow the emitter at once.
        EXPECT_THAT(system->Bounds().center, IsNear(Vec3(worldSpace ? 1 : 9, 0, 0)));
    }
}

TEST_F(WithoutContext, ATrailCoversItsTimeAndShrinksAwayAtRest) {
    const auto trail = game.Create<TrailRenderer>();
    trail->time = 0.5f;
    trail->startWidth = 0;
    for (int frame = 0; frame < 60; ++frame) {
        trail->Owner().Move({0.1f, 0, 0});
        game.RunFrames();
    }
    // Sixty frames of 0.1 cover 6 units in one second, and half a second of trail keeps the last
    // 3.
    EXPECT_THAT(trail->Bounds().Min(), IsNear(Vec3(3, 0, 0)));
    EXPECT_THAT(trail->Bounds().Max(), IsNear(Vec3(6, 0, 0)));
    game.RunSeconds(0.6f);
    EXPECT_THAT(trail->Bounds().Size(), IsNear(Vec3(0)));
}

} // namespace
} // namespace Tarvo
