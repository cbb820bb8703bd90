#include "engine/render/Smooth.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace Tarvo {
namespace {

TEST(Smooth, EightPixelsAtOnceGiveTheBytesOfOneAtATime) {
    // Noise, and slanting edges between flat bands of colour wide enough to hold runs of eight without an edge: both
    // sharp and faint steps, and channels that differ in red and blue alone, with alpha that varies, so that every
    // branch of the arithmetic and each channel's place is met.
    const glm::ivec2 size(45, 23);
    std::vector<std::uint8_t> source(static_cast<size_t>(size.x) * size.y * 4);
    std::uint32_t seed = 7;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            std::uint8_t* pixel = &source[(static_cast<size_t>(y) * size.x + x) * 4];
            seed = seed * 1664525u + 1013904223u;
            const bool isNoise = x < 9;
            const int band = (x * 2 + y) / 19;
            pixel[0] = static_cast<std::uint8_t>(isNoise ? seed >> 24 : band * 50);
            pixel[1] = static_cast<std::uint8_t>(isNoise ? seed >> 16 : 90 + band % 2 * 3);
            pixel[2] = static_cast<std::uint8_t>(isNoise ? seed >> 8 : 250 - band * 50);
            pixel[3] = static_cast<std::uint8_t>(isNoise ? seed : 255 - band);
        }
    for (const bool isBgra : {false, true})
        for (const bool swaps : {false, true}) {
            // A column a pixel wide has no run of eight; the whole picture has runs in every inner row.
            std::vector<std::uint8_t> columns(source.size());
            for (int x = 0; x < size.x; ++x)
                Smooth(source, size, isBgra, {x, 0, 1, size.y}, columns, swaps);
            std::vector<std::uint8_t> whole(source.size());
            Smooth(source, size, isBgra, {0, 0, size.x, size.y}, whole, swaps);
            EXPECT_EQ(whole, columns) << isBgra << swaps;
            // An area within the picture writes its own pixels alone.
            std::vector<std::uint8_t> part(source.size(), 1);
            const PixelRect area{9, 4, 21, 11};
            Smooth(source, size, isBgra, area, part, swaps);
            for (int y = 0; y < size.y; ++y)
                for (int x = 0; x < size.x; ++x) {
                    const size_t at = (static_cast<size_t>(y) * size.x + x) * 4;
                    const bool isIn = x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
                    for (int channel = 0; channel < 4; ++channel)
                        ASSERT_EQ(part[at + channel], isIn ? whole[at + channel] : 1) << x << "," << y;
                }
        }
}

} // namespace
} // namespace Tarvo
