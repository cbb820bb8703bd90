#include "engine/render/Image.h"

#include "engine/assets/Assets.h"

#include <png.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <thread>
#include <vector>

namespace Tarvo {

namespace {

/// A damaged header must not make us ask for gigabytes.
constexpr unsigned MAX_SIDE = 8192;

/// A pixel's four channels, which the compiler keeps in one register of the processor's vector unit.
using Levels = float __attribute__((vector_size(16)));

/// In pixels of the scaled picture: below, a thread would cost more than it spares.
constexpr size_t MIN_PIXELS_SHARED = 256 * 256;
/// With the one that scales, which is itself one of the picture threads, so that a screen's two pictures at once
/// keep to eight.
constexpr size_t SCALING_THREADS = 4;

} // namespace

Image Image::Blank(int width, int height, PixelFormat format) {
    Image image{width, height, format};
    image.pixels.resize(static_cast<size_t>(width) * height * image.BytesPerPixel());
    return image;
}

Image Image::DecodePng(std::string_view bytes, std::string_view file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> cleanUp(&png, png_image_free);
    const auto require = [&](int succeeded) {
        if (!succeeded)
            throw ContentError(fmt::format("{}: the picture is damaged", file));
    };
    require(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()));
    if (std::max(png.width, png.height) > MAX_SIDE)
        throw ContentError(fmt::format("{}: the picture is more than {} pixels across", file, MAX_SIDE));

    Image image = Blank(static_cast<int>(png.width), static_cast<int>(png.height));
    png.format = PNG_FORMAT_RGBA;
    require(png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr));
    return image;
}

Image Image::Load(const Assets& assets, std::string_view file) {
    return DecodePng(assets.ReadFile(file), file);
}

void Image::SavePng(const std::filesystem::path& file) const {
    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* target, void* data, int size) {
        static_cast<std::ofstream*>(target)->write(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(write, &stream, width, height, BytesPerPixel(), pixels.data(), 0) || !stream.flush())
        throw std::runtime_error("cannot write the picture " + file.string());
}

void Image::Premultiply() {
    if (format != PixelFormat::Rgba || std::exchange(isPremultiplied, true))
        return;
    for (size_t at = 0; at < pixels.size(); at += 4)
        if (const unsigned alpha = pixels[at + 3]; alpha != 255)
            for (size_t channel = at; channel < at + 3; ++channel)
                pixels[channel] = static_cast<std::uint8_t>((pixels[channel] * alpha + 127) / 255);
}

