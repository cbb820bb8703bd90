#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/render/ImageLoader.h"
#include "engine/render/Texture.h"
#include "engine/text/RectPacker.h"

#include <deque>
#include <list>
#include <map>

namespace Tarvo {

/// Gives sprites their place in a texture. Small ones are packed into shared pages for good. A large one has a texture
/// of its own, for as long as it is in use.
///
/// There are no mipmaps, which would blur pictures at their usual size and let neighbours bleed. A sprite that is shown
/// far below its size gets a halved copy instead.
///
/// A large sprite is decoded on another thread, from when its picture is enabled or first drawn, and is drawn from a
/// fixed number of frames later: a frame never waits for a file, and a run on a simulated clock is repeatable. Only a
/// picture drawn after frames that were not, such as a screenshot, waits for its sprites.
class SpriteAtlas {
public:
    SpriteAtlas();
    /// Gives back the sprites' own textures while the driver that holds them is still there: the sprites, which are
    /// assets, may outlive it, as those that are kept decoded do.
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    static bool IsSmall(Vec2 pixels);
    /// How many times to halve a sprite of which that many pixels fall on one of the screen.
    static int LevelFor(float minification);

    Insets BordersOf(std::string_view file) const;
    /// For a sprite of which that many pixels fall on one of the screen. Good until the next ReleaseUnused. Empty
    /// while a large sprite is being decoded, unless another of its sizes is ready to stand in.
    SpriteRegion Use(Sprite& sprite, float minification);
    /// Starts to decode a sprite that is about to be shown. It is kept as long as one that was drawn.
    void Prefetch(Sprite& sprite, float minification);
    SpriteRegion White();
    /// Has a small sprite packed before it is needed. PackNext does a few of them, so that a screen with many hidden
    /// pictures stalls neither when it opens nor when it shows them.
    void Expect(Sprite& sprite) { expected.emplace_back(&sprite); }
    /// Before the canvas is drawn: takes the sprites whose decoding is due.
    void BeginDrawing();
    /// After the canvas is drawn.
    void PackNext();
    /// Of the sprites that have a texture of their own, those that have not been drawn for that many real seconds.
    void ReleaseUnused(double unusedSeconds = KEEP_UNUSED_FOR);

    static constexpr double KEEP_UNUSED_FOR = 3;

    /// How many frames a large sprite takes from its first use to its first drawing.
    static constexpr int DECODING_FRAMES = 2;

private:
    struct Decoding {
        Handle<Sprite> sprite;
        int level = 0;
        float fraction = 1;
        std::int64_t dueFrame = 0;
        std::future<Image> image;
    };

    /// Larger pages would save a few draw calls, but a page takes all its memory, 4 MiB, from its first sprite on.
    static constexpr int PAGE_SIDE = 1024;

    struct Page {
        Texture texture{PAGE_SIDE, PAGE_SIDE};
        RectPacker packer{PAGE_SIDE};
        /// The sprites packed into it, by level; none for the white pixel's page, which stays.
        std::vector<std::pair<Handle<Sprite>, int>> sprites;
        bool holdsWhite = false;
    };

    void prepare(Sprite& sprite, int level);
    void startDecoding(Sprite& sprite, int level, float fraction);
    void finishDecoding(Decoding& decoding);
    void giveOwnTexture(Sprite& sprite, int level, float fraction, Image image);
    /// Into the first page with room, where it stays until the page is released.
    SpriteRegion pack(const Image& image, Page*& into);
    /// Whether none of the page's sprites has been drawn for that many real seconds, nor is kept.
    bool isUnused(const Page& page, double unusedSeconds) const;

    std::map<std::string, Insets, std::less<>> borders;
    /// A list, since the sprites' regions point at the pages' textures.
    std::list<Page> pages;
    std::deque<Handle<Sprite>> expected;
    std::optional<SpriteRegion> white;
    std::vector<std::pair<Handle<Sprite>, int>> withOwnTexture;
    std::vector<Decoding> decodings;
    /// Textures made again at another size, until the frame in which they were replaced has been drawn: what it drew
    /// before may still name them.
    std::vector<std::shared_ptr<Texture>> replaced;
    std::int64_t lastDrawnFrame = -1;
    bool isDrawnEveryFrame = false;
    ImageLoader loader;
};

} // namespace Tarvo
