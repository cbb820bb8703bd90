#include "engine/canvas/private/SpriteAtlas.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

#include <chrono>

namespace Tarvo {

namespace {

constexpr std::string_view BORDERS_FILE = "pictures/borders.json";
/// In pixels. Packed sprites stay while any of their page is drawn, while larger ones are released when they are not
/// shown: the many pictures of a screen that is seldom seen would fill pages of their own.
constexpr float MAX_PACKED_AREA = 60'000;
/// In pixels: a millisecond or two of decoding.
constexpr float AREA_PACKED_PER_FRAME = 60'000;
/// Up to here, linear filtering misses too little of a picture to show.
constexpr float MAX_MINIFICATION = 2.4f;
/// How much a texture of its own may be drawn larger than it was made before it is made again: a little softness.
constexpr float MAX_MAGNIFICATION = 1.1f;

/// With its edges drawn out by a pixel, which is as far as the filter reaches.
Image framed(const Image& image) {
    Image result = Image::Blank(image.width + 2, image.height + 2);
    const size_t rowBytes = sizeof(Rgba) * image.width;
    std::uint8_t* target = result.pixels.data();
    for (int y = -1; y <= image.height; ++y) {
        const std::uint8_t* row = &image.pixels[rowBytes * Clamp(y, 0, image.height - 1)];
        target = std::copy_n(row, sizeof(Rgba), target);
        target = std::copy_n(row, rowBytes, target);
        target = std::copy_n(row + rowBytes - sizeof(Rgba), sizeof(Rgba), target);
    }
    return result;
}

/// In pixels of the image: a smaller opaque middle is not worth drawing apart, nor a smaller clear one leaving out.
constexpr int MIN_SOLID_SIDE = 64;

/// Of an RGBA image, from the top left.
std::uint8_t alphaAt(const Image& image, int x, int y) {
    return image.pixels[(static_cast<size_t>(y) * image.width + x) * 4 + 3];
}

/// The largest rectangle of pixels of that alpha that grows from the middle, as [least, most) from the top left.
std::pair<glm::ivec2, glm::ivec2> middleOf(const Image& image, std::uint8_t alpha) {
    const auto isOpaque = [&](int x, int y) { return alphaAt(image, x, y) == alpha; };
    const glm::ivec2 middle(image.width / 2, image.height / 2);
    if (image.width == 0 || image.height == 0 || !isOpaque(middle.x, middle.y))
        return {middle, middle};
    glm::ivec2 least = middle;
    glm::ivec2 most = middle + 1;
    const auto isRowOpaque = [&](int y) {
        for (int x = least.x; x < most.x; ++x)
            if (!isOpaque(x, y))
                return false;
        return true;
    };
    const auto isColumnOpaque = [&](int x) {
        for (int y = least.y; y < most.y; ++y)
            if (!isOpaque(x, y))
                return false;
        return true;
    };
    for (bool grew = true; grew;) {
        grew = false;
        if (least.x > 0 && isColumnOpaque(least.x - 1))
            grew = (--least.x, true);
        if (most.x < image.width && isColumnOpaque(most.x))
            grew = (++most.x, true);
        if (least.y > 0 && isRowOpaque(least.y - 1))
            grew = (--least.y, true);
        if (most.y < image.height && isRowOpaque(most.y))
            grew = (++most.y, true);
    }
    return {least, most};
}

/// In pixels of the image: the squares by which a picture's clear parts are found and left out. A smaller square
/// leaves out more and makes more triangles.
constexpr int PIECE_SIDE = 16;
/// In pixels of the image, how many each piece must spare on average, and all of them together. Two triangles cost
/// the rasteriser something of their own, and a picture of one quad over a flat colour that fills the screen is drawn
/// without blending (OverlayPass), which its pieces would not be: so a sunburst, whose clear rays are narrow, is
/// drawn whole.
constexpr int SPARED_BY_A_PIECE = 2048;
constexpr int SPARED_IN_ALL = 64 * 64;

/// The rectangles within `content` (from the top left, [least, most)) that hold the squares of PIECE_SIDE in which
/// the filter reads a pixel that is not clear, in fractions from the bottom left; none when they spare too little.
std::vector<SpritePiece> piecesOf(const Image& image, glm::ivec2 least, glm::ivec2 most) {
    const int columns = (image.width + PIECE_SIDE - 1) / PIECE_SIDE;
    const int rows = (image.height + PIECE_SIDE - 1) / PIECE_SIDE;
    std::vector<std::uint8_t> isShown(static_cast<size_t>(columns) * rows);
    const auto shown = [&](int column, int row) -> std::uint8_t& {
        return isShown[static_cast<size_t>(row) * columns + column];
    };
    for (int y = least.y; y < most.y; ++y) {
        for (int x = least.x; x < most.x; ++x) {
            if (alphaAt(image, x, y) == 0)
                continue;
            // The filter reads a pixel beyond the edge of a square.
            const glm::ivec2 from = glm::max(glm::ivec2(x - 1, y - 1), 0) / PIECE_SIDE;
            const glm::ivec2 to =
                glm::min(glm::ivec2(x + 1, y + 1), glm::ivec2(image.width, image.height) - 1) / PIECE_SIDE;
            for (int row = from.y; row <= to.y; ++row)
                for (int column = from.x; column <= to.x; ++column)
                    shown(column, row) = 1;
        }
    }
    // The edges of the squares, kept within the content, as pixels from the top left and as fractions.
    const auto edgeX = [&](int column) { return Clamp(column * PIECE_SIDE, least.x, most.x); };
    const auto edgeY = [&](int row) { return Clamp(row * PIECE_SIDE, least.y, most.y); };
    const Vec2 size(image.width, image.height);
    // Runs of shown squares along each row, each carried down while the next row has the same.
    struct Run {
        int from;
        int to;
        int top;
    };
    std::vector<Run> open;
    std::vector<Run> next;
    std::vector<SpritePiece> pieces;
    int shownPixels = 0;
    for (int row = 0; row <= rows; ++row) {
        next.clear();
        for (int column = 0; row < rows && column < columns;) {
            const int from = column;
            while (column < columns && shown(column, row))
                ++column;
            if (column == from) {
                ++column;
                continue;
            }
            const auto above =
                std::ranges::find_if(open, [&](const Run& run) { return run.from == from && run.to == column; });
            next.push_back({from, column, above == open.end() ? row : above->top});
        }
        for (const Run& run : open) {
            if (std::ranges::any_of(next, [&](const Run& kept) { return kept.from == run.from && kept.to == run.to; }))
                continue;
            const glm::ivec2 from(edgeX(run.from), edgeY(row));
            const glm::ivec2 to(edgeX(run.to), edgeY(run.top));
            pieces.push_back({Vec2(from.x, image.height - from.y) / size, Vec2(to.x, image.height - to.y) / size});
            shownPixels += (to.x - from.x) * (from.y - to.y);
        }
        std::swap(open, next);
    }
    const int spared = (most.x - least.x) * (most.y - least.y) - shownPixels;
    if (spared < SPARED_IN_ALL || spared < SPARED_BY_A_PIECE * static_cast<int>(pieces.size()))
        pieces.clear();
    return pieces;
}

/// Sets the parts of a region that are clear and opaque, for the image as it lies in the region's texture from
/// `origin`. The opaque part keeps to whole squares of those that the texture knows to be opaque, and a pixel inside
/// their edges, so that the filter's reach stays within them.
SpriteRegion withCoverage(SpriteRegion region, const Image& image, glm::ivec2 origin) {
    glm::ivec2 least(image.width, image.height);
    glm::ivec2 most(0);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (alphaAt(image, x, y) > 0) {
                least = glm::min(least, glm::ivec2(x, y));
                most = glm::max(most, glm::ivec2(x + 1, y + 1));
            }
        }
    }
    const Vec2 size(image.width, image.height);
    // From pixels counted from the top left to fractions counted from the bottom left.
    const auto fractions = [&](glm::ivec2 from, glm::ivec2 to) {
        return Rect{Vec2(from.x, image.height - to.y) / size, Vec2(to - from) / size};
    };
    // The filter reads a pixel beyond the last one that is not clear.
    const glm::ivec2 contentFrom = glm::max(least - 1, 0);
    const glm::ivec2 contentTo = glm::min(most + 1, glm::ivec2(image.width, image.height));
    region.content = glm::all(glm::lessThan(least, most)) ? fractions(contentFrom, contentTo) : Rect{};
    constexpr int SIDE = Texture::OPAQUE_SQUARE;
    const auto [opaqueFrom, opaqueTo] = middleOf(image, 255);
    const glm::ivec2 from = (origin + opaqueFrom + SIDE - 1) / SIDE * SIDE + 1 - origin;
    const glm::ivec2 to = (origin + opaqueTo) / SIDE * SIDE - 1 - origin;
    const auto isLarge = [](glm::ivec2 from, glm::ivec2 to) {
        return glm::all(glm::greaterThanEqual(to - from, glm::ivec2(MIN_SOLID_SIDE)));
    };
    region.solid = isLarge(from, to) ? fractions(from, to) : Rect{};
    // The filter reads a pixel beyond the edge.
    const auto [clearFrom, clearTo] = middleOf(image, 0);
    region.hollow = isLarge(clearFrom + 1, clearTo - 1) ? fractions(clearFrom + 1, clearTo - 1) : Rect{};
    if (region.solid.size.x == 0 && region.content.size.x > 0)
        if (std::vector<SpritePiece> pieces = piecesOf(image, contentFrom, contentTo); !pieces.empty())
            region.pieces = std::make_shared<const std::vector<SpritePiece>>(std::move(pieces));
    return region;
}

} // namespace

