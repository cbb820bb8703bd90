/*
 * Holds the stretch to a slow float model of the same filter, and then holds the faster ways of
 * running it to the plain one. A painted source goes in with one order of rows and channels and
 * comes out in another, and Picture reads both back in the same terms, so that layouts can be
 * mixed freely. The first test allows one level of difference from the model. The later ones take
 * the bytes of a whole Stretch as their reference and demand equality, so they show only that the
 * ways agree and lean on the first test for the values.
 */
#include "engine/render/Stretch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

namespace Tarvo {
namespace {

// Rows lie close together, four bytes to a pixel with no padding. The members are filled in order
// by brace initialisation, so moving one breaks the places that build a Picture.
struct Picture {
    glm::ivec2 size;
    PixelLayout layout;
    std::vector<std::uint8_t> bytes;

    // Rows are named from the bottom whatever the layout: in a picture 48 high with the top row
    // first, 0 from the bottom is row 47 in memory. Nothing checks the range, and the pointer
    // holds only while `bytes` keeps its size.
    std::uint8_t* at(int x, int fromBottom) {
        const int row = layout.isTopFirst ? size.y - 1 - fromBottom : fromBottom;
        return &bytes[(static_cast<size_t>(row) * static_cast<size_t>(size.x) + static_cast<size_t>(x)) * 4];
    }
    /// Red, green, blue and alpha.
    std::array<int, 4> levels(int x, int fromBottom) {
        const std::uint8_t* texel = at(x, fromBottom);
        // Only bytes 0 and 2 trade places between the layouts. Levels are ints so that the
        // differences taken from them can be negative.
        return layout.isBgra ? std::array<int, 4>{texel[2], texel[1], texel[0], texel[3]}
                             : std::array<int, 4>{texel[0], texel[1], texel[2], texel[3]};
    }
};

/// Blocks of flat colour with slanting edges, where the cut along a diagonal comes in, over noise, where it comes and
/// goes from square to square; alpha anything.
Picture painted(glm::ivec2 size, PixelLayout layout) {
    Picture picture{size, layout, std::vector<std::uint8_t>(static_cast<size_t>(size.x * size.y) * 4)};
    std::uint32_t seed = 7;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            // Going through `at` makes the picture the same whichever row comes first in memory.
            // The channel order does matter: `c` is a byte's place, so a BGRA picture holds the
            // same bytes with red and blue read the other way round.
            std::uint8_t* texel = picture.at(x, y);
            for (int c = 0; c < 4; ++c) {
                // The seed moves on for block texels too, so the noise does not depend on where
                // the blocks lie. It wraps at 32 bits, which is defined for unsigned numbers.
                seed = seed * 1664525u + 1013904223u;
                const bool isBlock = (x + 2 * y) % 11 < 6;
                // Blocks are 40 or 190 in all four channels: at x = 3, y = 0 the quotient 9 / 7 is
                // 1, which gives 190. Noise takes the top byte, since the low bits of such a
                // generator repeat after a short run.
                texel[c] = static_cast<std::uint8_t>(isBlock ? 40 + 150 * ((x * 3 + y) / 7 % 2) : seed >> 24);
            }
        }
    return picture;
}

/// The stretch worked pixel by pixel as `screen/stretch` has it, in floats.
std::array<float, 3> expected(Picture& source, glm::ivec2 targetSize, int x, int y) {
    // Maps a pixel's centre onto the source and splits it into a lower texel and a fraction. From
    // 60 to 80, pixel 0 falls at -0.125 and is clamped to texel 0 with fraction 0. Pixel 79 falls
    // at 59.125, where the corner is held at 58 and the fraction at 1, which is texel 59 alone.
    const auto place = [](int pixel, int size, int sourceSize) {
        const float at =
            (static_cast<float>(pixel) + 0.5f) / static_cast<float>(size) * static_cast<float>(sourceSize) - 0.5f;
        // The inner `max` keeps the upper bound from falling to -1 for a source one texel wide, as
        // `std::clamp` needs bounds in order.
        const int corner = std::clamp(static_cast<int>(std::floor(at)), 0, std::max(sourceSize - 2, 0));
        return std::pair(corner, std::clamp(at - static_cast<float>(corner), 0.0f, 1.0f));
    };
    const auto [left, fx] = place(x, targetSize.x, source.size.x);
    const auto [bottom, fy] = place(y, targetSize.y, source.size.y);
    // In a source one texel wide or high both neighbours are the same texel, so the fraction no
    // longer matters.
    const int right = std::min(left + 1, source.size.x - 1);
    const int top = std::min(bottom + 1, source.size.y - 1);
    const auto a = source.levels(left, bottom);
    const auto b = source.levels(right, bottom);
    const auto c = source.levels(left, top);
    const auto d = source.levels(right, top);
    // Green alone decides the cut for all three channels. A positive value means that a and d
    // differ more than b and c do, so the blend should follow the diagonal from b to c.
    const int across = std::abs(a[1] - d[1]) - std::abs(b[1] - c[1]);
    // The cut fades in: a difference of 7 gives 7 * 16 / 255 - 0.5, below zero and so none, 8
    // gives a trace, and 24 or more gives the full cut.
    const float strength = std::clamp(static_cast<float>(std::abs(across)) * 16 / 255 - 0.5f, 0.0f, 1.0f);
    // Moves weight between the diagonals while the sum stays 1. With fx = fy = 0.25 the plain
    // weights of a, b, c, d are 0.5625, 0.1875, 0.1875, 0.0625. A full cut with `across` positive
    // makes them 0.5, 0.25, 0.25, 0, so the far corner drops out and three texels are left.
    const float twist = across >= 0 ? -strength * std::min(fx * fy, (1 - fx) * (1 - fy))
                                    : strength * std::min(fx * (1 - fy), (1 - fx) * fy);
    std::array<float, 3> levels{};
    for (size_t i = 0; i < 3; ++i)
        levels[i] = (a[i] * (1 - fx) + b[i] * fx) * (1 - fy) + (c[i] * (1 - fx) + d[i] * fx) * fy +
                    twist * static_cast<float>(a[i] - b[i] - c[i] + d[i]);
    return levels;
}

TEST(Stretch, EachPixelIsTheFilterOfItsFourTexelsWithTheCutWithinALevelInAnyLayoutAndSize) {
    struct Case {
        glm::ivec2 source;
        glm::ivec2 target;
        PixelLayout from;
        PixelLayout onto;
    };
    // The run's 4:3, in each order of rows and channels; odd sizes, whose rows end within a group of pixels; a picture
    // one texel wide, high, or both; one as large as the target; and a ratio at which pixels fall anywhere.
    const Case cases[] = {
        {{60, 48}, {80, 64}, {false, false}, {true, true}}, {{60, 48}, {80, 64}, {true, true}, {false, false}},
        {{60, 48}, {80, 64}, {false, true}, {false, true}}, {{7, 5}, {9, 7}, {false, false}, {true, false}},
        {{1, 6}, {5, 8}, {false, false}, {true, true}},     {{6, 1}, {11, 3}, {false, true}, {true, false}},
        {{1, 1}, {3, 2}, {false, false}, {false, false}},   {{10, 10}, {10, 10}, {false, false}, {true, true}},
        {{13, 9}, {31, 17}, {false, false}, {true, true}},
    };
    for (const Case& test : cases) {
        Picture source = painted(test.source, test.from);
        Picture target{
            test.target, test.onto,
            std::vector<std::uint8_t>(static_cast<size_t>(test.target.x) * static_cast<size_t>(test.target.y) * 4)};
        Stretch(source.bytes, source.size, source.layout, target.bytes, target.size, target.layout);
        // Counts channels that match the model's rounding exactly, where 100.5 becomes 100 and
        // 100.6 becomes 101. The bound below is worked in whole numbers: for the 3 by 2 target 18
        // * 98 / 100 is 17, so all 18 channels must match.
        int exact = 0;
        for (int y = 0; y < target.size.y; ++y)
            for (int x = 0; x < target.size.x; ++x) {
                const auto levels = target.levels(x, y);
                const auto wanted = expected(source, target.size, x, y);
                for (size_t i = 0; i < 3; ++i) {
                    EXPECT_NEAR(levels[i], wanted[i], 1.0f)
                        << test.source.x << "x" << test.source.y << " onto " << test.target.x << "x" << test.target.y
                        << " at " << x << ", " << y << ", channel " << i;
                    exact += levels[i] == static_cast<int>(std::floor(wanted[i] + 0.5f - 1.0f / 64));
                }
                // The source's alpha varies, yet the target must be opaque throughout.
                EXPECT_EQ(levels[3], 255);
            }
        // Rounded to the nearest level nearly everywhere, and down from half way, as the driver does.
        EXPECT_GT(exact, target.size.x * target.size.y * 3 * 98 / 100) << test.source.x << "x" << test.source.y;
    }
}

TEST(Stretch, WritesOnlyTheRowsAskedForAndTwoHalvesOnTwoThreadsMakeTheWhole) {
    const glm::ivec2 sourceSize(45, 30);
    const glm::ivec2 targetSize(60, 40);
    Picture source = painted(sourceSize, {});
    const PixelLayout onto{.isTopFirst = true, .isBgra = true};
    const size_t bytes = static_cast<size_t>(targetSize.x * targetSize.y) * 4;
    std::vector<std::uint8_t> whole(bytes);
    Stretch(source.bytes, sourceSize, source.layout, whole, targetSize, onto);

    // Rows 10 to 24 from the bottom, which are 15 to 29 from the top.
    std::vector<std::uint8_t> some(bytes, 7);
    // The last row is given as an end, one past row 24. The filling of 7 shows whether any byte
    // outside the asked rows was touched.
    Stretch(source.bytes, sourceSize, source.layout, some, targetSize, onto, 10, 25);
    const size_t rowBytes = static_cast<size_t>(targetSize.x) * 4;
    for (size_t row = 0; row < static_cast<size_t>(targetSize.y); ++row) {
        const bool isAsked = row >= 15 && row < 30;
        for (size_t i = row * rowBytes; i < (row + 1) * rowBytes; ++i)
            ASSERT_EQ(some[i], isAsked ? whole[i] : 7) << row;
    }

    std::vector<std::uint8_t> halves(bytes);
    Stretcher stretcher;
    // The second round shows that a Stretcher can be used again. Clearing first keeps it from
    // passing on the bytes of the first.
    for (int time = 0; time < 2; ++time) {
        std::ranges::fill(halves, 0);
        stretcher(source.bytes, sourceSize, source.layout, halves, targetSize, onto);
        EXPECT_EQ(halves, whole);
    }
}

TEST(Stretch, AStretcherGivesEachBandOnceWholeWithAnOverlayGivenAfterItBegan) {
    const glm::ivec2 sourceSize(45, 30);
    const glm::ivec2 targetSize(60, 40);
    Picture source = painted(sourceSize, {});
    const PixelLayout onto{.isTopFirst = true, .isBgra = true};
    const size_t rowBytes = static_cast<size_t>(targetSize.x) * 4;
    const size_t bytes = rowBytes * static_cast<size_t>(targetSize.y);

    // A layer that shows in every other square of 8 pixels, its colours no more than its alpha, and clear elsewhere.
    const glm::ivec2 tiles(8, 5);
    // One flag for each square, 8 across and 5 up, which covers 64 by 40 pixels, so the last
    // column of squares is cut to 4 pixels. Adding the row number shifts the pattern by one in
    // each row: square 7 is on, and square 8, which begins the next row, is on as well.
    std::vector<std::uint8_t> shows(static_cast<size_t>(tiles.x * tiles.y));
    for (size_t i = 0; i < shows.size(); ++i)
        shows[i] = (i + i / tiles.x) % 2;
    std::vector<std::uint8_t> layer(bytes);
    std::uint32_t seed = 11;
    for (int y = 0; y < targetSize.y; ++y)
        for (int x = 0; x < targetSize.x; ++x) {
            if (!shows[static_cast<size_t>(y / 8 * tiles.x + x / 8)])
                continue;
            std::uint8_t* pixel = &layer[static_cast<size_t>(y) * rowBytes + static_cast<size_t>(x) * 4];
            seed = seed * 1664525u + 1013904223u;
            pixel[3] = static_cast<std::uint8_t>(seed >> 24);
            // The remainder keeps each colour within its alpha, as premultiplied colour must be.
            // An alpha of 0 gives a remainder by 1, so the colours are 0 too.
            for (int c = 0; c < 3; ++c)
                pixel[c] = static_cast<std::uint8_t>((seed >> (8 * c)) % (pixel[3] + 1u));
        }
    const Overlaid over{layer, {.isTopFirst = false, .isBgra = false}, shows, 8, tiles};

    std::vector<std::uint8_t> plain(bytes);
    Stretch(source.bytes, sourceSize, source.layout, plain, targetSize, onto);
    // LayOver works in place, so it gets a copy and `plain` stays as the reference for the case
    // without an overlay.
    std::vector<std::uint8_t> laid = plain;
    LayOver(over, laid, targetSize, onto);

    struct Case {
        bool isLaid;
        /// How long the other thread has the bands to itself, before the overlay is known.
        std::chrono::milliseconds alone;
    };
    // One Stretcher serves all four cases. The case without an overlay comes between cases with
    // one, so an overlay kept from an earlier round would show.
    Stretcher stretcher;
    for (const Case test : {Case{true, std::chrono::milliseconds(0)}, Case{true, std::chrono::milliseconds(20)},
                            Case{false, std::chrono::milliseconds(5)}, Case{true, std::chrono::milliseconds(5)}}) {
        const std::vector<std::uint8_t>& expected = test.isLaid ? laid : plain;
        std::vector<std::uint8_t> target(bytes, 7);
        std::vector<int> rowsGiven(static_cast<size_t>(targetSize.y));
        stretcher.Begin(source.bytes, sourceSize, source.layout, target, targetSize, onto);
        std::this_thread::sleep_for(test.alone);
        // The counts are plain ints without a lock, so this callback relies on not being run by
        // two threads at once. A failed ASSERT leaves only the callback, and the checks after
        // Finish still run.
        stretcher.Finish(test.isLaid ? &over : nullptr, [&](int firstRow, int endRow) {
            ASSERT_LT(firstRow, endRow);
            for (int row = firstRow; row < endRow; ++row) {
                ++rowsGiven[static_cast<size_t>(row)];
                // Counted from the bottom, and the target's rows run from the top.
                const size_t from = static_cast<size_t>(targetSize.y - 1 - row) * rowBytes;
                // Compared while the band is being handed over, since its rows must already be
                // final then, overlay included, and not merely by the time Finish returns.
                ASSERT_TRUE(std::equal(&target[from], &target[from] + rowBytes, &expected[from])) << row;
            }
        });
        EXPECT_EQ(target, expected) << test.alone.count();
        EXPECT_TRUE(std::ranges::all_of(rowsGiven, [](int times) { return times == 1; })) << test.alone.count();
    }
}

} // namespace
} // namespace Tarvo
