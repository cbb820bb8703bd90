#include "engine/render/Image.h"

#include "engine/assets/Assets.h"

#include <png.h>
#include <stb_image_write.h>

#include <fstream>

namespace Tarvo {

namespace {

/// A damaged header must not make us ask for gigabytes.
constexpr unsigned MAX_SIDE = 8192;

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
    // colours counted by their alpha as in Halved.
    Image scaled = Blank(scaledWidth, scaledHeight);
    const glm::vec2 step(static_cast<float>(width) / scaledWidth, static_cast<float>(height) / scaledHeight);
    const auto sample = [&](glm::vec2 at) {
        const glm::vec2 place = glm::clamp(at - 0.5f, glm::vec2(0), glm::vec2(width - 1, height - 1));
        const glm::ivec2 low(place);
        const glm::ivec2 high = glm::min(low + 1, glm::ivec2(width - 1, height - 1));
        const glm::vec2 weight = place - glm::vec2(low);
        glm::vec4 sum(0);
        for (const auto& [x, y, share] :
             {std::tuple(low.x, low.y, (1 - weight.x) * (1 - weight.y)),
              std::tuple(high.x, low.y, weight.x * (1 - weight.y)),
              std::tuple(low.x, high.y, (1 - weight.x) * weight.y), std::tuple(high.x, high.y, weight.x * weight.y)}) {
            const std::uint8_t* source = &pixels[(static_cast<size_t>(y) * width + x) * 4];
            const float alpha = source[3] * share;
            sum += glm::vec4(source[0] * alpha, source[1] * alpha, source[2] * alpha, alpha);
        }
        return sum;
    };
    std::uint8_t* target = scaled.pixels.data();
    for (int y = 0; y < scaledHeight; ++y) {
        for (int x = 0; x < scaledWidth; ++x, target += 4) {
            const glm::vec2 center = (glm::vec2(x, y) + 0.5f) * step;
            glm::vec4 sum(0);
            for (const glm::vec2& offset : {glm::vec2(-0.25f, -0.25f), glm::vec2(0.25f, -0.25f),
                                            glm::vec2(-0.25f, 0.25f), glm::vec2(0.25f, 0.25f)})
                sum += sample(center + offset * step);
            for (int channel = 0; channel < 3 && sum.a > 0; ++channel)
                target[channel] = static_cast<std::uint8_t>(std::min(255.0f, sum[channel] / sum.a + 0.5f));
            target[3] = static_cast<std::uint8_t>(std::min(255.0f, sum.a / 4 + 0.5f));
        }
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

Rgba Image::At(int x, int y) const {
    const size_t at = (static_cast<size_t>(y) * width + x) * BytesPerPixel();
    if (format == PixelFormat::Coverage)
        return {.a = pixels.at(at)};
    return {pixels.at(at), pixels[at + 1], pixels[at + 2], pixels[at + 3]};
}

} // namespace Tarvo
