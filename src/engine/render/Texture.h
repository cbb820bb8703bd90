#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/GpuObject.h"
#include "engine/render/Image.h"
#include "engine/render/Revision.h"

#include <optional>
#include <span>

namespace Tarvo {

class Assets;
class Device;

/// A picture for shaders, filtered linearly. Coordinate (0, 0) is its top left corner and (1, 1) its bottom right.
/// It needs no graphics context: its pixels wait in main memory until it is first drawn, and then leave it.
class Texture final : public Asset {
public:
    static constexpr std::string_view EXTENSION = ".png";
    static std::unique_ptr<Asset> LoadAsset(Assets& assets, const std::string& file);

    /// A texture made at run time belongs to whoever holds it, or to Assets::Adopt.
    explicit Texture(Image image);
    /// To be drawn into or filled by Update. What has not been written yet is undefined.
    Texture(int width, int height, PixelFormat format = PixelFormat::Rgba);

    int Width() const { return image.width; }
    int Height() const { return image.height; }
    PixelFormat Format() const { return image.format; }

    /// Replaces an area, counted from the top left, with tightly packed rows in the texture's format.
    void Update(const PixelRect& area, std::span<const std::uint8_t> pixels);
    void Update(int x, int y, const Image& part) { Update({x, y, part.width, part.height}, part.pixels); }

    /// Beyond 0..1 the picture repeats, or else its edge is drawn out, which is the default.
    void SetRepeats(bool value) { repeats = value; }
    /// Keeps smaller copies for when it is drawn far below its size. On for files, off for textures made at run time.
    void SetMipmapped(bool value) { isMipmapped = value; }

    /// The driver's texture, brought up to date.
    unsigned Upload(Device& device);
    /// Changes with the pixels: at each update, and whenever it has been drawn into.
    std::uint64_t Revision() const { return revision; }
    void MarkDrawn();
    /// Whether every pixel that linear filtering reads between these coordinates is known to be opaque: from its image
    /// once uploaded, unless it has smaller copies, and from updates, by squares of OPAQUE_SQUARE; never when it
    /// repeats or has been drawn into.
    bool IsOpaque(Vec2 least, Vec2 most) const;
    /// The one colour of every pixel that linear filtering reads between these coordinates, if it is known: only of
    /// small updates of one opaque colour, such as a white pixel that is stretched, and as IsOpaque knows them.
    std::optional<Rgba> FlatColor(Vec2 least, Vec2 most) const;

    static constexpr int OPAQUE_SQUARE = 8;

private:
    /// The pixels that a filtered read between these coordinates may reach, from the top left, inclusive.
    struct Reach {
        glm::ivec2 from;
        glm::ivec2 to;
    };

    struct Patch {
        PixelRect area;
        std::vector<std::uint8_t> pixels;
    };

    void uploadImage();
    void uploadPatch(Patch patch);
    /// Learns which squares of the area are wholly opaque, from its pixels.
    void noteOpacity(const PixelRect& area, std::span<const std::uint8_t> pixels);
    /// None when nothing is known of its pixels there.
    std::optional<Reach> reach(Vec2 least, Vec2 most) const;

    /// Has no pixels once they are uploaded, nor if it was made without any.
    Image image;
    /// Updates from before the first upload.
    std::vector<Patch> waitingPatches;
    GpuObject gpu;
    bool repeats = false;
    bool isMipmapped = false;
    bool areMipmapsStale = true;
    /// What the driver was last told.
    int wrapMode = 0;
    int filterMode = 0;
    std::uint64_t revision = NewRevision();
    /// A square of OPAQUE_SQUARE pixels a byte, by rows from the top left: 1 where all of them are opaque.
    std::vector<std::uint8_t> opaqueSquares;
    /// Updates too small to fill a square that were wholly opaque, such as a white pixel that is stretched.
    struct Speck {
        PixelRect area;
        /// When all of its pixels are one.
        std::optional<Rgba> color;
        bool Holds(const Reach& pixels) const {
            return area.x <= pixels.from.x && pixels.to.x < area.x + area.width && area.y <= pixels.from.y &&
                   pixels.to.y < area.y + area.height;
        }
    };
    std::vector<Speck> opaqueSpecks;
};

} // namespace Tarvo