Image Image::Scaled(float fraction) const {
    if (fraction <= 0.5f)
        return Halved().Scaled(fraction * 2);
    // Less a little, so that a rounding error in the fraction does not add a pixel.
    const auto side = [&](int full) { return std::max(1, static_cast<int>(std::ceil(full * fraction - 0.001f))); };
    const int scaledWidth = side(width);
    const int scaledHeight = side(height);
    if (fraction >= 1 || (scaledWidth == width && scaledHeight == height))
        return *this;
    // Each pixel averages four bilinear samples spread over its footprint, which is at most two pixels across, with
    // colours counted by their alpha as in Halved. The samples' places and weights along each side are the same for
    // every row and every column, so they are worked out once.
    Image scaled = Blank(scaledWidth, scaledHeight);
    struct Tap {
        size_t low = 0;
        size_t high = 0;
        float weight = 0;
    };
    const auto tapsAlong = [](int scaledSize, int size) {
        const float step = static_cast<float>(size) / static_cast<float>(scaledSize);
        std::vector<std::array<Tap, 2>> taps(static_cast<size_t>(scaledSize));
        for (int i = 0; i < scaledSize; ++i) {
            const float center = (static_cast<float>(i) + 0.5f) * step;
            for (int side = 0; side < 2; ++side) {
                const float place =
                    std::clamp(center + (side ? 0.25f : -0.25f) * step - 0.5f, 0.0f, static_cast<float>(size - 1));
                const int low = static_cast<int>(place);
                taps[static_cast<size_t>(i)][static_cast<size_t>(side)] = {
                    static_cast<size_t>(low), static_cast<size_t>(std::min(low + 1, size - 1)),
                    place - static_cast<float>(low)};
            }
        }
        return taps;
    };
    const std::vector<std::array<Tap, 2>> columns = tapsAlong(scaledWidth, width);
    const std::vector<std::array<Tap, 2>> rows = tapsAlong(scaledHeight, height);
    const size_t rowBytes = size_t{4} * width;
    const auto scaleRows = [&](size_t from, size_t to) {
        std::uint8_t* target = &scaled.pixels[from * 4 * static_cast<size_t>(scaledWidth)];
        for (size_t rowIndex = from; rowIndex < to; ++rowIndex) {
            const std::array<Tap, 2>& row = rows[rowIndex];
            for (const std::array<Tap, 2>& column : columns) {
                Levels sum{};
                // Left and right above, then left and right below; each sample's four texels in the same order.
                for (const Tap& y : row) {
                    const std::uint8_t* lower = &pixels[y.low * rowBytes];
                    const std::uint8_t* upper = &pixels[y.high * rowBytes];
                    for (const Tap& x : column) {
                        const std::uint8_t* corners[] = {lower + x.low * 4, lower + x.high * 4, upper + x.low * 4,
                                                         upper + x.high * 4};
                        const float shares[] = {(1 - x.weight) * (1 - y.weight), x.weight * (1 - y.weight),
                                                (1 - x.weight) * y.weight, x.weight * y.weight};
                        Levels sample{};
                        for (int corner = 0; corner < 4; ++corner) {
                            const std::uint8_t* source = corners[corner];
                            // The colour times its alpha, and the alpha itself, all four at once.
                            const Levels texel{static_cast<float>(source[0]), static_cast<float>(source[1]),
                                               static_cast<float>(source[2]), 1.0f};
                            sample += texel * (static_cast<float>(source[3]) * shares[corner]);
                        }
                        sum += sample;
                    }
                }
                for (int channel = 0; channel < 3 && sum[3] > 0; ++channel)
                    target[channel] = static_cast<std::uint8_t>(std::min(255.0f, sum[channel] / sum[3] + 0.5f));
                target[3] = static_cast<std::uint8_t>(std::min(255.0f, sum[3] / 4 + 0.5f));
                target += 4;
            }
        }
    };
    // A large picture's rows are shared among threads, each pixel worked as by one: on one, scaling was most of the
    // time that the launch's first frame waited for the loading screen's painting.
    const size_t rowCount = rows.size();
    const size_t parts =
        static_cast<size_t>(scaledWidth) * rowCount < MIN_PIXELS_SHARED ? 1 : std::min(rowCount, SCALING_THREADS);
    {
        std::vector<std::jthread> helpers;
        for (size_t part = 1; part < parts; ++part)
            helpers.emplace_back(scaleRows, rowCount * part / parts, rowCount * (part + 1) / parts);
        scaleRows(0, rowCount / parts);
    }
    return scaled;
}

Image Image::Halved() const {
    Image half = Blank(std::max(width / 2, 1), std::max(height / 2, 1));
    const size_t right = width > 1 ? 4 : 0;
    const size_t below = height > 1 ? size_t{4} * width : 0;
    std::uint8_t* target = half.pixels.data();
    for (size_t y = 0; y < static_cast<size_t>(half.height); ++y) {
        for (size_t x = 0; x < static_cast<size_t>(half.width); ++x, target += 4) {
            glm::uvec4 sum(0);
            for (const size_t corner : {size_t{0}, right, below, below + right}) {
                const std::uint8_t* source = &pixels[2 * (y * below + x * right) + corner];
                sum += glm::uvec4(source[0], source[1], source[2], 1) * unsigned{source[3]};
            }
            for (int channel = 0; channel < 3 && sum.a > 0; ++channel)
                target[channel] = static_cast<std::uint8_t>((sum[channel] + sum.a / 2) / sum.a);
            target[3] = static_cast<std::uint8_t>((sum.a + 2) / 4);
        }
    }
    return half;
}

