#include "engine/render/Image.h"

#include "engine/assets/Assets.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <fstream>

namespace Tarvo {

namespace {

/// A damaged header must not make us ask for gigabytes.
constexpr int MAX_SIDE = 8192;

} // namespace

Image Image::Blank(int width, int height, PixelFormat format) {
    Image image{width, height, format};
    image.pixels.resize(static_cast<size_t>(width) * height * image.BytesPerPixel());
    return image;
}

Image Image::DecodePng(std::string_view bytes, std::string_view file) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    Image image;
    if (stbi_info_from_memory(data, size, &image.width, &image.height, nullptr) &&
        std::max(image.width, image.height) > MAX_SIDE)
        throw ContentError(fmt::format("{}: the picture is more than {} pixels across", file, MAX_SIDE));

    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(data, size, &image.width, &image.height, nullptr, 4), &stbi_image_free);
    if (!pixels)
        throw ContentError(fmt::format("{}: the picture is damaged", file));
    image.pixels.assign(pixels.get(), pixels.get() + static_cast<size_t>(image.width) * image.height * 4);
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

Rgba Image::At(int x, int y) const {
    const size_t at = (static_cast<size_t>(y) * width + x) * BytesPerPixel();
    if (format == PixelFormat::Coverage)
        return {.a = pixels.at(at)};
    return {pixels.at(at), pixels[at + 1], pixels[at + 2], pixels[at + 3]};
}

} // namespace Tarvo