SpriteAtlas::SpriteAtlas() {
    Assets& assets = The<Assets>();
    if (!assets.Locate(BORDERS_FILE))
        return;
    try {
        std::map<std::string, Insets> inPixels;
        ReadField(assets.ReadJson(BORDERS_FILE), {assets}, inPixels);
        for (const auto& [name, insets] : inPixels)
            borders["pictures/" + name + ".png"] = {insets.low / Sprite::PIXELS_PER_UNIT,
                                                    insets.high / Sprite::PIXELS_PER_UNIT};
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    }
}

SpriteAtlas::~SpriteAtlas() {
    for (const auto& [sprite, level] : withOwnTexture)
        if (sprite)
            sprite->levels[level] = {};
}

bool SpriteAtlas::IsSmall(Vec2 pixels) {
    // The frame adds a pixel on either side.
    return std::max(pixels.x, pixels.y) + 2 <= PAGE_SIDE && pixels.x * pixels.y <= MAX_PACKED_AREA;
}

int SpriteAtlas::LevelFor(float minification) {
    int level = 0;
    for (; minification > MAX_MINIFICATION && level + 1 < Sprite::LEVEL_COUNT; minification /= 2)
        ++level;
    return level;
}

Insets SpriteAtlas::BordersOf(std::string_view file) const {
    const auto found = borders.find(file);
    return found == borders.end() ? Insets() : found->second;
}

