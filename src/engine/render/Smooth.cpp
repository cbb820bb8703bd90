#include "engine/render/Smooth.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace Tarvo {

namespace {

using Floats = float __attribute__((vector_size(32)));
using Ints = std::int32_t __attribute__((vector_size(32)));
/// A pixel's four bytes as one word, the first channel in its lowest byte.
using Words = std::uint32_t __attribute__((vector_size(32)));
static_assert(std::endian::native == std::endian::little);

/// Below this difference between the brightest and the darkest neighbour, nothing is smoothed; as `screen/smooth`.
constexpr float FAINTEST_EDGE = 0.03f;
constexpr float FAINTEST_SHARE = 0.0625f;
constexpr float LEVEL = 1.0f / 255.0f;

#if defined(__has_feature)
#define TARVO_SMOOTH_SANITIZED                                                                                         \
    (__has_feature(thread_sanitizer) || __has_feature(address_sanitizer) || __has_feature(memory_sanitizer))
#else
#define TARVO_SMOOTH_SANITIZED 0
#endif

#if defined(__x86_64__) && defined(__ELF__) && __has_attribute(target_clones) && !TARVO_SMOOTH_SANITIZED
/// Built for the wider vector unit where the processor has it, with the same arithmetic and so the same bytes.
#define SMOOTH_WIDER_WHERE_IT_CAN __attribute__((target_clones("avx2", "default")))
#else
#define SMOOTH_WIDER_WHERE_IT_CAN
#endif

/// One pixel, the way eight are smoothed below, step for step, so that both give the same bytes.
std::uint32_t smoothPixel(const std::uint8_t* middle, const std::uint8_t* up, const std::uint8_t* down,
                          const std::uint8_t* left, const std::uint8_t* right, float redWeight, float blueWeight,
                          bool swaps) {
    const float weights[3] = {redWeight * LEVEL, 0.587f * LEVEL, blueWeight * LEVEL};
    const auto brightness = [&](const std::uint8_t* pixel) {
        return weights[0] * static_cast<float>(pixel[0]) + weights[1] * static_cast<float>(pixel[1]) +
               weights[2] * static_cast<float>(pixel[2]);
    };
    const float m = brightness(middle);
    const float u = brightness(up);
    const float d = brightness(down);
    const float l = brightness(left);
    const float r = brightness(right);
    const float least = std::min(m, std::min(std::min(u, d), std::min(l, r)));
    const float most = std::max(m, std::max(std::max(u, d), std::max(l, r)));
    const float threshold = std::max(FAINTEST_EDGE, most * FAINTEST_SHARE);
    float strength = std::min(std::max((most - least - threshold) / threshold, 0.0f), 1.0f);
    strength = strength * strength * (3.0f - 2.0f * strength);
    const float upDown = u + d - 2.0f * m;
    const float leftRight = l + r - 2.0f * m;
    const bool runsAcross = (upDown < 0 ? -upDown : upDown) >= (leftRight < 0 ? -leftRight : leftRight);
    std::uint32_t out = 0;
    for (int channel = 0; channel < 4; ++channel) {
        const float own = static_cast<float>(middle[channel]) * LEVEL;
        const float side =
            static_cast<float>(runsAcross ? left[channel] + right[channel] : up[channel] + down[channel]);
        const float along = 0.5f * own + 0.25f * (side * LEVEL);
        const float value = own * (1.0f - strength) + along * strength;
        const float clamped = std::min(std::max(value, 0.0f), 1.0f);
        const int place = swaps && channel != 1 && channel != 3 ? 2 - channel : channel;
        out |= static_cast<std::uint32_t>(static_cast<std::int32_t>(clamped * 255.0f + 0.5f)) << (8 * place);
    }
    return out;
}

SMOOTH_WIDER_WHERE_IT_CAN void smoothRow(const std::uint8_t* middle, const std::uint8_t* up, const std::uint8_t* down,
                                         std::uint8_t* out, int pixels, float redWeight, float blueWeight, bool swaps) {
    const Floats red = Floats{} + redWeight * LEVEL;
    const Floats green = Floats{} + 0.587f * LEVEL;
    const Floats blue = Floats{} + blueWeight * LEVEL;
    for (int at = 0; at + 8 <= pixels; at += 8) {
        // Each pixel as one word, whose bytes are its channels in order: a channel is a shift and a mask away, where
        // gathering every fourth byte takes shuffles across the halves of the vector.
        Words rows[5];
        std::memcpy(&rows[0], middle + at * 4, 32);
        std::memcpy(&rows[1], up + at * 4, 32);
        std::memcpy(&rows[2], down + at * 4, 32);
        std::memcpy(&rows[3], middle + at * 4 - 4, 32);
        std::memcpy(&rows[4], middle + at * 4 + 4, 32);
        Floats channels[5][4];
        for (int row = 0; row < 5; ++row)
            for (int index = 0; index < 3; ++index)
                channels[row][index] =
                    __builtin_convertvector(__builtin_bit_cast(Ints, (rows[row] >> (8 * index)) & 0xFFu), Floats);
        Floats light[5];
        for (int row = 0; row < 5; ++row)
            light[row] = red * channels[row][0] + green * channels[row][1] + blue * channels[row][2];
        const Floats m = light[0], u = light[1], d = light[2], l = light[3], r = light[4];
        const Floats least = __builtin_elementwise_min(
            m, __builtin_elementwise_min(__builtin_elementwise_min(u, d), __builtin_elementwise_min(l, r)));
        const Floats most = __builtin_elementwise_max(
            m, __builtin_elementwise_max(__builtin_elementwise_max(u, d), __builtin_elementwise_max(l, r)));
        const Floats threshold = __builtin_elementwise_max(Floats{} + FAINTEST_EDGE, most * FAINTEST_SHARE);
        Floats strength = __builtin_elementwise_min(
            __builtin_elementwise_max((most - least - threshold) / threshold, Floats{}), Floats{} + 1.0f);
        strength = strength * strength * (3.0f - 2.0f * strength);
        // Where no edge is sharp enough, each channel comes out as it went in: c / 255 * 255 rounds back to c.
        if (!__builtin_reduce_or(strength > Floats{})) {
            const Words pixelsIn = rows[0];
            const Words pixelsOut =
                swaps ? (pixelsIn & 0xFF00FF00u) | ((pixelsIn & 0xFFu) << 16) | ((pixelsIn >> 16) & 0xFFu) : pixelsIn;
            std::memcpy(out + at * 4, &pixelsOut, 32);
            continue;
        }
        // Alpha, which the brightness does not read.
        for (int row = 0; row < 5; ++row)
            channels[row][3] = __builtin_convertvector(__builtin_bit_cast(Ints, rows[row] >> 24), Floats);
        const Floats upDown = u + d - 2.0f * m;
        const Floats leftRight = l + r - 2.0f * m;
        const Ints runsAcross = __builtin_elementwise_abs(upDown) >= __builtin_elementwise_abs(leftRight);
        Words bytes[4];
        for (int index = 0; index < 4; ++index) {
            const Floats own = channels[0][index] * LEVEL;
            const Floats side =
                runsAcross ? channels[3][index] + channels[4][index] : channels[1][index] + channels[2][index];
            const Floats along = 0.5f * own + 0.25f * (side * LEVEL);
            const Floats value = own * (1.0f - strength) + along * strength;
            const Floats clamped =
                __builtin_elementwise_min(__builtin_elementwise_max(value, Floats{}), Floats{} + 1.0f);
            // From 0 to 255, so a byte of its own once shifted into place.
            bytes[index] = __builtin_bit_cast(Words, __builtin_convertvector(clamped * 255.0f + 0.5f, Ints));
        }
        if (swaps)
            std::swap(bytes[0], bytes[2]);
        const Words pixelsOut = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (bytes[3] << 24);
        std::memcpy(out + at * 4, &pixelsOut, 32);
    }
}

} // namespace