namespace {

/// Of one side of an image reduced to `reduced` pixels from `whole`: the pixels of the whole that each reduced one
/// covers, from `first`, and how much of each. Counted in units of which each pixel of the whole holds `reduced`, so
/// that the weights are whole numbers and add up to `whole`.
struct Cover {
    int first = 0;
    int count = 0;
    std::array<unsigned, 3> weights{};
};

std::vector<Cover> coversAlong(int whole, int reduced) {
    std::vector<Cover> covers(static_cast<size_t>(reduced));
    for (int pixel = 0; pixel < reduced; ++pixel) {
        const int from = pixel * whole;
        const int to = from + whole;
        Cover& cover = covers[static_cast<size_t>(pixel)];
        cover.first = from / reduced;
        for (int source = cover.first; source * reduced < to; ++source)
            cover.weights.at(static_cast<size_t>(cover.count++)) =
                static_cast<unsigned>(std::min(to, (source + 1) * reduced) - std::max(from, source * reduced));
    }
    return covers;
}

} // namespace

Image Image::Reduced() const {
    const size_t channels = static_cast<size_t>(BytesPerPixel());
    Image reduced = Blank(std::max(width / 2, 1), std::max(height / 2, 1), format);
    reduced.isPremultiplied = isPremultiplied;
    const size_t rowBytes = channels * width;
    std::uint8_t* target = reduced.pixels.data();
    if (width % 2 == 0 && height % 2 == 0) {
        // Most textures: each pixel of four.
        for (size_t y = 0; y < static_cast<size_t>(reduced.height); ++y) {
            const std::uint8_t* above = &pixels[2 * y * rowBytes];
            const std::uint8_t* below = above + rowBytes;
            for (size_t x = 0; x < static_cast<size_t>(reduced.width);
                 ++x, above += 2 * channels, below += 2 * channels)
                for (size_t channel = 0; channel < channels; ++channel, ++target)
                    *target = static_cast<std::uint8_t>(
                        (above[channel] + above[channel + channels] + below[channel] + below[channel + channels] + 2) /
                        4);
        }
        return reduced;
    }
    // Across each row first, then down.
    const std::vector<Cover> columns = coversAlong(width, reduced.width);
    const std::vector<Cover> rows = coversAlong(height, reduced.height);
    const size_t acrossBytes = channels * reduced.width;
    std::vector<std::uint32_t> across(acrossBytes * height);
    for (size_t y = 0; y < static_cast<size_t>(height); ++y)
        for (size_t x = 0; x < static_cast<size_t>(reduced.width); ++x) {
            const Cover& cover = columns[x];
            for (size_t channel = 0; channel < channels; ++channel) {
                std::uint32_t sum = 0;
                for (int tap = 0; tap < cover.count; ++tap)
                    sum += cover.weights[static_cast<size_t>(tap)] *
                           pixels[y * rowBytes + (static_cast<size_t>(cover.first + tap)) * channels + channel];
                across[y * acrossBytes + x * channels + channel] = sum;
            }
        }
    const std::uint64_t total = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    for (size_t y = 0; y < static_cast<size_t>(reduced.height); ++y) {
        const Cover& cover = rows[y];
        for (size_t at = 0; at < acrossBytes; ++at, ++target) {
            std::uint64_t sum = 0;
            for (int tap = 0; tap < cover.count; ++tap)
                sum += static_cast<std::uint64_t>(cover.weights[static_cast<size_t>(tap)]) *
                       across[(static_cast<size_t>(cover.first + tap)) * acrossBytes + at];
            *target = static_cast<std::uint8_t>((sum + total / 2) / total);
        }
    }
    return reduced;
}

Rgba Image::At(int x, int y) const {
    const size_t at = (static_cast<size_t>(y) * width + x) * BytesPerPixel();
    if (format == PixelFormat::Coverage)
        return {.a = pixels.at(at)};
    return {pixels.at(at), pixels[at + 1], pixels[at + 2], pixels[at + 3]};
}

} // namespace Tarvo