SpriteRegion SpriteAtlas::Use(Sprite& sprite, float minification) {
    Prefetch(sprite, minification);
    const int level = LevelFor(minification);
    if (!isDrawnEveryFrame && sprite.levels[level].isDecoding) {
        const auto waiting = std::ranges::find_if(
            decodings, [&](const Decoding& decoding) { return decoding.sprite == &sprite && decoding.level == level; });
        finishDecoding(*waiting);
        decodings.erase(waiting);
    }
    if (const Sprite::Level& used = sprite.levels[level]; used.region)
        return *used.region;
    // Small sprites are ready at once; a large one may have another size ready to stand in.
    for (Sprite::Level& other : sprite.levels) {
        if (other.region) {
            other.lastUsed = Time().realNow;
            return *other.region;
        }
    }
    return {};
}

void SpriteAtlas::Prefetch(Sprite& sprite, float minification) {
    const int level = LevelFor(minification);
    Sprite::Level& used = sprite.levels.at(level);
    used.lastUsed = Time().realNow;
    const bool isSmall = IsSmall(sprite.Size() * Sprite::PIXELS_PER_UNIT);
    const float fraction = std::min(1.0f, 1 / minification);
    // A texture of its own that is now drawn larger than it was made is made again, and stands in meanwhile.
    const bool isEnough = isSmall || fraction <= used.fraction * MAX_MAGNIFICATION;
    if ((used.region && isEnough) || used.isDecoding || sprite.isDamaged)
        return;
    try {
        if (isSmall)
            prepare(sprite, level);
        else
            startDecoding(sprite, level, fraction);
    } catch (const ContentError& error) {
        sprite.isDamaged = true;
        Log::Error("{}", error.what());
    }
}

