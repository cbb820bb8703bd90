#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessContext.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Template.h"

#include <benchmark/benchmark.h>

namespace Tarvo {
namespace {

/// A whole frame of a busy farm at 540x960, until the driver has finished it.
void drawFarmFight(benchmark::State& state, bool isBlurred) {
    const HeadlessContext context(540, 960);
    EngineOptions options;
    options.assetRoots.push_back(std::filesystem::canonical(options.assetRoots.front()).parent_path() / "tests/assets");
    Engine engine(options);
    RegisterRenderComponents(The<Registry>());
    The<Assets>()
        .Load<Template>("templates/FarmFight")
        ->Instantiate()
        ->GetInChildren<BlurEffect>()
        ->SetEnabled(isBlurred);
    Graphics& graphics = The<Graphics>();
    graphics.Attach();
    graphics.WarmUp();

    for ([[maybe_unused]] auto iteration : state) {
        engine.RunFrame(1.0f / 60, true);
        graphics.Finish();
    }
    state.counters["draw_calls"] = graphics.Stats().drawCalls;
    state.counters["triangles"] = graphics.Stats().triangles;
}

BENCHMARK_CAPTURE(drawFarmFight, sharp, false)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK_CAPTURE(drawFarmFight, blurred, true)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
} // namespace Tarvo
