#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/scene/Engine.h"

#include <benchmark/benchmark.h>

namespace Tarvo {
namespace {

/// A frame that is not drawn, with that many graphics showing: half of them pictures, each with a label on it.
void CanvasFrameAtRest(benchmark::State& state) {
    Engine engine;
    const auto canvas = SceneObject::Create("Canvas");
    canvas->Add<Canvas>();
    for (int i = 0; i < state.range() / 2; ++i) {
        const auto row = SceneObject::Create("Row");
        row->SetParent(canvas, Keep::Local);
        row->Add<Picture>();
        const auto score = SceneObject::Create("Score");
        score->SetParent(row, Keep::Local);
        score->Add<Label>()->SetText(std::to_string(i));
    }
    for ([[maybe_unused]] const auto& round : state)
        engine.RunFrame(1.0f / 60);
}
BENCHMARK(CanvasFrameAtRest)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Tarvo
