#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"

#include <benchmark/benchmark.h>

namespace Tarvo {
namespace {

constexpr float STEP = 0.015f;
constexpr float RUNNER_SPEED = 20;
/// A road's props: three lanes a metre apart in height and four apart across, one row every 1.5 metres ahead.
constexpr float ROW_SPACING = 1.5f;

/// The props of a stretch of road, as a run holds them: boxes and triggers on three lanes, strung out along +z, and a
/// kinematic runner moved by the game through them.
void buildRoad(int colliders) {
    for (int i = 0; i < colliders; ++i) {
        const auto prop = SceneObject::Create("Prop");
        prop->SetPosition({(i % 3 - 1) * 4.0f, i % 2, (i / 3) * ROW_SPACING});
        if (i % 2)
            prop->Add<BoxCollider>()->SetTrigger(true);
        else
            prop->Add<BoxCollider>();
    }
    const auto runner = SceneObject::Create("Runner");
    runner->Add<Body>()->SetKinematic(true);
    runner->Add<CapsuleCollider>();
}

/// One physics step of a road that holds so many colliders.
void PairColliders(benchmark::State& state) {
    Engine engine;
    Time().physicsStep = STEP;
    buildRoad(static_cast<int>(state.range()));
    const Handle<SceneObject> runner = engine.Get<Scenes>().FindObject("Runner");
    float z = 0;
    engine.RunFrame(STEP);
    for ([[maybe_unused]] auto iteration : state) {
        runner->SetPosition({0, 0, z += RUNNER_SPEED * STEP});
        engine.RunFrame(STEP);
    }
}

BENCHMARK(PairColliders)->Arg(100)->Arg(500)->Arg(1'000)->Arg(2'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Tarvo
