/*
 * Holds a picture in main memory until a device first asks for it, then moves it to an OpenGL
 * texture and lets the pixels go. Update copies its pixels into patches, which wait in a queue
 * before the first Upload and go straight to the driver after it. noteOpacity records which parts
 * are opaque as pixels pass through, so that IsOpaque and FlatColor can answer without reading
 * anything back from the driver. The flag areMipmapsStale links the two sides: whatever writes to
 * the largest copy sets it, and Upload rebuilds the smaller copies when it finds it set.
 */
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
    // Must be set before the first Upload, because uploadImage looks at it to choose whether to
    // build the smaller copies or to note opacity.
    texture->SetMipmapped(true);
    auto& waiting = The<Stage>().newTextures;
    // Drops the entries that compare equal to null, so that they do not pile up as more files are
    // loaded. The list gets only a pointer; the caller owns the texture.
    std::erase(waiting, static_cast<Texture*>(nullptr));
    waiting.emplace_back(texture.get());
    return texture;
}

Texture::Texture(Image image) : image(std::move(image)) {}

Texture::Texture(int width, int height, PixelFormat format) : image{width, height, format} {}

void Texture::Update(const PixelRect& area, std::span<const std::uint8_t> pixels) {
    revision = NewRevision();
    const size_t rowBytes = static_cast<size_t>(area.width) * image.BytesPerPixel();
    // Negative values are turned away first, so the sums and the byte count after them work on
    // sizes that make sense. An Rgba area of 4 by 2 needs 16 bytes a row and 32 in all; a longer
    // span is accepted.
    if (std::min({area.x, area.y, area.width, area.height}) < 0 || area.x + area.width > Width() ||
        area.y + area.height > Height() || pixels.size() < rowBytes * area.height)
        throw std::invalid_argument("the area does not fit the texture or the pixels");

    noteOpacity(area, pixels);
    // A copy, because the span belongs to the caller and the patch may wait until the first
    // Upload.
    Patch patch{area, {pixels.data(), pixels.data() + rowBytes * area.height}};
    if (gpu)
        uploadPatch(std::move(patch));
    else
        waitingPatches.push_back(std::move(patch));
}

// Needs `gpu` to exist already. It takes the patch by value so that the pixels can be moved on and
// premultiplied in place.
void Texture::uploadPatch(Patch patch) {
    const PixelRect& area = patch.area;
    Image part{area.width, area.height, Format(), std::move(patch.pixels)};
    part.Premultiply();
    Device::BindTexture(Device::UPLOAD_UNIT, gpu.Name());
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, glFormat(Format()), GL_UNSIGNED_BYTE,
                    part.pixels.data());
    // Only level 0 was written, so the smaller copies still show the old pixels until Upload makes
    // them again.
    areMipmapsStale = true;
}

// Runs once, from Upload, which has already bound the new texture.
void Texture::uploadImage() {
    // The overlay's pictures have no smaller copies, and only it asks.
    if (!isMipmapped && !image.pixels.empty())
        noteOpacity({0, 0, Width(), Height()}, image.pixels);
    // Takes the pixels out of the member but leaves its size and format, which Width, Height and
    // Format still read.
    Image level{Width(), Height(), Format(), std::exchange(image.pixels, {}), image.isPremultiplied};
    level.Premultiply();
    // The smaller copies are made here rather than by the driver, which with no graphics card generates code for that
    // the first time it meets each kind of picture, by its format and whether its sides are powers of two, and took
    // 80 to 140 ms over a small picture that way.
    const bool makesLevels = isMipmapped && !level.pixels.empty();
    // Without pixels there is nothing to reduce: level 0 is only allocated, and the flag leaves
    // the smaller copies to Upload.
    areMipmapsStale = isMipmapped && !makesLevels;
    // With mipmaps, OpenGL wants every level down to 1 by 1 before it will sample the texture: for
    // 8 by 4 these are 8 by 4, 4 by 2, 2 by 1 and 1 by 1. Otherwise the loop ends after level 0.
    for (int index = 0;; ++index) {
        glTexImage2D(GL_TEXTURE_2D, index, Format() == PixelFormat::Rgba ? GL_RGBA8 : GL_R8, level.width, level.height,
                     0, glFormat(Format()), GL_UNSIGNED_BYTE, level.pixels.empty() ? nullptr : level.pixels.data());
        if (!makesLevels || (level.width == 1 && level.height == 1))
            break;
        level = level.Reduced();
    }
    // In the order they came, so that of two overlapping updates the later one wins. Each patch
    // marks the smaller copies as stale again.
    for (Patch& patch : std::exchange(waitingPatches, {}))
        uploadPatch(std::move(patch));
}

