#include "engine/canvas/Picture.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/private/SpriteAtlas.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"

namespace Tarvo {

namespace {

constexpr int MAX_REPEATS = 64;

/// A stretch along one side: fractions of the area, and the fractions of the sprite that are shown there.
struct Strip {
    float from;
    float to;
    float spriteFrom;
    float spriteTo;
    /// Of a sliced sprite, one of the borders rather than the middle.
    bool isBorder = false;
    /// Within the sprite's clear middle.
    bool isClear = false;
};

/// The strips of one side, kept on the stack. Each repeat may be cut in three.
struct Strips {
    std::array<Strip, 3 * MAX_REPEATS> items;
    size_t count = 0;

    void add(const Strip& strip) {
        if (strip.to > strip.from && count < items.size())
            items[count++] = strip;
    }

    std::span<const Strip> all() const { return std::span(items).first(count); }
};

/// The borders keep their length, unless there is no room for both.
Strips sliced(float length, float spriteLength, float low, float high) {
    const float room = std::max(length, low + high);
    Strips strips;
    strips.add({0, low / room, 0, low / spriteLength, true});
    strips.add({low / room, 1 - high / room, low / spriteLength, 1 - high / spriteLength});
    strips.add({1 - high / room, 1, 1 - high / spriteLength, 1, true});
    return strips;
}

/// One strip for each repeat of the sprite, which lets it repeat inside an atlas too.
Strips repeated(float start, float length) {
    Strips strips;
    if (length == 0) {
        strips.add({0, 1, Repeat(start, 1), Repeat(start, 1)});
        return strips;
    }
    const float low = std::min(start, start + length);
    const float high = std::max(start, start + length);
    for (int i = 0; i < MAX_REPEATS; ++i) {
        const float tile = std::floor(low) + static_cast<float>(i);
        if (tile >= high)
            break;
        float from = std::max(low, tile);
        float to = std::min(high, tile + 1);
        if (length < 0)
            std::swap(from, to);
        strips.add({(from - start) / length, (to - start) / length, from - tile, to - tile});
    }
    return strips;
}

/// Leaves out of each strip what shows only clear pixels of the sprite, and cuts it where the sprite's opaque middle
/// and its clear one begin and end: `content`, `solid` and `hollow` are that side of the region's.
Strips cut(const Strips& strips, Vec2 content, Vec2 solid, Vec2 hollow) {
    Strips pieces;
    for (const Strip& strip : strips.all()) {
        const float low = std::min(strip.spriteFrom, strip.spriteTo);
        const float high = std::max(strip.spriteFrom, strip.spriteTo);
        if (high <= low) {
            pieces.add(strip);
            continue;
        }
        const float from = std::max(low, content.x);
        const float to = std::min(high, content.y);
        std::array<float, 6> points{from, to, to, to, to, to};
        if (solid.y > solid.x)
            points[2] = Clamp(solid.x, from, to), points[3] = Clamp(solid.y, from, to);
        if (hollow.y > hollow.x)
            points[4] = Clamp(hollow.x, from, to), points[5] = Clamp(hollow.y, from, to);
        std::ranges::sort(points);
        const auto areaAt = [&](float at) {
            return strip.from + (at - strip.spriteFrom) / (strip.spriteTo - strip.spriteFrom) * (strip.to - strip.from);
        };
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            if (points[i + 1] <= points[i])
                continue;
            Strip piece{areaAt(points[i]), areaAt(points[i + 1]), points[i],
                        points[i + 1],     strip.isBorder,        hollow.x <= points[i] && points[i + 1] <= hollow.y};
            if (piece.from > piece.to) {
                std::swap(piece.from, piece.to);
                std::swap(piece.spriteFrom, piece.spriteTo);
            }
            pieces.add(piece);
        }
    }
    return pieces;
}

/// A piece of the sprite over the same piece of the area. Each corner is one of the piece's own, so that pieces that
/// meet share theirs exactly.
void appendPiece(UiMesh& mesh, const Rect& area, const Rect& uv, const SpritePiece& piece, Color color) {
    for (const glm::bvec2& isTo : {glm::bvec2(false, true), glm::bvec2(true, true), glm::bvec2(true, false),
                                   glm::bvec2(true, false), glm::bvec2(false, false), glm::bvec2(false, true)}) {
        const Vec2 corner(isTo.x ? piece.to.x : piece.from.x, isTo.y ? piece.to.y : piece.from.y);
        mesh.push_back({area.PointAt(corner), uv.PointAt(corner), color});
    }
}

/// The whole area for a fill that is not straight.
Rect filledPart(const Rect& area, FillDirection fill, float amount) {
    using enum FillDirection;
    const Vec2 share(fill == LEFT || fill == RIGHT ? amount : 1, fill == UP || fill == DOWN ? amount : 1);
    return {fill == LEFT || fill == DOWN ? area.PointAt(1.0f - share) : area.min, area.size * share};
}

/// Keeps a sector that starts at the top. `side` is 1 for clockwise, -1 for the other way.
void keepSector(UiMesh& mesh, Vec2 center, float amount, float side) {
    const float angle = amount * 2 * PI;
    const HalfPlane firstHalf = HalfPlane::Through(center, {side, 0});
    const HalfPlane secondHalf = HalfPlane::Through(center, {-side, 0});
    const HalfPlane beforeEnd = HalfPlane::Through(center, {-side * std::cos(angle), std::sin(angle)});
    if (amount <= 0.5f) {
        Clip(mesh, std::array{firstHalf, beforeEnd});
        return;
    }
    UiMesh rest = mesh;
    Clip(mesh, std::array{firstHalf});
    Clip(rest, std::array{secondHalf, beforeEnd});
    mesh.insert(mesh.end(), rest.begin(), rest.end());
}

} // namespace

