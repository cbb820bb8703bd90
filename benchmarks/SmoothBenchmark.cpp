#include "engine/render/Smooth.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace Tarvo {
namespace {

/// A picture of 540x960 with slanting edges between flat bands of colour, about 32 pixels wide, which leave some 40%
/// of the runs of eight pixels with no edge to smooth, as a farm fight's frames do; and the squares of 8 pixels that
/// such a frame smooths again around what moves: 130 to 140 thousand pixels in rectangles of 8 to 96 pixels a side.
struct Fight {
    glm::ivec2 size{540, 960};
    std::vector<std::uint8_t> source;
    std::vector<std::uint8_t> target;
    std::vector<PixelRect> areas;

    Fight() {
        source.resize(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
        target.resize(source.size());
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                std::uint8_t* pixel = &source[(static_cast<size_t>(y) * static_cast<size_t>(size.x) + x) * 4];
                const int band = (x * 3 + y * 2) / 97;
                pixel[0] = static_cast<std::uint8_t>(band * 53);
                pixel[1] = static_cast<std::uint8_t>(band * 91 + y / 8);
                pixel[2] = static_cast<std::uint8_t>(200 - band * 17);
                pixel[3] = 255;
            }
        std::uint32_t seed = 12345;
        const auto next = [&](int below) {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(below));
        };
        int pixels = 0;
        while (pixels < 135'000) {
            const int width = 8 * (1 + next(12));
            const int height = 8 * (1 + next(12));
            // Some reach the picture's sides, as the grass and the sky do.
            const int x = next(4) == 0 ? size.x - width : 8 * next((size.x - width) / 8);
            const int y = 8 * next((size.y - height) / 8);
            areas.push_back({x, y, std::min(width, size.x - x), height});
            pixels += areas.back().width * areas.back().height;
        }
    }
};

void smoothAroundWhatMoves(benchmark::State& state) {
    Fight fight;
    for ([[maybe_unused]] auto iteration : state) {
        for (const PixelRect& area : fight.areas)
            Smooth(fight.source, fight.size, true, area, fight.target, true);
        benchmark::DoNotOptimize(fight.target.data());
    }
    state.counters["areas"] = static_cast<double>(fight.areas.size());
}

void smoothWholePicture(benchmark::State& state) {
    Fight fight;
    const PixelRect whole{0, 0, fight.size.x, fight.size.y};
    for ([[maybe_unused]] auto iteration : state) {
        Smooth(fight.source, fight.size, true, whole, fight.target, true);
        benchmark::DoNotOptimize(fight.target.data());
    }
}

} // namespace

BENCHMARK(smoothAroundWhatMoves)->Unit(benchmark::kMicrosecond);
BENCHMARK(smoothWholePicture)->Unit(benchmark::kMicrosecond);

} // namespace Tarvo
