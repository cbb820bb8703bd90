#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace Tarvo {

class Assets;

/// A colour in four bytes, as images and vertices hold it: sRGB with straight alpha.
struct Rgba {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Rgba From(const Color& color) {
        const auto byte = [](float value) {
            return static_cast<std::uint8_t>(value > 0 ? Clamp01(value) * 255 + 0.5f : 0);
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Rgba&) const = default;
};

/// Whole pixels. Whoever takes one says which corner x and y count from.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

enum class PixelFormat {
    /// Four bytes: sRGB with straight alpha.
    Rgba,
    /// One byte: how much of the pixel a shape covers.
    Coverage,
};

/// A picture in main memory: tightly packed rows, from the top.
struct Image {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba;
    std::vector<std::uint8_t> pixels;
    /// Its colours are multiplied by its alpha, as textures hold them. Only Premultiply sets it.
    bool isPremultiplied = false;

    /// All zeroes.
    static Image Blank(int width, int height, PixelFormat format = PixelFormat::Rgba);
    /// Always gives PixelFormat::Rgba. Throws a ContentError that names `file`, as does Load.
    static Image DecodePng(std::string_view bytes, std::string_view file);
    /// `file` has its extension.
    static Image Load(const Assets& assets, std::string_view file);
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    /// Of an RGBA image that is not premultiplied yet. Filtering straight alpha would bleed the colour of clear pixels
    /// into the edges.
    void Premultiply();
    /// Of an RGBA image that is not premultiplied, at `fraction` of its size (at most 1), rounded up: halved while that
    /// is a half or less, and then filtered down to the rest.
    Image Scaled(float fraction) const;
    /// Of an RGBA image that is not premultiplied, rounded down. Colours count by their alpha, so that those of empty
    /// pixels do not darken edges.
    Image Halved() const;
    /// The next of a texture's smaller copies: half as large each way, rounded down and at least 1, each pixel the
    /// mean of what it covers of this one; along an odd side they cover equal lengths and share the pixels between
    /// them. Every channel counts alike, so an RGBA image is premultiplied first; coverage has its one.
    Image Reduced() const;

    int BytesPerPixel() const { return format == PixelFormat::Rgba ? 4 : 1; }
    /// From the top left.
    Rgba At(int x, int y) const;
};

} // namespace Tarvo
