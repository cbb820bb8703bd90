#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/render/Device.h"
#include "engine/render/Stage.h"
#include "engine/scene/Engine.h"

#include <GLES3/gl3.h>

#include <chrono>

namespace Tarvo {

namespace {

GLenum glFormat(PixelFormat format) {
    return format == PixelFormat::Rgba ? GL_RGBA : GL_RED;
}

} // namespace

std::unique_ptr<Asset> Texture::LoadAsset(Assets& assets, const std::string& file) {
    auto texture = std::make_unique<Texture>(Image::Load(assets, file));
    texture->SetMipmapped(true);
    auto& waiting = The<Stage>().newTextures;
    std::erase(waiting, static_cast<Texture*>(nullptr));
    waiting.emplace_back(texture.get());
    return texture;
}

Texture::Texture(Image image) : image(std::move(image)) {}

Texture::Texture(int width, int height, PixelFormat format) : image{width, height, format} {}

void Texture::Update(const PixelRect& area, std::span<const std::uint8_t> pixels) {
    revision = NewRevision();
    const size_t rowBytes = static_cast<size_t>(area.width) * image.BytesPerPixel();
    if (std::min({area.x, area.y, area.width, area.height}) < 0 || area.x + area.width > Width() ||
        area.y + area.height > Height() || pixels.size() < rowBytes * area.height)
        throw std::invalid_argument("the area does not fit the texture or the pixels");

    Patch patch{area, {pixels.data(), pixels.data() + rowBytes * area.height}};
    if (gpu)
        uploadPatch(std::move(patch));
    else
        waitingPatches.push_back(std::move(patch));
}

void Texture::uploadPatch(Patch patch) {
    const PixelRect& area = patch.area;
    Image part{area.width, area.height, Format(), std::move(patch.pixels)};
    part.Premultiply();
    Device::BindTexture(Device::UPLOAD_UNIT, gpu.Name());
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, glFormat(Format()), GL_UNSIGNED_BYTE,
                    part.pixels.data());
    areMipmapsStale = true;
}

void Texture::uploadImage() {
    Image level{Width(), Height(), Format(), std::exchange(image.pixels, {}), image.isPremultiplied};
    // A software driver would take ten times as long to make them.
    const bool makesMipmaps =
        isMipmapped && Format() == PixelFormat::Rgba && !level.pixels.empty() && !level.isPremultiplied;
    areMipmapsStale = !makesMipmaps;
    for (int index = 0; level.width > 0; ++index) {
        Image next = makesMipmaps && std::max(level.width, level.height) > 1 ? level.Halved() : Image{};
        level.Premultiply();
        glTexImage2D(GL_TEXTURE_2D, index, Format() == PixelFormat::Rgba ? GL_RGBA8 : GL_R8, level.width, level.height,
                     0, glFormat(Format()), GL_UNSIGNED_BYTE, level.pixels.empty() ? nullptr : level.pixels.data());
        level = std::move(next);
    }
    for (Patch& patch : std::exchange(waitingPatches, {}))
        uploadPatch(std::move(patch));
}

unsigned Texture::Upload(Device& device) {
    const int wrap = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Blending two levels would double the cost of each pixel in software.
    const int filter = isMipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
    const bool needsMipmaps = isMipmapped && areMipmapsStale;
    if (gpu && wrap == wrapMode && filter == filterMode && !needsMipmaps)
        return gpu.Name();

    const bool isNew = !gpu;
    if (isNew)
        gpu = device.Create(GpuObject::Kind::Texture);
    Device::BindTexture(Device::UPLOAD_UNIT, gpu.Name());
    if (isNew) {
        const auto start = std::chrono::steady_clock::now();
        uploadImage();
        // The trace of a slow frame tells which pictures it had to upload.
        Log::Debug("{} {}x{}: uploaded in {:.1f} ms", Path().empty() ? "a texture" : Path(), Width(), Height(),
                   std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (isMipmapped && areMipmapsStale) {
        glGenerateMipmap(GL_TEXTURE_2D);
        areMipmapsStale = false;
    }
    wrapMode = wrap;
    filterMode = filter;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    return gpu.Name();
}

} // namespace Tarvo
