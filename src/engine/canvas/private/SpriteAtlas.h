#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/RectPacker.h"

#include <deque>
#include <map>

namespace Tarvo {

/// Gives sprites their place in a texture. Small ones are packed into shared pages for good. A large one has a texture
/// of its own, for as long as it is in use.
///
/// There are no mipmaps, which would blur pictures at their usual size and let neighbours bleed. A sprite that is shown
/// far below its size gets a halved copy instead.
class SpriteAtlas {
public:
    SpriteAtlas();

    static bool IsSmall(Vec2 pixels);
    /// How many times to halve a sprite of which that many pixels fall on one of the screen.
    static int LevelFor(float minification);

    Insets BordersOf(std::string_view file) const;
    /// Good until the next ReleaseUnused.
    SpriteRegion Use(Sprite& sprite, int level);
    SpriteRegion White();
    /// Has a small sprite packed before it is needed. PackNext does a few of them, so that a screen with many hidden
    /// pictures stalls neither when it opens nor when it shows them.
    void Expect(Sprite& sprite) { expected.emplace_back(&sprite); }
    void PackNext();
    void ReleaseUnused();

private:
    /// Larger pages would save a few draw calls, but a page takes all its memory, 4 MiB, from its first sprite on.
    static constexpr int PAGE_SIDE = 1024;

    struct Page {
        Texture texture{PAGE_SIDE, PAGE_SIDE};
        RectPacker packer{PAGE_SIDE};
    };

    void prepare(Sprite& sprite, int level);
    SpriteRegion pack(const Image& image);

    std::map<std::string, Insets, std::less<>> borders;
    std::deque<Page> pages;
    std::deque<Handle<Sprite>> expected;
    std::optional<SpriteRegion> white;
    std::vector<std::pair<Handle<Sprite>, int>> withOwnTexture;
};

} // namespace Tarvo
