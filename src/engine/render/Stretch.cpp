#include "engine/render/Stretch.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace Tarvo {

namespace {

/// Where a pixel's middle falls among the texels of a picture stretched over it: the texel before it, and how far on
/// towards the next, as the shader works them out.
struct Place {
    int corner = 0;
    float along = 0;
};

Place placeOf(int pixel, int size, int sourceSize) {
    const float at =
        (static_cast<float>(pixel) + 0.5f) / static_cast<float>(size) * static_cast<float>(sourceSize) - 0.5f;
    const int corner = std::clamp(static_cast<int>(std::floor(at)), 0, std::max(sourceSize - 2, 0));
    return {corner, std::clamp(at - static_cast<float>(corner), 0.0f, 1.0f)};
}

/// Four channels at once, which the compiler keeps in one register of the processor's vector unit.
using Levels = float __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(4)));
/// Four pixels' channels, converted together.
using Pair = float __attribute__((vector_size(32)));
using Quad = float __attribute__((vector_size(64)));
using QuadInts = std::int32_t __attribute__((vector_size(64)));
using QuadBytes = std::uint8_t __attribute__((vector_size(16)));

Levels levelsOf(const std::uint8_t* texel, bool isSwapped) {
    Bytes bytes;
    std::memcpy(&bytes, texel, 4);
    if (isSwapped)
        bytes = __builtin_shufflevector(bytes, bytes, 2, 1, 0, 3);
    return __builtin_convertvector(bytes, Levels) * Levels{1, 1, 1, 0};
}

/// How much more alike the ends of one diagonal must be than those of the other, in green, for the cut to begin, and
/// how steeply it then comes in, as `screen/stretch` has them.
constexpr float CUT_SLOPE = 16.0f / 255.0f;
constexpr float CUT_START = 0.5f;
/// Added before the levels are cut to whole ones. The driver's stretch comes out a little below this exact mix at
/// many pixels, so that where a pixel falls half way between two levels, as it often does at a quarter or an eighth
/// of a texel, the driver rounds down: rounding from a little below a half agrees with it at most of them (in the
/// run at 540x960, 2% of the pixels then differ by a level, against 7% from a half).
constexpr float ROUNDING = 0.5f - 1.0f / 64;

/// One of two numbers, picked by a mask rather than by a branch, which the processor would have to guess at each
/// square that takes some of the cut.
float chosen(bool isFirst, float first, float second) {
    const std::uint32_t mask = -static_cast<std::uint32_t>(isFirst);
    return std::bit_cast<float>((std::bit_cast<std::uint32_t>(first) & mask) |
                                (std::bit_cast<std::uint32_t>(second) & ~mask));
}

} // namespace

void Stretch(std::span<const std::uint8_t> source, glm::ivec2 sourceSize, PixelLayout sourceLayout,
             std::span<std::uint8_t> target, glm::ivec2 targetSize, PixelLayout targetLayout, int firstRow,
             int endRow) {
    if (sourceSize.x < 1 || sourceSize.y < 1 || targetSize.x < 1 || targetSize.y < 1)
        return;
    std::vector<Place> columns(static_cast<size_t>(targetSize.x));
    for (int x = 0; x < targetSize.x; ++x)
        columns[static_cast<size_t>(x)] = placeOf(x, targetSize.x, sourceSize.x);

    // The target's channels, from the source's.
    const bool isSwapped = sourceLayout.isBgra != targetLayout.isBgra;
    const size_t sourceRowBytes = static_cast<size_t>(sourceSize.x) * 4;
    const size_t targetRowBytes = static_cast<size_t>(targetSize.x) * 4;
    // A picture one texel wide or high reads the same texel twice, as the clamped fetch does.
    const int right = std::min(1, sourceSize.x - 1);
    const int up = std::min(1, sourceSize.y - 1);
    const auto sourceRow = [&](int fromBottom) {
        const int row = sourceLayout.isTopFirst ? sourceSize.y - 1 - fromBottom : fromBottom;
        return source.data() + static_cast<size_t>(row) * sourceRowBytes;
    };

    // The two rows of texels that the last target row read, as levels, which the next often reads again; and for each
    // square between them, how much of the cut along a diagonal it takes, negative along the one from a to d.
    std::vector<Levels> lower(static_cast<size_t>(sourceSize.x));
    std::vector<Levels> upper(static_cast<size_t>(sourceSize.x));
    std::vector<float> cuts(static_cast<size_t>(sourceSize.x));
    std::vector<Levels> mixed(static_cast<size_t>(sourceSize.x));
    int rowsAt = -1;
    const auto readRow = [&](int fromBottom, std::vector<Levels>& levels) {
        const std::uint8_t* texel = sourceRow(fromBottom);
        for (int x = 0; x < sourceSize.x; ++x, texel += 4)
            levels[static_cast<size_t>(x)] = levelsOf(texel, isSwapped);
    };
    for (int y = std::max(firstRow, 0); y < std::min(endRow, targetSize.y); ++y) {
        const Place row = placeOf(y, targetSize.y, sourceSize.y);
        if (row.corner != rowsAt) {
            if (rowsAt >= 0 && row.corner == rowsAt + 1 && up == 1)
                std::swap(lower, upper);
            else
                readRow(row.corner, lower);
            readRow(row.corner + up, upper);
            rowsAt = row.corner;
            const std::uint8_t* a = sourceRow(row.corner) + 1;
            const std::uint8_t* c = sourceRow(row.corner + up) + 1;
            int x = 0;
#ifdef __SSE2__
            // Four squares at once while the texels after them are there to be read, with the same steps as below.
            if (right == 1) {
                const auto greens = [](const std::uint8_t* texels) {
                    const __m128i read = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels - 1));
                    return _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(read, 8), _mm_set1_epi32(0xFF)));
                };
                const __m128 sign = _mm_set1_ps(-0.0f);
                for (; x + 5 <= sourceSize.x; x += 4, a += 16, c += 16) {
                    const __m128 across = _mm_sub_ps(_mm_andnot_ps(sign, _mm_sub_ps(greens(a), greens(c + 4))),
                                                     _mm_andnot_ps(sign, _mm_sub_ps(greens(a + 4), greens(c))));
                    const __m128 strength = _mm_min_ps(
                        _mm_max_ps(_mm_sub_ps(_mm_mul_ps(_mm_andnot_ps(sign, across), _mm_set1_ps(CUT_SLOPE)),
                                              _mm_set1_ps(CUT_START)),
                                   _mm_setzero_ps()),
                        _mm_set1_ps(1.0f));
                    _mm_storeu_ps(&cuts[static_cast<size_t>(x)],
                                  _mm_or_ps(strength, _mm_and_ps(sign, _mm_cmpge_ps(across, _mm_setzero_ps()))));
                }
            }
