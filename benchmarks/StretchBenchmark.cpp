#include "engine/render/Stretch.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Tarvo {
namespace {

/// A picture as the run draws it, read back from the bottom: flat shapes at slants with dark outlines a texel or two
/// wide over soft bands of colour and a floor, so that about as many of the squares between texels take some of the
/// cut as in the run.
std::vector<std::uint8_t> toonPicture(glm::ivec2 size) {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
    struct Shape {
        glm::vec2 middle;
        glm::vec2 half;
        glm::vec2 axis;
        std::array<std::uint8_t, 3> colour;
    };
    std::vector<Shape> shapes;
    std::uint32_t seed = 12345;
    const auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 220; ++i)
        shapes.push_back({{next() * static_cast<float>(size.x), next() * static_cast<float>(size.y)},
                          {4 + next() * 40, 4 + next() * 40},
                          glm::vec2(std::cos(next() * 3.14f), 0),
                          {static_cast<std::uint8_t>(next() * 255), static_cast<std::uint8_t>(next() * 255),
                           static_cast<std::uint8_t>(next() * 255)}});
    for (Shape& shape : shapes)
        shape.axis.y = std::sqrt(1 - shape.axis.x * shape.axis.x);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            std::uint8_t* texel = &pixels[(static_cast<size_t>(y) * static_cast<size_t>(size.x) + x) * 4];
            // The lower third a floor of slanting boards.
            const bool isJoint = y < size.y / 3 && (x * 3 + y) % 23 < 2;
            texel[0] = static_cast<std::uint8_t>(90 + y * 100 / size.y);
            texel[1] = static_cast<std::uint8_t>(isJoint ? 70 : 120 + x * 60 / size.x);
            texel[2] = 180;
            texel[3] = 255;
            for (const Shape& shape : shapes) {
                const glm::vec2 d = glm::vec2(x, y) - shape.middle;
                const glm::vec2 along(std::abs(d.x * shape.axis.x + d.y * shape.axis.y),
                                      std::abs(-d.x * shape.axis.y + d.y * shape.axis.x));
                if (along.x > shape.half.x || along.y > shape.half.y)
                    continue;
                const bool isInk = along.x > shape.half.x - 1.5f || along.y > shape.half.y - 1.5f;
                for (int c = 0; c < 3; ++c)
                    texel[c] = isInk ? 20 : shape.colour[static_cast<size_t>(c)];
            }
        }
    return pixels;
}

/// The share of the squares between texels that take some of the cut along a diagonal (about a tenth in the run).
double cutShare(const std::vector<std::uint8_t>& pixels, glm::ivec2 size) {
    const auto green = [&](int x, int y) {
        return static_cast<int>(pixels[(static_cast<size_t>(y) * static_cast<size_t>(size.x) + x) * 4 + 1]);
    };
    int cut = 0;
    for (int y = 0; y + 1 < size.y; ++y)
        for (int x = 0; x + 1 < size.x; ++x)
            cut +=
                std::abs(std::abs(green(x, y) - green(x + 1, y + 1)) - std::abs(green(x + 1, y) - green(x, y + 1))) > 7;
    return static_cast<double>(cut) / ((size.x - 1) * (size.y - 1));
}

/// The run's picture at 0.75 of the screen stretched onto it, all of it on one thread, or in bands on two threads
/// (Stretcher).
void stretchOntoScreen(benchmark::State& state, glm::ivec2 screen, bool inHalves) {
    const glm::ivec2 size = screen * 3 / 4;
    const std::vector<std::uint8_t> picture = toonPicture(size);
    std::vector<std::uint8_t> stretched(static_cast<size_t>(screen.x) * static_cast<size_t>(screen.y) * 4);
    Stretcher stretcher;
    const PixelLayout from{.isTopFirst = false, .isBgra = false};
    const PixelLayout onto{.isTopFirst = true, .isBgra = true};
    for ([[maybe_unused]] auto iteration : state) {
        if (inHalves)
            stretcher(picture, size, from, stretched, screen, onto);
        else
            Stretch(picture, size, from, stretched, screen, onto);
        benchmark::DoNotOptimize(stretched.data());
        benchmark::ClobberMemory();
    }
    state.counters["cut_share"] = cutShare(picture, size);
}

BENCHMARK_CAPTURE(stretchOntoScreen, phone, glm::ivec2(540, 960), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(stretchOntoScreen, phone_halves, glm::ivec2(540, 960), true)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(stretchOntoScreen, window, glm::ivec2(1280, 720), false)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Tarvo