void Picture::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("fit", fit);
    fields("fill", fill);
    fields("amount", amount);
    fields("uv", uv);
    fields("hollow", isHollow);
    fields("directional", isDirectional);
    fields("scrollsMirrored", scrollsMirrored);
}

void Picture::SetSprite(Handle<Sprite> value) {
    if (sprite.Get() != value.Get())
        InvalidateDrawing();
    sprite = std::move(value);
}

void Picture::SetFillAmount(float value) {
    change(amount, value > 0 ? Clamp01(value) : 0);
}

void Picture::SetUvRect(const Rect& value) {
    change(uv, value);
}

Vec2 Picture::NaturalSize(Vec2 size, glm::bvec2 fitted) {
    if (!sprite)
        return size;
    const Vec2 own = sprite->Size();
    if (glm::all(fitted) || isSliced())
        return own;
    return own * (fitted.x ? size.y / own.y : size.x / own.x);
}

bool Picture::isSliced() const {
    return sprite && fit == PictureFit::STRETCH && uv == WHOLE && sprite->Borders().Sum() != Vec2();
}

Rect Picture::spriteArea(const Rect& area) const {
    if (!sprite || fit == PictureFit::STRETCH)
        return area;
    const Vec2 ratio = area.size / sprite->Size();
    const Vec2 size =
        sprite->Size() * (fit == PictureFit::CONTAIN ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));
    return {area.Center() - size / 2.0f, size};
}

bool Picture::isLaidOut() const {
    // Before its first layout, the size that it will be shown at is not known.
    const Vec2 area = GetRect().Area().size;
    return sprite && area.x > 0 && area.y > 0;
}

void Picture::Prefetch() {
    // A small sprite is packed when it is first drawn, so that pages are filled in the order of drawing.
    if (isLaidOut() && !SpriteAtlas::IsSmall(sprite->Size() * Sprite::PIXELS_PER_UNIT))
        The<SpriteAtlas>().Prefetch(*sprite, minification());
}

