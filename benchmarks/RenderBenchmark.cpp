#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessContext.h"
#include "engine/render/Image.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

#include <benchmark/benchmark.h>

namespace Tarvo {
namespace {

/// A whole frame of a busy farm at 540x960, until the driver has finished it. The farm holds still, so after half a
/// second its frames start from the still layer, unless the camera sways a little every frame.
void drawFarmFight(benchmark::State& state, bool isBlurred, bool sways) {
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

    SceneObject& eye = Camera::Main()->Owner();
    const Vec3 place = eye.Position();
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (sways)
            eye.SetPosition(place + Vec3(0.01f * static_cast<float>(++frame % 2), 0, 0));
        engine.RunFrame(1.0f / 60, true);
        graphics.Finish();
    }
    state.counters["draw_calls"] = graphics.Stats().drawCalls;
    state.counters["triangles"] = graphics.Stats().triangles;
}

BENCHMARK_CAPTURE(drawFarmFight, sharp, false, true)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(drawFarmFight, still, false, false)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->MinTime(2);
BENCHMARK_CAPTURE(drawFarmFight, blurred, true, true)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

/// The loading screen's painting, as a 540x960 window draws it, scaled from the decoded file: the launch's first
/// frame waits for it unless it was done while the driver loaded.
void scaleLoadingPainting(benchmark::State& state) {
    const Engine engine{EngineOptions()};
    const Image painting = Image::Load(The<Assets>(), "pictures/splash/day.png");
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(painting.Scaled(0.6f).pixels.data());
}
BENCHMARK(scaleLoadingPainting)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Tarvo