void Texture::MarkDrawn() {
    revision = NewRevision();
    // With no squares, reach returns nothing, so IsOpaque says false and FlatColor gives no
    // colour.
    opaqueSquares.clear();
    // What the driver drew is only in its largest copy.
    areMipmapsStale = true;
}

void Texture::noteOpacity(const PixelRect& area, std::span<const std::uint8_t> pixels) {
    if (Format() != PixelFormat::Rgba)
        return;
    constexpr int SIDE = OPAQUE_SQUARE;
    // Rounded up, so a width of 100 gives 107 / 8 = 13 columns, the last only 4 pixels wide.
    const int columns = (Width() + SIDE - 1) / SIDE;
    opaqueSquares.resize(static_cast<size_t>(columns) * ((Height() + SIDE - 1) / SIDE));
    // Squares that the area covers only in part are no longer known; the last ones of a row or column end with it.
    const int fromX = (area.x + SIDE - 1) / SIDE;
    const int fromY = (area.y + SIDE - 1) / SIDE;
    // The end is exclusive. In a picture 100 wide, an area from x = 4 to 92 wholly covers squares
    // 1 to 10: (4 + 7) / 8 = 1 and 92 / 8 = 11. If it reached 100 it would end at 13, as the
    // narrow last square is then covered too.
    const int toX = area.x + area.width == Width() ? columns : (area.x + area.width) / SIDE;
    const int toY = area.y + area.height == Height() ? static_cast<int>(opaqueSquares.size()) / columns
                                                     : (area.y + area.height) / SIDE;
    // Clears every square the area touches, also those covered in part, before the loop at the end
    // sets the ones that proved opaque.
    for (int y = area.y / SIDE; y * SIDE < area.y + area.height; ++y)
        for (int x = area.x / SIDE; x * SIDE < area.x + area.width; ++x)
            opaqueSquares[static_cast<size_t>(y) * columns + x] = 0;
    const auto meets = [&](const Speck& speck) {
        return speck.area.x < area.x + area.width && area.x < speck.area.x + speck.area.width &&
               speck.area.y < area.y + area.height && area.y < speck.area.y + speck.area.height;
    };
    // A speck goes even if only a corner of it was overwritten, since it vouches for its whole
    // area. Areas that merely share an edge do not meet.
    std::erase_if(opaqueSpecks, meets);
    if (area.width < SIDE && area.height < SIDE) {
        bool isOpaque = true;
        bool isFlat = true;
        // Stops at the first pixel that is not opaque. Flatness is judged against the first pixel,
        // all four bytes.
        for (size_t pixel = 0; isOpaque && pixel + 3 < pixels.size(); pixel += 4) {
            isOpaque = pixels[pixel + 3] == 255;
            isFlat = isFlat && std::equal(pixels.begin() + pixel, pixels.begin() + pixel + 4, pixels.begin());
        }
        if (isOpaque && !pixels.empty())
            opaqueSpecks.push_back(
                {area, isFlat ? std::optional<Rgba>({pixels[0], pixels[1], pixels[2], 255}) : std::nullopt});
        return;
    }
    for (int y = fromY; y < toY; ++y) {
        for (int x = fromX; x < toX; ++x) {
            bool isOpaque = true;
            for (int row = y * SIDE; isOpaque && row < std::min((y + 1) * SIDE, Height()); ++row) {
                // Counted from the area's own corner, not the picture's: for an area at x = 4,
                // square 1 begins 8 - 4 = 4 pixels into the row, at byte 16.
                const size_t start = (static_cast<size_t>(row - area.y) * area.width + (x * SIDE - area.x)) * 4;
                const int count = std::min(SIDE, Width() - x * SIDE);
                for (int pixel = 0; isOpaque && pixel < count; ++pixel)
                    isOpaque = pixels[start + static_cast<size_t>(pixel) * 4 + 3] == 255;
            }
            opaqueSquares[static_cast<size_t>(y) * columns + x] = isOpaque ? 1 : 0;
        }
    }
}