#endif
            for (; x + right < sourceSize.x || x == 0; ++x, a += 4, c += 4) {
                const int across = std::abs(a[0] - c[right * 4]) - std::abs(a[right * 4] - c[0]);
                const float strength =
                    std::clamp(static_cast<float>(std::abs(across)) * CUT_SLOPE - CUT_START, 0.0f, 1.0f);
                cuts[static_cast<size_t>(x)] = across >= 0 ? -strength : strength;
            }
        }

        // Each column of texels mixed between the two rows first, as the filter is linear both ways.
        const float fy = row.along;
        const float gy = 1 - fy;
        for (size_t x = 0; x < mixed.size(); ++x)
            mixed[x] = lower[x] + fy * (upper[x] - lower[x]);
        const int targetRow = targetLayout.isTopFirst ? targetSize.y - 1 - y : y;
        std::uint8_t* out = target.data() + static_cast<size_t>(targetRow) * targetRowBytes;
        const auto levelAt = [&](int x) {
            const Place& column = columns[static_cast<size_t>(x)];
            const auto at = static_cast<size_t>(column.corner);
            const float fx = column.along;
            Levels level = mixed[at] + fx * (mixed[at + right] - mixed[at]);
            // The two triangles differ from the filter only by the twist of the four corners, which vanishes on the
            // square's sides.
            if (const float cut = cuts[at]; cut != 0) {
                const float gx = 1 - fx;
                const float twist = cut * chosen(cut < 0, std::min(fx * fy, gx * gy), std::min(fx * gy, fy * gx));
                level += twist * (lower[at] - lower[at + right] - upper[at] + upper[at + right]);
            }
            // Rounded to the nearest level; a mix of levels lies within them, so nothing is to be clamped.
            return level + Levels{ROUNDING, ROUNDING, ROUNDING, 255.5f};
        };
        int x = 0;
        for (; x + 4 <= targetSize.x; x += 4, out += 16) {
#ifdef __SSE2__
            // Packed by the processor's own saturating steps, which the generic conversion does not find.
            const auto whole = [](Levels levels) { return _mm_cvttps_epi32(levels); };
            const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(whole(levelAt(x)), whole(levelAt(x + 1))),
                                                   _mm_packs_epi32(whole(levelAt(x + 2)), whole(levelAt(x + 3))));
#else
            const Pair first = __builtin_shufflevector(levelAt(x), levelAt(x + 1), 0, 1, 2, 3, 4, 5, 6, 7);
            const Pair second = __builtin_shufflevector(levelAt(x + 2), levelAt(x + 3), 0, 1, 2, 3, 4, 5, 6, 7);
            const Quad levels =
                __builtin_shufflevector(first, second, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
            const QuadBytes bytes = __builtin_convertvector(__builtin_convertvector(levels, QuadInts), QuadBytes);
#endif
            std::memcpy(out, &bytes, 16);
        }
        for (; x < targetSize.x; ++x, out += 4) {
            const Bytes bytes = __builtin_convertvector(levelAt(x), Bytes);
            std::memcpy(out, &bytes, 4);
        }
    }
}

void Stretcher::operator()(std::span<const std::uint8_t> source, glm::ivec2 sourceSize, PixelLayout sourceLayout,
                           std::span<std::uint8_t> target, glm::ivec2 targetSize, PixelLayout targetLayout) {
    if (!thread.joinable())
        thread = std::jthread([this](const std::stop_token& stop) { serve(stop); });
    const int half = targetSize.y / 2;
    {
        const std::scoped_lock guard(lock);
        work = [=] { Stretch(source, sourceSize, sourceLayout, target, targetSize, targetLayout, half); };
    }
    changed.notify_all();
    Stretch(source, sourceSize, sourceLayout, target, targetSize, targetLayout, 0, half);
    std::unique_lock guard(lock);
    changed.wait(guard, [this] { return !work; });
}

void Stretcher::serve(const std::stop_token& stop) {
    std::unique_lock guard(lock);
    while (changed.wait(guard, stop, [this] { return static_cast<bool>(work); })) {
        guard.unlock();
        work();
        guard.lock();
        work = nullptr;
        changed.notify_all();
    }
}

} // namespace Tarvo
