/*
 * Times an engine frame in which nothing is drawn, under three loads at once: colliding balls,
 * waiting routines and a crowd of parented objects. The balls start inside four walls, and Motor
 * resets their speed at every physics step, so collisions go on however long the run lasts.
 */
#include "engine/assets/Assets.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"

#include <benchmark/benchmark.h>

namespace Tarvo {
namespace {

constexpr int BODY_COUNT = 60;
constexpr int OBJECTS_PER_ROUTINE = 10;
constexpr float SPEED = 12;
constexpr float FRAME = 1.0f / 60;

struct Sleeper : Component {
    // Waits differ from object to object, so the routines fall due on different frames, some 30 to
    // 180 apart at 60 frames a second.
    void onStart() override { StartRoutine(doze(SharedRandom().Range(0.5f, 3.0f))); }

    static Routine doze(float seconds) {
        while (true)
            co_await Seconds{seconds};
    }
};

/// Keeps its ball at speed, so that the arena never calms down.
struct Motor : Component {
    void onWake() override { body = Owner().Get<Body>(); }
    void onPhysicsStep() override { body->SetVelocity(Normalized(body->Velocity()) * SPEED); }

    Handle<Body> body;
};

Handle<SceneObject> place(const Vec3& position, const Vec3& scale) {
    const auto object = SceneObject::Create("Object");
    object->SetPosition(position);
    object->SetLocalScale(scale);
    return object;
}

void buildArena(Engine& engine) {
    const auto rubber = engine.Get<Assets>().Adopt(std::make_unique<PhysicsMaterial>());
    rubber->bounciness = 0.8f;
    for (const float side : {-1.0f, 1.0f}) {
        place({side * 4.5f, 0, 0}, {1, 17, 10})->Add<BoxCollider>();
        place({0, side * 8, 0}, {10, 1, 10})->Add<BoxCollider>();
    }
    for (int i = 0; i < BODY_COUNT; ++i) {
        // Six to a row, one unit apart: ball 0 starts at (-2.5, -4.5) and ball 59 at (2.5, 4.5),
        // between the walls at x ±4.5 and y ±8.
        const auto ball = place({i % 6 - 2.5f, i / 6 - 4.5f, 0}, Vec3(0.6f));
        ball->Add<SphereCollider>()->SetMaterial(rubber);
        ball->Add<Body>()->SetVelocity(Vec3(SharedRandom().InsideUnitCircle(), 0));
        ball->Add<Motor>();
    }
}

/// A frame without drawing: so many objects, a waiting routine on every tenth, and 60 balls that keep colliding.
void Frame(benchmark::State& state) {
    Engine engine;
    buildArena(engine);
    // One parent and nine children a pass, so 2'000 gives 200 routines; the arena's 64 objects
    // come on top.
    for (int i = 0; i < state.range(); i += OBJECTS_PER_ROUTINE) {
        const auto parent = SceneObject::Create("Parent");
        parent->Add<Sleeper>();
        for (int child = 1; child < OBJECTS_PER_ROUTINE; ++child)
            SceneObject::Create("Child")->SetParent(parent);
    }
    // Run untimed, to keep what only a first frame does out of the result.
    engine.RunFrame(FRAME);
    for ([[maybe_unused]] auto iteration : state)
        engine.RunFrame(FRAME);
}

BENCHMARK(Frame)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Tarvo