std::optional<Texture::Reach> Texture::reach(Vec2 least, Vec2 most) const {
    // Repeating would let a read at one edge reach pixels at the opposite one, which a single
    // range cannot express.
    if (opaqueSquares.empty() || repeats || least.x < 0 || least.y < 0 || most.x > 1 || most.y > 1)
        return std::nullopt;
    // Those whose middles are within a pixel. The edge is drawn out.
    const auto pixelAt = [](float uv, int size, int next) {
        return Clamp(static_cast<int>(std::floor(uv * static_cast<float>(size) - 0.5f)) + next, 0, size - 1);
    };
    // A linear read mixes the pixels on both sides of the point, so the near end rounds down and
    // the far end takes the next one. At 0.5 of 8 pixels, 4 - 0.5 floors to 3, which gives pixels
    // 3 and 4; at 0 the -1 is clamped to 0.
    return Reach{{pixelAt(least.x, Width(), 0), pixelAt(least.y, Height(), 0)},
                 {pixelAt(most.x, Width(), 1), pixelAt(most.y, Height(), 1)}};
}

bool Texture::IsOpaque(Vec2 least, Vec2 most) const {
    const std::optional<Reach> pixels = reach(least, most);
    if (!pixels)
        return false;
    // One speck has to hold the whole reach; specks are not joined with each other or with
    // squares.
    if (std::ranges::any_of(opaqueSpecks, [&](const Speck& speck) { return speck.Holds(*pixels); }))
        return true;
    const glm::ivec2 from = pixels->from;
    const glm::ivec2 to = pixels->to;
    constexpr int SIDE = OPAQUE_SQUARE;
    const int columns = (Width() + SIDE - 1) / SIDE;
    const int rows = static_cast<int>(opaqueSquares.size()) / columns;
    const int fromX = from.x / SIDE;
    const int toX = to.x / SIDE;
    const int fromY = from.y / SIDE;
    const int toY = std::min(to.y / SIDE, rows - 1);
    // One unknown square is enough to say no. Pixels 6 to 9 touch squares 0 and 1, and both must
    // be marked.
    for (int y = fromY; y <= toY; ++y)
        for (int x = fromX; x <= toX; ++x)
            if (!opaqueSquares[static_cast<size_t>(y) * columns + x])
                return false;
    return true;
}

std::optional<Rgba> Texture::FlatColor(Vec2 least, Vec2 most) const {
    const std::optional<Reach> pixels = reach(least, most);
    if (!pixels)
        return std::nullopt;
    // Specks do not overlap, because noteOpacity drops those a new area meets, so the first match
    // is the only one. It may still have no colour, when its pixels differ.
    const auto speck = std::ranges::find_if(opaqueSpecks, [&](const Speck& speck) { return speck.Holds(*pixels); });
    return speck == opaqueSpecks.end() ? std::nullopt : speck->color;
}

unsigned Texture::Upload(Device& device) {
    const int wrap = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Blending two levels would double the cost of each pixel in software.
    const int filter = isMipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
    const bool needsMipmaps = isMipmapped && areMipmapsStale;
    // Pixels need no check here: once the texture exists, Update sends them itself. What can lag
    // behind is the sampling modes and the smaller copies.
    if (gpu && wrap == wrapMode && filter == filterMode && !needsMipmaps)
        return gpu.Name();

    const bool isNew = !gpu;
    if (isNew)
        gpu = device.Create(GpuObject::Kind::Texture);
    Device::BindTexture(Device::UPLOAD_UNIT, gpu.Name());
    const auto start = std::chrono::steady_clock::now();
    if (isNew)
        uploadImage();
    // Only where the driver holds pixels that uploadImage did not make the smaller copies of: updates, and what it
    // drew.
    const bool makesMipmaps = isMipmapped && areMipmapsStale;
    // Asked afresh rather than taken from needsMipmaps, because uploadImage may have built the
    // levels, or a waiting patch may have made them stale again.
    if (makesMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        areMipmapsStale = false;
    }
    // The trace of a slow frame tells which pictures it had to upload, their smaller copies made.
    if (isNew || makesMipmaps)
        Log::Debug("{} {}x{}: {} in {:.1f} ms", Path().empty() ? "a texture" : Path(), Width(), Height(),
                   isNew ? "uploaded" : "mipmapped",
                   std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    wrapMode = wrap;
    filterMode = filter;
    // These settings stay with the texture object, so they are sent only when the early return
    // above was not taken. Enlarging keeps OpenGL's default, which is linear.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    return gpu.Name();
}

} // namespace Tarvo