void SpriteAtlas::prepare(Sprite& sprite, int level) {
    const auto start = std::chrono::steady_clock::now();
    Image image = Image::Load(The<Assets>(), sprite.file);
    // The trace of a slow frame tells which pictures it had to decode.
    Log::Debug("{} at level {}: decoded in {:.1f} ms", sprite.file, level,
               std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    for (int i = 0; i < level; ++i)
        image = image.Halved();
    Page* page = nullptr;
    sprite.levels[level].region = pack(image, page);
    page->sprites.emplace_back(&sprite, level);
}

void SpriteAtlas::startDecoding(Sprite& sprite, int level, float fraction) {
    sprite.levels[level].isDecoding = true;
    decodings.push_back({&sprite, level, fraction, Time().frame + DECODING_FRAMES,
                         loader.Decode(The<Assets>().ReadFile(sprite.file), sprite.file, fraction)});
}

void SpriteAtlas::finishDecoding(Decoding& decoding) {
    Sprite* sprite = decoding.sprite.Get();
    if (!sprite)
        return;
    sprite->levels[decoding.level].isDecoding = false;
    try {
        const auto start = std::chrono::steady_clock::now();
        Image image = decoding.image.get();
        // The trace of a slow frame tells which pictures it waited for.
        if (const double waitedMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            waitedMs >= 1)
            Log::Debug("{} at level {}: waited {:.1f} ms for its decoding", sprite->file, decoding.level, waitedMs);
        giveOwnTexture(*sprite, decoding.level, decoding.fraction, std::move(image));
    } catch (const ContentError& error) {
        sprite->isDamaged = true;
        Log::Error("{}", error.what());
    }
}

void SpriteAtlas::giveOwnTexture(Sprite& sprite, int level, float fraction, Image image) {
    Sprite::Level& prepared = sprite.levels[level];
    if (!prepared.ownTexture)
        withOwnTexture.emplace_back(&sprite, level);
    else
        replaced.push_back(std::move(prepared.ownTexture));
    SpriteRegion region = withCoverage({.uv = {{0, 1}, {1, -1}}}, image, glm::ivec2(0));
    prepared.ownTexture = std::make_shared<Texture>(std::move(image));
    prepared.ownTexture->SetMipmapped(false);
    region.texture = prepared.ownTexture.get();
    prepared.region = region;
    prepared.fraction = fraction;
}

SpriteRegion SpriteAtlas::pack(const Image& image, Page*& into) {
    const Image cell = framed(image);
    for (auto next = pages.begin();; ++next) {
        Page& page = next != pages.end() ? *next : *(next = pages.emplace(pages.end()));
        if (const auto place = page.packer.Place({cell.width, cell.height})) {
            into = &page;
            page.texture.Update(place->x, place->y, cell);
            const Vec2 bottomLeft(place->x + 1, place->y + 1 + image.height);
            return withCoverage(
                {&page.texture, {bottomLeft / Vec2(PAGE_SIDE), Vec2(image.width, -image.height) / Vec2(PAGE_SIDE)}},
                image, *place + 1);
        }
    }
}

SpriteRegion SpriteAtlas::White() {
    if (!white) {
        Page* page = nullptr;
        white = pack({1, 1, PixelFormat::Rgba, {255, 255, 255, 255}}, page);
        page->holdsWhite = true;
    }
    return *white;
}

void SpriteAtlas::BeginDrawing() {
    // Each root canvas begins drawing, so a frame may begin more than once.
    if (lastDrawnFrame != Time().frame)
        replaced.clear();
    // A game drawn from its start is too: its first frame shows its loading screen without the painting that it began
    // to decode as it launched, rather than wait for it, and the painting comes on its due frame.
    isDrawnEveryFrame = lastDrawnFrame == Time().frame - 1 || (lastDrawnFrame < 0 && Time().frame <= DECODING_FRAMES);
    lastDrawnFrame = Time().frame;
    // Due on a fixed frame, by which the decoder has almost always finished.
    std::erase_if(decodings, [this](Decoding& decoding) {
        if (Time().frame < decoding.dueFrame)
            return false;
        finishDecoding(decoding);
        return true;
    });
}

void SpriteAtlas::PackNext() {
    for (float area = 0; area < AREA_PACKED_PER_FRAME && !expected.empty(); expected.pop_front()) {
        if (const Handle<Sprite>& sprite = expected.front(); sprite && !sprite->levels[0].region) {
            Use(*sprite, 0);
            const Vec2 pixels = sprite->Size() * Sprite::PIXELS_PER_UNIT;
            area += pixels.x * pixels.y;
        }
    }
}

bool SpriteAtlas::isUnused(const Page& page, double unusedSeconds) const {
    return !page.holdsWhite && std::ranges::none_of(page.sprites, [&](const auto& entry) {
        const auto& [sprite, level] = entry;
        return sprite && (sprite->isKept || Time().realNow - sprite->levels[level].lastUsed <= unusedSeconds);
    });
}

void SpriteAtlas::ReleaseUnused(double unusedSeconds) {
    std::erase_if(withOwnTexture, [unusedSeconds](const auto& entry) {
        const auto& [sprite, level] = entry;
        if (sprite && !sprite->isKept && Time().realNow - sprite->levels[level].lastUsed > unusedSeconds)
            sprite->levels[level] = {};
        return !sprite || !sprite->levels[level].region;
    });
    // A page of small sprites that are no longer shown, as those of a screen that was left, goes whole: they are
    // packed again, from their files, if they are shown again. Pages that are still drawn from stay as they are, so
    // that what is on the screen is never packed anew.
    std::erase_if(pages, [&](Page& page) {
        if (!isUnused(page, unusedSeconds))
            return false;
        for (const auto& [sprite, level] : page.sprites)
            if (sprite)
                sprite->levels[level].region.reset();
        return true;
    });
}

} // namespace Tarvo