void Smooth(std::span<const std::uint8_t> source, glm::ivec2 size, bool isBgra, const PixelRect& area,
            std::span<std::uint8_t> target, bool swapsRedAndBlue) {
    const float redWeight = isBgra ? 0.114f : 0.299f;
    const float blueWeight = isBgra ? 0.299f : 0.114f;
    constexpr std::uint8_t NONE[4] = {0, 0, 0, 0};
    const int left = std::max(area.x, 0);
    const int right = std::min(area.x + area.width, size.x);
    const auto at = [&](int x, int y) {
        return x < 0 || y < 0 || x >= size.x || y >= size.y ? NONE
                                                            : source.data() + (static_cast<size_t>(y) * size.x + x) * 4;
    };
    for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, size.y); ++y) {
        std::uint8_t* row = target.data() + static_cast<size_t>(y) * size.x * 4;
        // The pixels whose neighbours all lie within the picture go eight at a time.
        int vectorFrom = left;
        int vectorTo = left;
        if (y > 0 && y < size.y - 1) {
            vectorFrom = std::max(left, 1);
            const int innerTo = std::min(right, size.x - 1);
            vectorTo = vectorFrom + std::max(innerTo - vectorFrom, 0) / 8 * 8;
            if (vectorTo > vectorFrom) {
                smoothRow(at(vectorFrom, y), at(vectorFrom, y + 1), at(vectorFrom, y - 1), row + vectorFrom * 4,
                          vectorTo - vectorFrom, redWeight, blueWeight, swapsRedAndBlue);
                // What is left short of eight, as beside the picture's sides, goes as the last eight again: each
                // pixel comes out the same however often it is smoothed.
                if (vectorTo < innerTo) {
                    smoothRow(at(innerTo - 8, y), at(innerTo - 8, y + 1), at(innerTo - 8, y - 1),
                              row + (innerTo - 8) * 4, 8, redWeight, blueWeight, swapsRedAndBlue);
                    vectorTo = innerTo;
                }
            }
        }
        // The rest one at a time: those before the run of eights and those after it.
        const auto oneByOne = [&](int from, int to) {
            for (int x = from; x < to; ++x) {
                const std::uint32_t pixel = smoothPixel(at(x, y), at(x, y + 1), at(x, y - 1), at(x - 1, y),
                                                        at(x + 1, y), redWeight, blueWeight, swapsRedAndBlue);
                std::memcpy(row + x * 4, &pixel, 4);
            }
        };
        oneByOne(left, vectorTo > vectorFrom ? vectorFrom : right);
        if (vectorTo > vectorFrom)
            oneByOne(vectorTo, right);
    }
}

} // namespace Tarvo
