#include "engine/render/Stretch.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

namespace Tarvo {

namespace {

/// Where a pixel's middle falls among the texels of a picture stretched over it, as the shader works it out: the
/// texel before it, and how far on towards the next and how far from it, in 65536ths (all of it as one less). Worked
/// exactly, so that at 4:3 the pixels fall at exact eighths, where the mix is exact too.
struct Place {
    int corner = 0;
    std::uint16_t along = 0;
    std::uint16_t rest = 0;
};

Place placeOf(int pixel, int size, int sourceSize) {
    // The middle at (2 pixel + 1) sourceSize / 2 size - 1/2 texels.
    const std::int64_t over = 2 * static_cast<std::int64_t>(size);
    const std::int64_t at = (2 * static_cast<std::int64_t>(pixel) + 1) * sourceSize - size;
    const std::int64_t floor = at >= 0 ? at / over : -((-at + over - 1) / over);
    const int corner = std::clamp(static_cast<int>(floor), 0, std::max(sourceSize - 2, 0));
    const std::int64_t on = std::clamp<std::int64_t>(at - corner * over, 0, over);
    const auto share = [&](std::int64_t part) {
        return static_cast<std::uint16_t>(std::min<std::int64_t>((part * 65536 + over / 2) / over, UINT16_MAX));
    };
    return {corner, share(on), share(over - on)};
}

/// The arithmetic is in whole numbers, sixteen bits a channel, four texels or pixels at once, so that the processor's
/// vector unit takes twice as many channels as in floats and the same steps give the same bytes on every processor.
/// Levels are kept in 128ths, and a pixel's shares of its texels in 65536ths.
using Lanes = std::int16_t __attribute__((vector_size(32)));
using UnsignedLanes = std::uint16_t __attribute__((vector_size(32)));
using WideLanes = std::int32_t __attribute__((vector_size(64)));
using UnsignedWideLanes = std::uint32_t __attribute__((vector_size(64)));
using ByteLanes = std::uint8_t __attribute__((vector_size(16)));
/// Two texels' channels: one of them and the next.
using PairLanes = std::int16_t __attribute__((vector_size(16)));
/// The cut's two twists of four squares.
using DoubleLanes = std::int16_t __attribute__((vector_size(64)));

constexpr int LEVEL_BITS = 7;
constexpr std::int16_t MOST_SIGNED = INT16_MAX;

/// How much more alike the ends of one diagonal must be than those of the other, in green, for the cut to begin, and
/// how steeply it then comes in, as `screen/stretch` has them.
constexpr float CUT_SLOPE = 16.0f / 255.0f;
constexpr float CUT_START = 0.5f;
/// Added, in 128ths, before the levels are cut to whole ones. The driver's stretch comes out a little below the exact
/// mix at many pixels, so that where a pixel falls half way between two levels, as it often does at a quarter or an
/// eighth of a texel, the driver rounds down: rounding from a little below a half agrees with it at most of them (in
/// the run at 540x960, 2% of the pixels then differ by a level, against 7% from a half).
constexpr std::uint16_t ROUNDING = (1 << (LEVEL_BITS - 1)) - 2;

#if defined(__has_feature)
#define TARVO_SANITIZED                                                                                                \
    (__has_feature(thread_sanitizer) || __has_feature(address_sanitizer) || __has_feature(memory_sanitizer))
#else
#define TARVO_SANITIZED 0
#endif

#if defined(__x86_64__) && defined(__ELF__) && __has_attribute(target_clones) && !TARVO_SANITIZED
/// Each step of the stretch is built for the wider vector unit where the processor has it (half the instructions of
/// the plainest build), for the narrower one with the steps on sixteen bits that the plainest lacks (a seventh fewer),
/// and for any other, with the same arithmetic and so the same bytes.
/// Not in a build with a sanitizer: the loader picks a version while it loads the program, before the sanitizer's
/// runtime is ready, and the sanitizer's checks in the picking code then crash it at start.
#define WIDER_WHERE_IT_CAN __attribute__((target_clones("avx2", "sse4.1", "default")))
#else
#define WIDER_WHERE_IT_CAN
#endif

// Not functions, which would pass vectors between the steps' versions for different vector units, which pass them
// differently.
/// Each lane's share, by a share in 65536ths, rounded down: the high half of the product, one step of the vector unit.
#define SHARE_OF(levels, share)                                                                                        \
    __builtin_convertvector((__builtin_convertvector((levels), UnsignedWideLanes) *                                    \
                             __builtin_convertvector((share), UnsignedWideLanes)) >>                                   \
                                16,                                                                                    \
                            UnsignedLanes)
/// From one to the next by a share: the one's share taken off rather than the one's rest of it, which a share in
/// 65536ths cannot be when it is all, so that a pixel on a texel is the texel's.
#define MIXED(one, next, share) ((one) - SHARE_OF((one), (share)) + SHARE_OF((next), (share)))
/// The same of lanes that may be negative.
#define SIGNED_SHARE_OF(levels, share)                                                                                 \
    __builtin_convertvector(                                                                                           \
        (__builtin_convertvector((levels), WideLanes) * __builtin_convertvector((share), WideLanes)) >> 16, Lanes)

/// Of four places in a row of `stride` lanes each, the first four lanes and the next four of each, gathered as the
/// first four places' and the next four's: a texel's channels and the next texel's, or the two twists of a square.
template <typename Levels, ptrdiff_t stride>
[[gnu::always_inline]] inline std::array<Levels, 2> pairsAt(const std::int16_t* row, const std::int32_t* corners) {
    std::array<PairLanes, 4> pairs;
    for (size_t i = 0; i < 4; ++i)
        std::memcpy(&pairs[i], row + static_cast<ptrdiff_t>(corners[i]) * stride, sizeof(PairLanes));
    const Lanes first =
        __builtin_shufflevector(pairs[0], pairs[1], 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const Lanes second =
        __builtin_shufflevector(pairs[2], pairs[3], 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    return {static_cast<Levels>(
                __builtin_shufflevector(first, second, 0, 1, 2, 3, 8, 9, 10, 11, 16, 17, 18, 19, 24, 25, 26, 27)),
            static_cast<Levels>(
                __builtin_shufflevector(first, second, 4, 5, 6, 7, 12, 13, 14, 15, 20, 21, 22, 23, 28, 29, 30, 31))};
}

/// What a call to Stretch works out once: for each pixel of a row, in groups of four, the texel before it and how far
/// on, as weights for each of its channels.
struct Columns {
    std::vector<std::int32_t> corners;
    std::vector<UnsignedLanes> alongs;
    std::vector<UnsignedLanes> rests;
};

/// A row of texels as levels, four channels, four texels at a time to the end of the last group; texels past the
/// row's end repeat its last, as the clamped fetch reads it.
WIDER_WHERE_IT_CAN void readRow(const std::uint8_t* texels, int width, bool isSwapped, std::span<std::int16_t> levels) {
    for (int x = 0; static_cast<size_t>(x) * 4 < levels.size(); x += 4) {
        ByteLanes bytes;
        if (x + 4 <= width)
            std::memcpy(&bytes, texels + static_cast<size_t>(x) * 4, 16);
        else
            for (int i = 0; i < 4; ++i)
                std::memcpy(reinterpret_cast<std::uint8_t*>(&bytes) + i * 4,
                            texels + static_cast<size_t>(std::min(x + i, width - 1)) * 4, 4);
        if (isSwapped)
            bytes = __builtin_shufflevector(bytes, bytes, 2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
        bytes |= ByteLanes{0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
        const Lanes lanes = __builtin_convertvector(bytes, Lanes);
        std::memcpy(&levels[static_cast<size_t>(x) * 4], &lanes, sizeof lanes);
    }
}

/// For each square between two rows of texels, the twist of its corners that the cut along a diagonal adds to a pixel
/// by that pixel's weight, in 64ths of a level: four channels for the cut from a to d and four for the other, one of
/// them nothing; and then for each pixel of the target's row, its square's.
WIDER_WHERE_IT_CAN void cutSquares(std::span<const std::int16_t> lower, std::span<const std::int16_t> upper,
                                   std::span<std::int16_t> squares, const Columns& columns, std::span<Lanes> alongAd,
                                   std::span<Lanes> alongBc) {
    for (size_t at = 0; at + 16 < lower.size(); at += 16) {
        Lanes a, b, c, d;
        std::memcpy(&a, &lower[at], sizeof a);
        std::memcpy(&b, &lower[at + 4], sizeof b);
        std::memcpy(&c, &upper[at], sizeof c);
        std::memcpy(&d, &upper[at + 4], sizeof d);
        const Lanes ad = a - d;
        const Lanes bc = b - c;
        const Lanes across = (ad < 0 ? -ad : ad) - (bc < 0 ? -bc : bc);
        // Judged by green alone.
        const Lanes green = __builtin_shufflevector(across, across, 1, 1, 1, 1, 5, 5, 5, 5, 9, 9, 9, 9, 13, 13, 13, 13);
        // How much of the cut the square takes, in 32768ths: none below a difference of 8 levels of green, all of it
        // from 24.
        const UnsignedLanes steep =
            __builtin_elementwise_min(static_cast<UnsignedLanes>(green < 0 ? -green : green), UnsignedLanes{} + 24) *
            static_cast<std::uint16_t>(CUT_SLOPE * 32768);
        const auto start = static_cast<std::uint16_t>(CUT_START * 32768);
        const Lanes cut = static_cast<Lanes>(__builtin_elementwise_min(
            steep - __builtin_elementwise_min(steep, UnsignedLanes{} + start), UnsignedLanes{} + MOST_SIGNED));
        // Most squares take none.
        if (__builtin_reduce_or(cut) == 0) {
            std::memset(&squares[at * 2], 0, sizeof(DoubleLanes));
            continue;
        }
        // In 64ths of a level, by half the strength and then twice.
        const Lanes twist = (a - b - c + d) << (LEVEL_BITS - 1);
        const Lanes ofAd = SIGNED_SHARE_OF(twist, green >= 0 ? -cut : Lanes{});
        const Lanes ofBc = SIGNED_SHARE_OF(twist, green < 0 ? cut : Lanes{});
        const DoubleLanes both = __builtin_shufflevector(
            __builtin_elementwise_add_sat(ofAd, ofAd), __builtin_elementwise_add_sat(ofBc, ofBc), 0, 1, 2, 3, 16, 17,
            18, 19, 4, 5, 6, 7, 20, 21, 22, 23, 8, 9, 10, 11, 24, 25, 26, 27, 12, 13, 14, 15, 28, 29, 30, 31);
        std::memcpy(&squares[at * 2], &both, sizeof both);
    }
    const std::int32_t* corners = columns.corners.data();
    for (size_t group = 0, groups = alongAd.size(); group < groups; ++group) {
        const auto [ofAd, ofBc] = pairsAt<Lanes, 8>(squares.data(), corners + group * 4);
        alongAd[group] = ofAd;
        alongBc[group] = ofBc;
    }
}

/// A row of texels stretched along the target's row, in 128ths of a level.
WIDER_WHERE_IT_CAN void stretchAlong(std::span<const std::int16_t> levels, const Columns& columns,
                                     std::span<UnsignedLanes> stretched) {
    const std::int32_t* corners = columns.corners.data();
    const UnsignedLanes* alongs = columns.alongs.data();
    for (size_t group = 0, groups = stretched.size(); group < groups; ++group) {
        const auto [first, next] = pairsAt<UnsignedLanes, 4>(levels.data(), corners + group * 4);
        stretched[group] = MIXED(first << LEVEL_BITS, next << LEVEL_BITS, alongs[group]);
    }
}

/// For each pixel of a row, by how much it takes the twist of its square for the cut along either diagonal: twice the
/// lesser share of the two corners on the cut's side of the pixel, at most half.
WIDER_WHERE_IT_CAN void twistWeights(const Columns& columns, std::uint16_t along, std::uint16_t rest,
                                     std::span<Lanes> ofAd, std::span<Lanes> ofBc) {
    const UnsignedLanes fy = UnsignedLanes{} + along;
    const UnsignedLanes gy = UnsignedLanes{} + rest;
    for (size_t group = 0; group < columns.alongs.size(); ++group) {
        const UnsignedLanes fx = columns.alongs[group];
        const UnsignedLanes gx = columns.rests[group];
        const UnsignedLanes twiceAd = __builtin_elementwise_min(SHARE_OF(fx, fy), SHARE_OF(gx, gy)) << 1;
        const UnsignedLanes twiceBc = __builtin_elementwise_min(SHARE_OF(fx, gy), SHARE_OF(gx, fy)) << 1;
        // Half, at a square's middle, held as a weight for lanes that may be negative but for the last step.
        ofAd[group] = static_cast<Lanes>(__builtin_elementwise_min(twiceAd, UnsignedLanes{} + MOST_SIGNED));
        ofBc[group] = static_cast<Lanes>(__builtin_elementwise_min(twiceBc, UnsignedLanes{} + MOST_SIGNED));
    }
}

/// A row of the target from the two rows stretched along it, mixed between them, and the twists of the squares.
WIDER_WHERE_IT_CAN void stretchRow(std::span<const UnsignedLanes> lower, std::span<const UnsignedLanes> upper,
                                   const UnsignedLanes& along, std::span<const Lanes> alongAd,
                                   std::span<const Lanes> alongBc, std::span<const Lanes> weightAd,
                                   std::span<const Lanes> weightBc, std::uint8_t* out, int width) {
    for (size_t group = 0; group < lower.size(); ++group, out += 16) {
        // The two triangles differ from the filter only by the twist of the four corners, which vanishes on the
        // square's sides.
        // The row's share read each time, as the compiler would otherwise widen it once before the loop and then
        // multiply in twice as many steps.
        const UnsignedLanes level = MIXED(lower[group], upper[group], along) +
                                    static_cast<UnsignedLanes>(SIGNED_SHARE_OF(alongAd[group], weightAd[group]) +
                                                               SIGNED_SHARE_OF(alongBc[group], weightBc[group]));
        // Rounded to the nearest level; a mix of levels lies within them, so nothing is to be clamped.
        const ByteLanes bytes = __builtin_convertvector((level + ROUNDING) >> LEVEL_BITS, ByteLanes);
        if (const int pixels = width - static_cast<int>(group) * 4; pixels >= 4)
            std::memcpy(out, &bytes, sizeof bytes);
        else
            std::memcpy(out, &bytes, static_cast<size_t>(pixels) * 4);
    }
}

/// The twists' weights for the rows last met of a picture, which at a ratio such as 4:3 keep coming back.
struct TwistWeights {
    std::uint16_t along = 0;
    /// The row's share of the upper row, in every lane.
    UnsignedLanes alongs{};
    bool isMade = false;
    std::vector<Lanes> ofAd;
    std::vector<Lanes> ofBc;
};

/// What depends on the sizes alone, kept from one call to the next on each thread, as the same picture is stretched
/// onto the same screen frame after frame.
struct Prepared {
    glm::ivec2 sourceSize{-1};
    glm::ivec2 targetSize{-1};
    Columns columns;
    std::array<TwistWeights, 8> weights;
    size_t nextWeights = 0;
};

void stretchRows(std::span<const std::uint8_t> source, glm::ivec2 sourceSize, PixelLayout sourceLayout,
                 std::span<std::uint8_t> target, glm::ivec2 targetSize, PixelLayout targetLayout, int firstRow,
                 int endRow, Prepared& prepared) {
    const Columns& columns = prepared.columns;
    // The target's channels, from the source's.
    const bool isSwapped = sourceLayout.isBgra != targetLayout.isBgra;
    const size_t sourceRowBytes = static_cast<size_t>(sourceSize.x) * 4;
    const size_t targetRowBytes = static_cast<size_t>(targetSize.x) * 4;
    // A picture one texel high reads the same row twice, as the clamped fetch does.
    const int up = std::min(1, sourceSize.y - 1);
    const auto sourceRow = [&](int fromBottom) {
        const int row = sourceLayout.isTopFirst ? sourceSize.y - 1 - fromBottom : fromBottom;
        return source.data() + static_cast<size_t>(row) * sourceRowBytes;
    };

    // The two rows of texels that the last target row read, which the next often reads again, in groups of four
    // texels with a group more after the last texel, and stretched along the target's row; the squares' twists
    // between them, and the twist of each pixel's square.
    const size_t rowLanes = static_cast<size_t>((sourceSize.x + 3) / 4 + 1) * 16;
    const size_t groups = columns.alongs.size();
    struct Row {
        std::vector<std::int16_t> levels;
        std::vector<UnsignedLanes> stretched;
    };
    Row lower{std::vector<std::int16_t>(rowLanes), std::vector<UnsignedLanes>(groups)};
    Row upper = lower;
    const auto read = [&](int fromBottom, Row& row) {
        readRow(sourceRow(fromBottom), sourceSize.x, isSwapped, row.levels);
        stretchAlong(row.levels, columns, row.stretched);
    };
    std::vector<std::int16_t> squares(rowLanes * 2);
    std::vector<Lanes> alongAd(groups);
    std::vector<Lanes> alongBc(groups);
    std::array<TwistWeights, 8>& weights = prepared.weights;
    size_t& nextWeights = prepared.nextWeights;
    int rowsAt = -1;
    for (int y = std::max(firstRow, 0); y < std::min(endRow, targetSize.y); ++y) {
        const Place row = placeOf(y, targetSize.y, sourceSize.y);
        if (row.corner != rowsAt) {
            if (rowsAt >= 0 && row.corner == rowsAt + 1 && up == 1)
                std::swap(lower, upper);
            else
                read(row.corner, lower);
            read(row.corner + up, upper);
            rowsAt = row.corner;
            cutSquares(lower.levels, upper.levels, squares, columns, alongAd, alongBc);
        }
        const std::uint16_t along = row.along;
        const std::uint16_t rest = row.rest;
        auto made = std::ranges::find_if(weights, [&](const TwistWeights& w) { return w.isMade && w.along == along; });
        if (made == weights.end()) {
            made = weights.begin() + static_cast<ptrdiff_t>(nextWeights++ % weights.size());
            made->along = along;
            made->alongs = UnsignedLanes{} + along;
            made->isMade = true;
            made->ofAd.resize(groups);
            made->ofBc.resize(groups);
            twistWeights(columns, along, rest, made->ofAd, made->ofBc);
        }
        const int targetRow = targetLayout.isTopFirst ? targetSize.y - 1 - y : y;
        stretchRow(lower.stretched, upper.stretched, made->alongs, alongAd, alongBc, made->ofAd, made->ofBc,
                   target.data() + static_cast<size_t>(targetRow) * targetRowBytes, targetSize.x);
    }
}

} // namespace

void Stretch(std::span<const std::uint8_t> source, glm::ivec2 sourceSize, PixelLayout sourceLayout,
             std::span<std::uint8_t> target, glm::ivec2 targetSize, PixelLayout targetLayout, int firstRow,
             int endRow) {
    if (sourceSize.x < 1 || sourceSize.y < 1 || targetSize.x < 1 || targetSize.y < 1)
        return;
    thread_local Prepared prepared;
    if (prepared.sourceSize != sourceSize || prepared.targetSize != targetSize) {
        prepared = {.sourceSize = sourceSize, .targetSize = targetSize};
        Columns& columns = prepared.columns;
        const int groups = (targetSize.x + 3) / 4;
        columns.corners.resize(static_cast<size_t>(groups) * 4);
        columns.alongs.resize(static_cast<size_t>(groups));
        columns.rests.resize(static_cast<size_t>(groups));
        for (int x = 0; x < groups * 4; ++x) {
            const Place column = placeOf(std::min(x, targetSize.x - 1), targetSize.x, sourceSize.x);
            const auto group = static_cast<size_t>(x / 4);
            columns.corners[static_cast<size_t>(x)] = column.corner;
            for (int channel = 0; channel < 4; ++channel) {
                columns.alongs[group][x % 4 * 4 + channel] = column.along;
                columns.rests[group][x % 4 * 4 + channel] = column.rest;
            }
        }
    }
    stretchRows(source, sourceSize, sourceLayout, target, targetSize, targetLayout, firstRow, endRow, prepared);
}

namespace {

/// Four pixels of the layer laid over four of the picture, each channel as the blender of a screen of bytes leaves it.
WIDER_WHERE_IT_CAN void layPixels(const std::uint8_t* laid, std::uint8_t* under, int pixels, bool isSwapped) {
    // Copies of a known size are single moves; only the last pixels of a row may be fewer than four.
    const auto copy = [](void* to, const void* from, int count) {
        if (count == 4)
            std::memcpy(to, from, 16);
        else
            std::memcpy(to, from, static_cast<size_t>(count) * 4);
    };
    for (int at = 0; at < pixels; at += 4) {
        const int count = std::min(4, pixels - at);
        ByteLanes own{};
        copy(&own, laid + static_cast<size_t>(at) * 4, count);
        // Most of the pixels of a square that shows are clear, or opaque.
        if (__builtin_reduce_or(own) == 0)
            continue;
        if (isSwapped)
            own = __builtin_shufflevector(own, own, 2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
        ByteLanes below{};
        copy(&below, under + static_cast<size_t>(at) * 4, count);
        const ByteLanes alpha =
            __builtin_shufflevector(own, own, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
        // The nearest level to below * (255 - alpha) / 255, exactly.
        const UnsignedLanes product = __builtin_convertvector(below, UnsignedLanes) *
                                          __builtin_convertvector(static_cast<ByteLanes>(255 - alpha), UnsignedLanes) +
                                      128;
        const ByteLanes kept = __builtin_convertvector((product + (product >> 8)) >> 8, ByteLanes);
        const ByteLanes out = __builtin_elementwise_add_sat(own, kept);
        copy(under + static_cast<size_t>(at) * 4, &out, count);
    }
}

} // namespace

void LayOver(const Overlaid& layer, std::span<std::uint8_t> target, glm::ivec2 targetSize, PixelLayout targetLayout,
             int firstRow, int endRow) {
    const size_t rowBytes = static_cast<size_t>(targetSize.x) * 4;
    if (layer.tile < 1 || layer.pixels.size() < rowBytes * static_cast<size_t>(targetSize.y) ||
        target.size() < rowBytes * static_cast<size_t>(targetSize.y) ||
        layer.shows.size() < static_cast<size_t>(layer.tiles.x) * static_cast<size_t>(layer.tiles.y))
        return;
    const bool isSwapped = layer.layout.isBgra != targetLayout.isBgra;
    for (int y = std::max(firstRow, 0); y < std::min(endRow, targetSize.y); ++y) {
        const int tileRow = y / layer.tile;
        if (tileRow >= layer.tiles.y)
            break;
        const std::uint8_t* shows = layer.shows.data() + static_cast<size_t>(tileRow) * layer.tiles.x;
        const std::uint8_t* from =
            layer.pixels.data() + static_cast<size_t>(layer.layout.isTopFirst ? targetSize.y - 1 - y : y) * rowBytes;
        std::uint8_t* to =
            target.data() + static_cast<size_t>(targetLayout.isTopFirst ? targetSize.y - 1 - y : y) * rowBytes;
        // Runs of squares that show, laid at once.
        for (int column = 0; column < layer.tiles.x; ++column) {
            if (!shows[column])
                continue;
            int end = column + 1;
            while (end < layer.tiles.x && shows[end])
                ++end;
            const int x = column * layer.tile;
            const int pixels = std::min(end * layer.tile, targetSize.x) - x;
            layPixels(from + static_cast<size_t>(x) * 4, to + static_cast<size_t>(x) * 4, pixels, isSwapped);
            column = end;
        }
    }
}

namespace {

/// A band of rows is stretched with two rows of texels read more than the rows before it would have: a few bands keep
/// that small and still let the bands stretched first be put in place while the last are stretched.
constexpr int BANDS = 12;

} // namespace

int Stretcher::rowOf(int band) const {
    return static_cast<int>(static_cast<std::int64_t>(job.targetSize.y) * band / std::ssize(bands));
}

void Stretcher::stretch(int band) const {
    Stretch(job.source, job.sourceSize, job.sourceLayout, job.target, job.targetSize, job.targetLayout, rowOf(band),
            rowOf(band + 1));
}

void Stretcher::lay(int band) const {
    if (over)
        LayOver(*over, job.target, job.targetSize, job.targetLayout, rowOf(band), rowOf(band + 1));
}

void Stretcher::Begin(std::span<const std::uint8_t> source, glm::ivec2 sourceSize, PixelLayout sourceLayout,
                      std::span<std::uint8_t> target, glm::ivec2 targetSize, PixelLayout targetLayout) {
    if (!thread.joinable())
        thread = std::jthread([this](const std::stop_token& stop) { serve(stop); });
    {
        const std::scoped_lock guard(lock);
        job = {source, sourceSize, sourceLayout, target, targetSize, targetLayout};
        isBusy = true;
        isOverlayKnown = false;
        over.reset();
        bands.assign(static_cast<size_t>(std::clamp(targetSize.y, 1, BANDS)), Band::LEFT);
        nextBand = 0;
    }
    changed.notify_all();
}

void Stretcher::Finish(const Overlaid* laid, const std::function<void(int firstRow, int endRow)>& whole) {
    std::unique_lock guard(lock);
    if (!isBusy)
        return;
    isOverlayKnown = true;
    over = laid ? std::optional(*laid) : std::nullopt;
    const auto findBand = [&](Band state) { return std::ranges::find(bands, state); };
    for (;;) {
        // What the other thread stretched before the overlay was known is laid here; what is whole is given first,
        // so that the last band stretched is all that is left to give at the end.
        if (const auto stretched = findBand(Band::STRETCHED); stretched != bands.end()) {
            *stretched = Band::LAYING;
            const auto band = static_cast<int>(stretched - bands.begin());
            guard.unlock();
            lay(band);
            guard.lock();
            bands[static_cast<size_t>(band)] = Band::WHOLE;
        } else if (const auto done = findBand(Band::WHOLE); done != bands.end()) {
            *done = Band::GIVEN;
            const auto band = static_cast<int>(done - bands.begin());
            guard.unlock();
            if (whole)
                whole(rowOf(band), rowOf(band + 1));
            guard.lock();
        } else if (nextBand < std::ssize(bands)) {
            const int band = nextBand++;
            bands[static_cast<size_t>(band)] = Band::STRETCHING;
            guard.unlock();
            stretch(band);
            lay(band);
            guard.lock();
            bands[static_cast<size_t>(band)] = Band::WHOLE;
        } else if (std::ranges::all_of(bands, [](Band state) { return state == Band::GIVEN; })) {
            break;
        } else {
            changed.wait(guard);
        }
    }
    isBusy = false;
}

void Stretcher::operator()(std::span<const std::uint8_t> source, glm::ivec2 sourceSize, PixelLayout sourceLayout,
                           std::span<std::uint8_t> target, glm::ivec2 targetSize, PixelLayout targetLayout,
                           const Overlaid* laid) {
    Begin(source, sourceSize, sourceLayout, target, targetSize, targetLayout);
    Finish(laid);
}

void Stretcher::serve(const std::stop_token& stop) {
    std::unique_lock guard(lock);
    while (changed.wait(guard, stop, [this] { return isBusy && nextBand < std::ssize(bands); })) {
        const int band = nextBand++;
        bands[static_cast<size_t>(band)] = Band::STRETCHING;
        guard.unlock();
        stretch(band);
        guard.lock();
        if (isOverlayKnown) {
            bands[static_cast<size_t>(band)] = Band::LAYING;
            guard.unlock();
            lay(band);
            guard.lock();
            bands[static_cast<size_t>(band)] = Band::WHOLE;
        } else {
            bands[static_cast<size_t>(band)] = Band::STRETCHED;
        }
        changed.notify_all();
    }
}

} // namespace Tarvo