void Picture::onEnable() {
    // A game that is not drawn decodes nothing.
    if (isLaidOut() && The<Graphics>().IsAttached())
        The<SpriteAtlas>().Prefetch(*sprite, minification());
}

float Picture::minification() const {
    const Vec2 shrinking =
        isSliced() ? Vec2(1) : sprite->Size() * glm::abs(uv.size) / spriteArea(GetRect().Area()).size;
    return std::min(shrinking.x, shrinking.y) * Sprite::PIXELS_PER_UNIT / Canvas::PixelsPerUnit();
}

void Picture::checkDrawing() {
    if (!sprite) {
        change(region, The<SpriteAtlas>().White());
        return;
    }
    change(region, The<SpriteAtlas>().Use(*sprite, minification()));
}

FillDirection Picture::placedFill() const {
    using enum FillDirection;
    if (!GetRect().IsMirrored() || isDirectional)
        return fill;
    return fill == LEFT ? RIGHT : fill == RIGHT ? LEFT : fill;
}

void Picture::build(Drawing& drawing, const Rect& area) {
    const FillDirection fill = placedFill();
    const float shown = fill == FillDirection::NONE ? 1 : amount;
    drawing.picture = region.texture;
    if (!region.texture || shown <= 0 || area.size.x <= 0 || area.size.y <= 0)
        return;

    const bool isScrollMirrored = scrollsMirrored && GetRect().IsMirrored();
    // A sliced bar is drawn shorter instead of being cut off, and so keeps its ends.
    const Rect whole = isSliced() ? filledPart(area, fill, shown) : spriteArea(area);
    const auto stripsAlong = [&](int side) {
        const Strips strips = isSliced()
                                  ? sliced(whole.size[side], sprite->Size()[side], sprite->Borders().low[side],
                                           sprite->Borders().high[side])
                                  : repeated(side == 0 && isScrollMirrored ? -uv.min.x : uv.min[side], uv.size[side]);
        // Clear pixels cost as much to draw as any, and opaque ones less when they are drawn apart.
        return cut(strips, {region.content.min[side], region.content.Max()[side]},
                   {region.solid.min[side], region.solid.Max()[side]},
                   {region.hollow.min[side], region.hollow.Max()[side]});
    };
    if (region.pieces && !isSliced() && !isHollow && uv == WHOLE) {
        for (const SpritePiece& piece : *region.pieces)
            appendPiece(drawing.mesh, whole, region.uv, piece, color);
    } else {
        const auto part = [](const Rect& of, Vec2 from, Vec2 to) {
            return Rect{of.PointAt(from), of.size * (to - from)};
        };
        const Strips columns = stripsAlong(0);
        const Strips rows = stripsAlong(1);
        for (const Strip& y : rows.all())
            for (const Strip& x : columns.all())
                if ((!isHollow || x.isBorder || y.isBorder) && !(x.isClear && y.isClear))
                    AppendQuad(drawing.mesh, part(whole, {x.from, y.from}, {x.to, y.to}),
                               part(region.uv, {x.spriteFrom, y.spriteFrom}, {x.spriteTo, y.spriteTo}), color);
    }

    if (!isSliced() && (shown < 1 || fit == PictureFit::COVER))
        Clip(drawing.mesh, PlanesOf(CornersOf(filledPart(fit == PictureFit::COVER ? area : whole, fill, shown))));
    if (shown < 1 && (fill == FillDirection::CLOCKWISE || fill == FillDirection::COUNTERCLOCKWISE))
        keepSector(drawing.mesh, area.Center(), shown, fill == FillDirection::CLOCKWISE ? 1 : -1);
    if (isDirectional && GetRect().IsMirrored())
        for (UiVertex& vertex : drawing.mesh)
            vertex.position.x = area.min.x + area.Max().x - vertex.position.x;
}

} // namespace Tarvo
