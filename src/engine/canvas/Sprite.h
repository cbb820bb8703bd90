#pragma once

#include "engine/assets/Asset.h"
#include "engine/canvas/UiGeometry.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tarvo {

class Assets;
class Texture;

/// A rectangle of a sprite by its corners, in fractions of it from its bottom left. Pieces that meet are given the same
/// numbers there, so that the triangles drawn from them meet without a gap or an overlap.
struct SpritePiece {
    Vec2 from;
    Vec2 to;

    bool operator==(const SpritePiece&) const = default;
};

/// Where a sprite's pixels are.
struct SpriteRegion {
    /// Null when the file turned out to be damaged.
    Texture* texture = nullptr;
    /// Its height is negative: textures count from the top.
    Rect uv;
    /// In fractions of the sprite from its bottom left. Outside `content` a filtered read finds only clear pixels, so
    /// a picture leaves that out; inside `solid` only opaque ones, so a picture draws that apart, and it is drawn
    /// without blending. Empty when there is no opaque part large enough to be worth it. Inside `hollow`, as in a
    /// frame's middle, a filtered read finds only clear pixels again, and a picture leaves that out too.
    Rect content{{0, 0}, {1, 1}};
    Rect solid;
    Rect hollow;
    /// Of a sprite with no opaque middle whose clear pixels lie elsewhere too, as around the figures of a scene: the
    /// rectangles outside which a filtered read finds only clear pixels, in place of `content`. Null when they would
    /// spare too few pixels.
    std::shared_ptr<const std::vector<SpritePiece>> pieces;

    bool operator==(const SpriteRegion&) const = default;
};

/// A PNG file as the canvas shows it. Small ones share an atlas.
class Sprite final : public Asset {
public:
    static constexpr std::string_view EXTENSION = ".png";
    static constexpr float PIXELS_PER_UNIT = 2;
    static std::unique_ptr<Asset> LoadAsset(Assets& assets, const std::string& file);

    /// In canvas units.
    Vec2 Size() const { return size; }
    /// The edges that do not stretch, in canvas units, from pictures/borders.json.
    const Insets& Borders() const { return borders; }
    /// Keeps a large sprite's texture once made, however long it goes unused: for one that comes back often and takes
    /// longer to decode than a frame lasts, such as the loading screen's painting.
    void KeepDecoded() { isKept = true; }

private:
    friend class SpriteAtlas;

    static constexpr int LEVEL_COUNT = 4;

    /// The picture at full size, or halved a number of times.
    struct Level {
        std::optional<SpriteRegion> region;
        /// Only for one that is too large for the atlas.
        std::shared_ptr<Texture> ownTexture;
        double lastUsed = 0;
        /// While its pixels are on their way from the decoder.
        bool isDecoding = false;
        /// Of the full size, for one with a texture of its own: it is decoded at the size that it is drawn at.
        float fraction = 1;
    };

    std::string file;
    std::array<Level, LEVEL_COUNT> levels;
    bool isDamaged = false;
    bool isKept = false;
    Vec2 size;
    Insets borders;
};

} // namespace Tarvo
