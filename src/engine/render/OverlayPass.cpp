#include "engine/render/OverlayPass.h"

#include "engine/render/Program.h"
#include "engine/scene/Engine.h"

#include <GLES3/gl3.h>

#include <cstring>
#include <ranges>

namespace Tarvo {

namespace {

/// In pixels: a tile of the software rasteriser, which then leaves out whatever an opaque triangle covers of it.
constexpr float LARGE_AREA = 64 * 64;

/// Whether the triangle covers what is under it and is large enough to be worth a draw call of its own. `first` is
/// where the indices count from.
bool coversLargely(const OverlayBatch& batch, std::span<const std::uint32_t> triangle, std::uint32_t first = 0) {
    const OverlayVertex& a = batch.vertices[triangle[0] + first];
    const OverlayVertex& b = batch.vertices[triangle[1] + first];
    const OverlayVertex& c = batch.vertices[triangle[2] + first];
    const Vec2 ab = b.position - a.position;
    const Vec2 ac = c.position - a.position;
    if (std::abs(ab.x * ac.y - ab.y * ac.x) / 2 < LARGE_AREA || a.color.a < 255 || b.color.a < 255 || c.color.a < 255 ||
        a.glyph > 0)
        return false;
    return !batch.picture ||
           batch.picture->IsOpaque(glm::min(a.uv, glm::min(b.uv, c.uv)), glm::max(a.uv, glm::max(b.uv, c.uv)));
}

/// The least and the greatest corner of the box around the vertices at `corners`, which must not be empty.
template <typename Vertices>
std::pair<Vec2, Vec2> boundsOf(const Vertices& vertices, std::span<const std::uint32_t> corners) {
    Vec2 least = vertices[corners[0]].position;
    Vec2 most = least;
    for (const std::uint32_t corner : corners) {
        least = glm::min(least, vertices[corner].position);
        most = glm::max(most, vertices[corner].position);
    }
    return {least, most};
}

/// Whether two opaque triangles make a rectangle that holds the pixels from `from` to `to`.
bool cover(const OverlayBatch& batch, std::span<const std::uint32_t> corners, Vec2 from, Vec2 to) {
    if (!coversLargely(batch, corners.first(3)) || !coversLargely(batch, corners.last(3)))
        return false;
    const auto [least, most] = boundsOf(batch.vertices, corners);
    // A pixel is drawn when its middle is inside, and the canvas places corners within a rounding of whole pixels.
    if (!glm::all(glm::lessThan(least, from + 0.5f)) || !glm::all(glm::greaterThan(most, to - 0.5f)))
        return false;
    // Each triangle has three corners of the rectangle, and they lack opposite ones.
    std::array<glm::ivec2, 2> lacking{};
    for (int half = 0; half < 2; ++half) {
        glm::ivec2 sum(0);
        for (const std::uint32_t corner : corners.subspan(3 * half, 3)) {
            const Vec2 at = batch.vertices[corner].position;
            const glm::bvec2 isLeast = glm::equal(at, least);
            if (!glm::all(glm::bvec2(isLeast.x || at.x == most.x, isLeast.y || at.y == most.y)))
                return false;
            sum += glm::ivec2(!isLeast.x, !isLeast.y);
        }
        // Of three corners of a rectangle, the one lacking is on the side that the fewest of them are on.
        lacking[half] = glm::ivec2(sum.x < 2 ? 1 : 0, sum.y < 2 ? 1 : 0);
    }
    return lacking[0].x != lacking[1].x && lacking[0].y != lacking[1].y;
}

/// Of two triangles that share a side and lie on either side of it, and so share no pixel, the corners in order
/// around: a corner of that side, the first triangle's other corner, the side's other corner, and the second's.
std::optional<std::array<Vec2, 4>> quadOf(const OverlayBatch& batch, std::span<const std::uint32_t> corners) {
    if (corners.size() != 6)
        return std::nullopt;
    const auto at = [&](size_t corner) { return batch.vertices[corners[corner]].position; };
    const auto side = [](Vec2 from, Vec2 to, Vec2 point) {
        const Vec2 along = to - from;
        const Vec2 off = point - from;
        return along.x * off.y - along.y * off.x;
    };
    for (size_t first = 0; first < 3; ++first) {
        const Vec2 from = at(first);
        const Vec2 to = at((first + 1) % 3);
        const Vec2 across = at((first + 2) % 3);
        const auto shares = [&](Vec2 point) { return point == from || point == to; };
        const size_t shared = std::ranges::count_if(std::array{at(3), at(4), at(5)}, shares);
        if (shared != 2)
            continue;
        const Vec2 other = !shares(at(3)) ? at(3) : !shares(at(4)) ? at(4) : at(5);
        if (side(from, to, across) * side(from, to, other) >= 0)
            return std::nullopt;
        return std::array{from, across, to, other};
    }
    return std::nullopt;
}

/// The pixels whose middles the vertices' triangles may hold, moved by `offset`.
PixelRect boundsOf(std::span<const OverlayVertex> vertices, glm::ivec2 offset) {
    Vec2 least(std::numeric_limits<float>::max());
    Vec2 most(std::numeric_limits<float>::lowest());
    for (const OverlayVertex& vertex : vertices) {
        least = glm::min(least, vertex.position);
        most = glm::max(most, vertex.position);
    }
    const glm::ivec2 from = glm::ivec2(glm::floor(least)) + offset;
    const glm::ivec2 to = glm::ivec2(glm::ceil(most)) + offset;
    return {from.x, from.y, std::max(to.x - from.x, 0), std::max(to.y - from.y, 0)};
}

/// Whether a triangle within these bounds, moved by `offset`, may hold the middle of a pixel of the area.
bool meets(Vec2 least, Vec2 most, const PixelRect& area, glm::ivec2 offset) {
    const Vec2 from = Vec2(area.x - offset.x, area.y - offset.y);
    const Vec2 to = from + Vec2(area.width, area.height);
    return glm::all(glm::lessThan(least, to)) && glm::all(glm::greaterThan(most, from));
}

/// Between the rasteriser's rounding of corners and a pixel's middle.
constexpr float MARGIN = 0.01f;

/// How many opaque pictures are kept at most.
constexpr size_t KEPT_PICTURES = 4;

/// The pixels whose middles a rectangle straight on the screen holds, none of them within MARGIN of its sides, if it
/// is one: the corners of its two triangles lie on its own, and each triangle lacks a corner opposite the other's.
std::optional<std::pair<glm::ivec2, glm::ivec2>> pixelsOfRectangle(std::span<const OverlayVertex> vertices,
                                                                   std::span<const std::uint32_t> part) {
    if (part.size() != 6)
        return std::nullopt;
    const auto [least, most] = boundsOf(vertices, part);
    std::array<glm::ivec2, 2> lacking{};
    for (int half = 0; half < 2; ++half) {
        glm::ivec2 sum(0);
        for (const std::uint32_t corner : part.subspan(3 * half, 3)) {
            const Vec2 at = vertices[corner].position;
            if ((at.x != least.x && at.x != most.x) || (at.y != least.y && at.y != most.y))
                return std::nullopt;
            sum += glm::ivec2(at.x == most.x, at.y == most.y);
        }
        lacking[half] = glm::ivec2(sum.x < 2 ? 1 : 0, sum.y < 2 ? 1 : 0);
    }
    if (lacking[0].x == lacking[1].x || lacking[0].y == lacking[1].y)
        return std::nullopt;
    // A pixel is drawn when its middle lies inside: none may lie on a side, where the rasteriser's rule decides.
    for (const float side : {least.x, least.y, most.x, most.y})
        if (std::abs(side - 0.5f - std::round(side - 0.5f)) <= MARGIN)
            return std::nullopt;
    const glm::ivec2 from(glm::ceil(least - 0.5f));
    const glm::ivec2 to = glm::ivec2(glm::floor(most - 0.5f)) + 1;
    if (!glm::all(glm::lessThan(from, to)))
        return std::nullopt;
    return std::pair{from, to};
}

/// The inside of a convex polygon of three or four corners and either winding, less MARGIN along each edge.
class ConvexInside {
public:
    explicit ConvexInside(std::span<const Vec2> polygon) : count(polygon.size()) {
        float area = 0;
        for (size_t edge = 0; edge < count; ++edge)
            area += cross(polygon[edge], polygon[(edge + 1) % count]);
        sign = area > 0 ? 1.0f : -1.0f;
        for (size_t edge = 0; edge < count; ++edge) {
            edges[edge].from = polygon[edge];
            edges[edge].along = polygon[(edge + 1) % count] - polygon[edge];
            edges[edge].least = MARGIN * glm::length(edges[edge].along);
        }
    }

    bool HoldsAll(std::span<const Vec2> points) const {
        for (const Edge& edge : std::span(edges).first(count))
            for (const Vec2& point : points)
                if (cross(edge.along, point - edge.from) * sign <= edge.least)
                    return false;
        return true;
    }

private:
    struct Edge {
        Vec2 from{0};
        Vec2 along{0};
        float least = 0;
    };

    static float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

    std::array<Edge, 4> edges{};
    size_t count;
    float sign = 1;
};

/// Whether every point lies inside each edge of a convex polygon of either winding, by MARGIN.
bool holdsAll(std::span<const Vec2> polygon, std::span<const Vec2> points) {
    return ConvexInside(polygon).HoldsAll(points);
}

/// Whether each of its indices names a vertex: a batch that is not is not drawn at all.
template <typename Batch>
bool namesItsVertices(const Batch& batch) {
    return std::ranges::all_of(batch.indices, [&](std::uint32_t corner) { return corner < batch.vertices.size(); });
}

PixelRect commonOf(const PixelRect& a, const PixelRect& b) {
    const glm::ivec2 from = glm::max(glm::ivec2(a.x, a.y), glm::ivec2(b.x, b.y));
    const glm::ivec2 to =
        glm::min(glm::ivec2(a.x + a.width, a.y + a.height), glm::ivec2(b.x + b.width, b.y + b.height));
    return {from.x, from.y, std::max(to.x - from.x, 0), std::max(to.y - from.y, 0)};
}

/// A convex polygon of the overlay, as it is cut.
using Polygon = std::vector<Vec2>;

/// The part of a convex polygon on one side of the line where the `axis` of a point is `at`: below it or above it.
/// Where an edge crosses the line, the point is worked out from the edge's lower end whichever way it runs, so that
/// two polygons that share the edge share the point.
void keepSide(const Polygon& polygon, int axis, float at, bool isBelow, Polygon& kept) {
    kept.clear();
    const auto isIn = [&](Vec2 point) { return isBelow ? point[axis] <= at : point[axis] >= at; };
    for (size_t corner = 0; corner < polygon.size(); ++corner) {
        const Vec2 from = polygon[corner];
        const Vec2 to = polygon[(corner + 1) % polygon.size()];
        if (isIn(from))
            kept.push_back(from);
        if (isIn(from) != isIn(to) && from[axis] != at && to[axis] != at) {
            const bool isFromFirst = from.x < to.x || (from.x == to.x && from.y < to.y);
            const Vec2 first = isFromFirst ? from : to;
            const Vec2 last = isFromFirst ? to : from;
            Vec2 crossing = first + (last - first) * ((at - first[axis]) / (last[axis] - first[axis]));
            crossing[axis] = at;
            kept.push_back(crossing);
        }
    }
}

/// The parts of a convex polygon that lie outside a rectangle: below it, above it, and beside it on either hand.
/// Their corners on the lines through the rectangle's bottom and top lie on those lines exactly.
void cutAround(const Polygon& polygon, const OverlayHole& hole, std::vector<Polygon>& parts) {
    Polygon part;
    Polygon band;
    Polygon rest;
    const auto add = [&](const Polygon& piece) {
        if (piece.size() >= 3)
            parts.push_back(piece);
    };
    keepSide(polygon, 1, hole.least.y, true, part);
    add(part);
    keepSide(polygon, 1, hole.least.y, false, rest);
    keepSide(rest, 1, hole.most.y, false, part);
    add(part);
    keepSide(rest, 1, hole.most.y, true, band);
    keepSide(band, 0, hole.least.x, true, part);
    add(part);
    keepSide(band, 0, hole.most.x, false, part);
    add(part);
}

} // namespace

OverlayPass::OverlayPass(Device& device)
    : device(device),
      buffers(device, sizeof(OverlayVertex),
              {{Attribute::Position, 2, offsetof(OverlayVertex, position)},
               {Attribute::Uv, 2, offsetof(OverlayVertex, uv)},
               {Attribute::Color, 4, offsetof(OverlayVertex, color), AttributeLayout::Type::UnsignedByte},
               {Attribute::SecondUv, 1, offsetof(OverlayVertex, glyph)}}),
      shaders{Shader::Find("screen/overlay"), Shader::Find("screen/overlay_picture"),
              Shader::Find("screen/overlay_glyphs"), Shader::Find("screen/overlay_mixed"),
              Shader::Find("screen/overlay_grounded")} {}

void OverlayPass::Begin(const PixelRect& area, const PixelRect& surface, std::optional<PixelRect> within) {
    viewport = area;
    this->surface = surface;
    clip = within;
    glViewport(surface.x, surface.y, surface.width, surface.height);
    // From the screen's pixels to the surface's clip space.
    const Vec2 scale = 2.0f / Vec2(surface.width, surface.height);
    const Vec2 shift = Vec2(area.x - surface.x, area.y - surface.y) * scale - 1.0f;
    properties.SetVector("_ToClip", Vec4(scale, shift));
    surfaceLeast = Vec2(surface.x - area.x, surface.y - area.y);
    surfaceMost = surfaceLeast + Vec2(surface.width, surface.height);
    ground.reset();
    groundVertices.clear();
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    isOnScreen = bound == 0;
    // A whole frame lets go of the pictures that the one before did not meet.
    if (!within) {
        std::erase_if(keptPictures, [](const std::unique_ptr<KeptPicture>& kept) { return !kept->isMet; });
        for (const std::unique_ptr<KeptPicture>& kept : keptPictures)
            kept->isMet = false;
    }
}

void OverlayPass::End() {
    drawGround();
    ground.reset();
}

void OverlayPass::drawGround() {
    if (groundVertices.empty())
        return;
    if (groundScissor) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(groundScissor->x, groundScissor->y, groundScissor->width, groundScissor->height);
    }
    // In its colour alone, which the picture under it held: a shader that reads no texture costs less a pixel.
    const glm::ivec3 levels = glm::round(Vec3(groundColor) * 255.0f);
    for (OverlayVertex& corner : groundVertices)
        corner.color = Rgba(levels.r, levels.g, levels.b, 255);
    constexpr std::array<std::uint32_t, 6> CORNERS{0, 1, 2, 3, 4, 5};
    drawPictures({groundVertices, CORNERS}, std::as_bytes(std::span(groundVertices)), CORNERS, 0);
    glDisable(GL_SCISSOR_TEST);
    groundVertices.clear();
}

void OverlayPass::Draw(const OverlayBatch& batch) {
    if (batch.indices.empty() || (batch.scissor && std::min(batch.scissor->width, batch.scissor->height) <= 0)) {
        drawGround();
        return;
    }
    const std::optional<Vec4> under = std::exchange(ground, std::nullopt);
    const auto [first, last] = std::ranges::minmax(batch.indices);
    if (last >= batch.vertices.size())
        throw std::invalid_argument("an overlay index names no vertex");
    std::optional<PixelRect> scissor;
    if (batch.scissor)
        scissor = PixelRect{viewport.x + batch.scissor->x, viewport.y + batch.scissor->y, batch.scissor->width,
                            batch.scissor->height};
    if (clip) {
        scissor = scissor ? commonOf(*scissor, *clip) : *clip;
        if (scissor->width <= 0 || scissor->height <= 0) {
            drawGround();
            return;
        }
    }

    // A shader that may read both textures reads both at every pixel. So the pictures are drawn first and the glyphs
    // after them, each with a shader that reads one, unless a glyph lies under a picture that comes after it. Within
    // a clip, a batch none of whose triangles meets it is left out, as is the ground that it would have hidden, and
    // so are the triangles that do not meet it; the shaders are chosen from all of them, so that what is drawn in
    // the clip rounds as it does in the whole.
    indices.clear();
    pictureIndices.clear();
    glyphIndices.clear();
    glyphBounds.clear();
    bool keepsOrder = true;
    bool isMet = false;
    bool hasPictures = false;
    bool hasGlyphs = false;
    for (size_t corner = 0; corner + 2 < batch.indices.size(); corner += 3) {
        const std::span triangle = batch.indices.subspan(corner, 3);
        Bounds bounds{batch.vertices[triangle[0]].position, batch.vertices[triangle[0]].position};
        for (const std::uint32_t index : triangle) {
            bounds.least = glm::min(bounds.least, batch.vertices[index].position);
            bounds.most = glm::max(bounds.most, batch.vertices[index].position);
        }
        // As the shaders take it, from the last corner.
        const bool isGlyph = batch.vertices[triangle[2]].glyph > 0;
        if (isGlyph)
            glyphBounds.push_back(bounds);
        else if (keepsOrder)
            keepsOrder = std::ranges::none_of(glyphBounds, [&](const Bounds& glyph) { return glyph.Meets(bounds); });
        hasGlyphs = hasGlyphs || isGlyph;
        hasPictures = hasPictures || !isGlyph;
        if (clip && !meets(bounds.least, bounds.most, *clip, {viewport.x, viewport.y}))
            continue;
        isMet = true;
        for (const std::uint32_t index : triangle) {
            (isGlyph ? glyphIndices : pictureIndices).push_back(index - first);
            indices.push_back(index - first);
        }
    }
    if (!isMet) {
        drawGround();
        return;
    }

    const std::optional<std::array<Vec2, 4>> quad =
        batch.indices.size() == 6 ? quadOf(batch, batch.indices) : std::nullopt;
    const bool isQuad = quad.has_value();
    const bool isGrounded = under && !hasGlyphs && isQuad && batch.picture;
    // Plain triangles that share no pixel, over a flat colour, are blended over it here and written over what is there.
    const bool isLaid = under && batch.isPlain && !hasGlyphs;
    // Where it covers every pixel's middle, nothing shows of the ground, or of what it drew.
    const Vec2 least = surfaceLeast + 0.5f;
    const Vec2 most = surfaceMost - 0.5f;
    if (isGrounded && holdsAll(*quad, std::array{least, Vec2(most.x, least.y), most, Vec2(least.x, most.y)}))
        groundVertices.clear();
    else
        drawGround();

    holes.clear();
    if ((isQuad || batch.isPlain) && !batch.hidden.empty()) {
        const auto [least, most] = boundsOf(batch.vertices, batch.indices);
        for (const OverlayHole& hole : batch.hidden)
            if (glm::all(glm::lessThan(hole.least, most)) && glm::all(glm::lessThan(least, hole.most)))
                holes.push_back(hole);
    }

    if (scissor) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(scissor->x, scissor->y, scissor->width, scissor->height);
    }
    const auto vertices = std::as_bytes(batch.vertices.subspan(first, last - first + 1));
    if (hasPictures && hasGlyphs && !keepsOrder) {
        drawPart(batch, PICTURE | GLYPHS, vertices, indices);
    } else if (isGrounded) {
        properties.SetVector("_Ground", *under);
        drawPart(batch, GROUNDED, vertices, pictureIndices, true);
    } else if (isLaid) {
        // As the blender of a screen of bytes would leave it at each corner; between them both run straight.
        laidVertices.assign(batch.vertices.begin() + first, batch.vertices.begin() + last + 1);
        for (OverlayVertex& corner : laidVertices) {
            const Vec4 color = Vec4(corner.color.r, corner.color.g, corner.color.b, corner.color.a) / 255.0f;
            const glm::ivec3 levels = glm::round((Vec3(color) * color.a + Vec3(*under) * (1 - color.a)) * 255.0f);
            corner.color = Rgba(levels.r, levels.g, levels.b, 255);
        }
        drawPart(batch, 0, std::as_bytes(std::span(laidVertices)), pictureIndices, true);
    } else {
        ground = !hasGlyphs ? groundLeft(batch) : std::nullopt;
        // Its rectangle is the last of its triangles, and waits for the next batch.
        const std::span<const std::uint32_t> drawn =
            ground ? std::span(pictureIndices).first(pictureIndices.size() - 6) : std::span(pictureIndices);
        drawPictures(batch, vertices, drawn, first);
        drawPart(batch, GLYPHS, vertices, glyphIndices);
        if (ground) {
            for (const std::uint32_t corner : std::span(pictureIndices).last(6))
                groundVertices.push_back(batch.vertices[corner + first]);
            groundColor = *ground;
            groundScissor = scissor;
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

std::optional<Vec4> OverlayPass::groundLeft(const OverlayBatch& batch) const {
    const size_t count = batch.indices.size() / 3 * 3;
    if (batch.scissor || count < 6)
        return std::nullopt;
    const std::span corners = batch.indices.first(count).last(6);
    if (!cover(batch, corners, surfaceLeast, surfaceMost))
        return std::nullopt;
    const OverlayVertex& corner = batch.vertices[corners[0]];
    Vec2 least = corner.uv;
    Vec2 most = least;
    for (const std::uint32_t index : corners) {
        const OverlayVertex& other = batch.vertices[index];
        if (other.color != corner.color)
            return std::nullopt;
        least = glm::min(least, other.uv);
        most = glm::max(most, other.uv);
    }
    const std::optional<Rgba> picture = batch.picture ? batch.picture->FlatColor(least, most) : Rgba{};
    if (!picture)
        return std::nullopt;
    // As the screen holds it: the picture times the colour, in whole levels.
    const auto level = [](std::uint8_t a, std::uint8_t b) { return std::round(a * b / 255.0f) / 255; };
    return Vec4(level(picture->r, corner.color.r), level(picture->g, corner.color.g), level(picture->b, corner.color.b),
                1);
}

void OverlayPass::drawPictures(const OverlayBatch& batch, std::span<const std::byte> vertices,
                               std::span<const std::uint32_t> part, std::uint32_t first) {
    const int sources = batch.picture ? PICTURE : 0;
    // Drawn without blending, an opaque picture over what it covers gives the same pixels, and the rasteriser spends
    // nothing on what it hides.
    bool isRunOpaque = false;
    run.clear();
    for (size_t corner = 0; corner + 2 < part.size(); corner += 3) {
        const std::span triangle = part.subspan(corner, 3);
        const bool isOpaque = coversLargely(batch, triangle, first);
        if (isOpaque != isRunOpaque) {
            drawPart(batch, sources, vertices, run, isRunOpaque);
            run.clear();
            isRunOpaque = isOpaque;
        }
        run.insert(run.end(), triangle.begin(), triangle.end());
    }
    drawPart(batch, sources, vertices, run, isRunOpaque);
}

void OverlayPass::drawPart(const OverlayBatch& batch, int sources, std::span<const std::byte> vertices,
                           std::span<const std::uint32_t> part, bool isOpaque) {
    Program* program = shaders[sources] ? shaders[sources]->Compile(device, false) : nullptr;
    if (part.empty() || !program)
        return;
    if (isOpaque && sources == PICTURE &&
        drawKept(batch,
                 {reinterpret_cast<const OverlayVertex*>(vertices.data()), vertices.size() / sizeof(OverlayVertex)},
                 part, sources))
        return;
    if (!holes.empty()) {
        part = cutOut(
            {reinterpret_cast<const OverlayVertex*>(vertices.data()), vertices.size() / sizeof(OverlayVertex)}, part);
        vertices = std::as_bytes(std::span(pieceVertices));
        if (part.empty())
            return;
    }
    properties.SetTexture("_Glyphs", batch.glyphs);
    DrawState state = shaders[sources]->State();
    if (isOpaque)
        state.blend = Blend::None;
    device.SetState(state);
    program->Use(device, {&properties}, batch.picture);
    buffers.Draw(device, vertices, part);
}

bool OverlayPass::drawKept(const OverlayBatch& batch, std::span<const OverlayVertex> vertices,
                           std::span<const std::uint32_t> part, int sources) {
    // Cut around what covers it, it rounds otherwise than drawn whole.
    if (!isOnScreen || !batch.picture || !holes.empty())
        return false;
    const std::optional<std::pair<glm::ivec2, glm::ivec2>> rectangle = pixelsOfRectangle(vertices, part);
    if (!rectangle)
        return false;
    // In the framebuffer's pixels, within the surface.
    const glm::ivec2 offset(viewport.x, viewport.y);
    const glm::ivec2 from = glm::max(rectangle->first, glm::ivec2(surfaceLeast)) + offset;
    const glm::ivec2 to = glm::min(rectangle->second, glm::ivec2(surfaceMost)) + offset;
    if (!glm::all(glm::lessThan(from, to)))
        return false;
    const PixelRect area{from.x, from.y, to.x - from.x, to.y - from.y};
    // One over the whole surface, as a loading screen's, shows for a moment: kept, it raised the peak of a launch into
    // the hub by 4 MiB.
    if (area.width == surface.width && area.height == surface.height)
        return false;

    std::array<OverlayVertex, 6> corners{};
    for (size_t corner = 0; corner < corners.size(); ++corner)
        corners[corner] = vertices[part[corner]];
    const auto isSame = [&](const std::unique_ptr<KeptPicture>& kept) {
        return kept->picture == batch.picture && kept->revision == batch.picture->Revision() &&
               std::ranges::equal(kept->corners, corners, [](const OverlayVertex& a, const OverlayVertex& b) {
                   return a.position == b.position && a.uv == b.uv && a.color == b.color && a.glyph == b.glyph;
               });
    };
    const auto found = std::ranges::find_if(keptPictures, isSame);
    if (found != keptPictures.end() && (*found)->isKept) {
        // Only what a scissor leaves, copied without it: within one the driver copies by drawing, in code of its own
        // that took 15 MiB more at its peak to make.
        PixelRect copied = area;
        const bool isScissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
        if (isScissored) {
            std::array<GLint, 4> box{};
            glGetIntegerv(GL_SCISSOR_BOX, box.data());
            copied = commonOf(area, {box[0], box[1], box[2], box[3]});
            glDisable(GL_SCISSOR_TEST);
        }
        if (copied.width > 0 && copied.height > 0)
            (*found)->pixels.CopyOntoScreen(
                area, PixelRect{copied.x - area.x, copied.y - area.y, copied.width, copied.height});
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (isScissored)
            glEnable(GL_SCISSOR_TEST);
        (*found)->isMet = true;
        return true;
    }

    // Drawn, over what is there: the pixels of the rectangle are then its own.
    DrawState state = shaders[sources]->State();
    state.blend = Blend::None;
    device.SetState(state);
    shaders[sources]->Compile(device, false)->Use(device, {&properties}, batch.picture);
    buffers.Draw(device, std::as_bytes(std::span(corners)), std::array<std::uint32_t, 6>{0, 1, 2, 3, 4, 5});
    if (found != keptPictures.end()) {
        // Only the whole of it, where neither a scissor nor a clip leaves any out.
        if (!batch.scissor && !clip) {
            (*found)->pixels.BindForScreen(device, area.width, area.height);
            (*found)->pixels.CopyFromScreen(area);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(surface.x, surface.y, surface.width, surface.height);
            (*found)->isKept = true;
        }
        (*found)->isMet = true;
        return true;
    }
    if (keptPictures.size() == KEPT_PICTURES)
        keptPictures.erase(keptPictures.begin());
    auto kept = std::make_unique<KeptPicture>();
    kept->corners = corners;
    kept->picture = batch.picture;
    kept->revision = batch.picture->Revision();
    keptPictures.push_back(std::move(kept));
    return true;
}

std::span<const std::uint32_t> OverlayPass::cutOut(std::span<const OverlayVertex> vertices,
                                                   std::span<const std::uint32_t> part) {
    pieceVertices.clear();
    pieceIndices.clear();
    std::vector<Polygon> pieces;
    std::vector<Polygon> cut;
    for (size_t corner = 0; corner + 2 < part.size(); corner += 3) {
        const std::array<const OverlayVertex*, 3> at{&vertices[part[corner]], &vertices[part[corner + 1]],
                                                     &vertices[part[corner + 2]]};
        pieces.assign(1, Polygon{at[0]->position, at[1]->position, at[2]->position});
        for (const OverlayHole& hole : holes) {
            cut.clear();
            for (const Polygon& piece : pieces)
                cutAround(piece, hole, cut);
            std::swap(pieces, cut);
        }
        // A corner of a piece takes its picture's place and its colour from where it lies in the triangle.
        const Vec2 ab = at[1]->position - at[0]->position;
        const Vec2 ac = at[2]->position - at[0]->position;
        const float area = ab.x * ac.y - ab.y * ac.x;
        if (area == 0)
            continue;
        const auto vertexAt = [&](Vec2 point) {
            const Vec2 off = point - at[0]->position;
            const float u = (off.x * ac.y - off.y * ac.x) / area;
            const float v = (ab.x * off.y - ab.y * off.x) / area;
            const Vec3 weights(1 - u - v, u, v);
            OverlayVertex vertex = *at[0];
            vertex.position = point;
            vertex.uv = at[0]->uv * weights.x + at[1]->uv * weights.y + at[2]->uv * weights.z;
            const Vec4 color = Vec4(at[0]->color.r, at[0]->color.g, at[0]->color.b, at[0]->color.a) * weights.x +
                               Vec4(at[1]->color.r, at[1]->color.g, at[1]->color.b, at[1]->color.a) * weights.y +
                               Vec4(at[2]->color.r, at[2]->color.g, at[2]->color.b, at[2]->color.a) * weights.z;
            const glm::ivec4 levels = glm::clamp(glm::ivec4(glm::round(color)), 0, 255);
            vertex.color = Rgba(levels.r, levels.g, levels.b, levels.a);
            return vertex;
        };
        for (const Polygon& piece : pieces) {
            const auto start = static_cast<std::uint32_t>(pieceVertices.size());
            for (const Vec2& point : piece)
                pieceVertices.push_back(point == at[0]->position   ? *at[0]
                                        : point == at[1]->position ? *at[1]
                                        : point == at[2]->position ? *at[2]
                                                                   : vertexAt(point));
            for (std::uint32_t fan = 1; fan + 1 < piece.size(); ++fan)
                pieceIndices.insert(pieceIndices.end(), {start, start + fan, start + fan + 1});
        }
    }
    return pieceIndices;
}

void OverlayPass::WarmUp() {
    // The driver makes code of its own for a texture whose sides are not powers of two, as the glyph atlas's are not.
    Texture glyphs(3, 3, PixelFormat::Coverage);
    Texture atlas(2, 2);
    const std::array<OverlayVertex, 2> vertices{{{.glyph = 0}, {.glyph = 1}}};
    // A picture, an opaque one, a glyph, and a picture over a glyph.
    constexpr std::array<std::uint32_t, 3> PICTURE_TRIANGLE{0, 0, 0};
    constexpr std::array<std::uint32_t, 3> GLYPH_TRIANGLE{1, 1, 1};
    constexpr std::array<std::uint32_t, 6> BOTH{1, 1, 1, 0, 0, 0};
    for (Texture* picture : {static_cast<Texture*>(nullptr), &atlas}) {
        const OverlayBatch batch{vertices, PICTURE_TRIANGLE, picture, &glyphs};
        Draw(batch);
        drawPart(batch, picture ? PICTURE : 0, std::as_bytes(std::span(vertices)).first(sizeof(OverlayVertex)),
                 PICTURE_TRIANGLE, true);
        Draw({vertices, GLYPH_TRIANGLE, picture, &glyphs});
        Draw({vertices, BOTH, picture, &glyphs});
    }
    drawPart({vertices, PICTURE_TRIANGLE, &atlas}, GROUNDED,
             std::as_bytes(std::span(vertices)).first(sizeof(OverlayVertex)), PICTURE_TRIANGLE, true);
}

void OverlayRecording::Clear() {
    isHiddenKnown = false;
    count = 0;
    firstBatch = 0;
    firstCorner = 0;
}

void OverlayRecording::Draw(const OverlayBatch& batch) {
    isHiddenKnown = false;
    Batch& kept = count < batches.size() ? batches[count] : batches.emplace_back();
    ++count;
    kept.vertices.assign(batch.vertices.begin(), batch.vertices.end());
    kept.indices.assign(batch.indices.begin(), batch.indices.end());
    kept.picture = batch.picture;
    kept.glyphs = batch.glyphs;
    kept.pictureRevision = batch.picture ? batch.picture->Revision() : 0;
    kept.glyphsRevision = batch.glyphs ? batch.glyphs->Revision() : 0;
    kept.scissor = batch.scissor;
    kept.isPlain = batch.isPlain;
}

bool OverlayRecording::CoversScreen(Vec2 size) {
    isHiddenKnown = false;
    for (size_t index = count; index-- > 0;) {
        const Batch& kept = batches[index];
        const OverlayBatch batch{kept.vertices, kept.indices, kept.picture, kept.glyphs, kept.scissor};
        if (kept.scissor || kept.indices.size() < 6 || !namesItsVertices(kept))
            continue;
        for (size_t corner = kept.indices.size() / 3 * 3; corner >= 6; corner -= 3) {
            if (cover(batch, std::span(kept.indices).subspan(corner - 6, 6), Vec2(0), size)) {
                firstBatch = index;
                firstCorner = corner - 6;
                return true;
            }
        }
    }
    return false;
}

void OverlayRecording::DrawInto(OverlayPainter& painter) const {
    if (!isHiddenKnown)
        findHidden();
    for (size_t index = firstBatch; index < count; ++index) {
        const Batch& kept = batches[index];
        const std::span<const std::uint32_t> indices =
            kept.isAnyHidden ? std::span(kept.shown)
                             : std::span(kept.indices).subspan(index == firstBatch ? firstCorner : 0);
        // Those of opaque quads in later batches.
        const auto later = std::ranges::upper_bound(holeBatches, index) - holeBatches.begin();
        painter.Draw({kept.vertices, indices, kept.picture, kept.glyphs, kept.scissor, std::span(holes).subspan(later),
                      kept.isPlain});
    }
}

void OverlayRecording::findHidden() const {
    // What lies inside an opaque triangle drawn after it, or inside the quad of two that a picture's opaque part
    // makes, is hidden whatever is drawn between them, and is left out: as the paper behind a comic panel. By a
    // margin, so that the rasteriser's rounding of the corners cannot let a pixel of it through.
    isHiddenKnown = true;
    covers.clear();
    for (size_t index = firstBatch; index < count; ++index) {
        const Batch& kept = batches[index];
        const OverlayBatch batch{kept.vertices, kept.indices, kept.picture, kept.glyphs, kept.scissor};
        if (kept.scissor || !namesItsVertices(kept))
            continue;
        const std::span indices = std::span(kept.indices).first(kept.indices.size() / 3 * 3);
        for (size_t corner = index == firstBatch ? firstCorner : 0; corner < indices.size(); corner += 3) {
            if (!coversLargely(batch, indices.subspan(corner, 3)))
                continue;
            if (corner + 6 <= indices.size() && coversLargely(batch, indices.subspan(corner + 3, 3))) {
                if (const std::optional<std::array<Vec2, 4>> quad = quadOf(batch, indices.subspan(corner, 6))) {
                    const auto [least, most] = boundsOf(kept.vertices, indices.subspan(corner, 6));
                    covers.push_back({index, corner, *quad, 4, least, most});
                    corner += 3;
                    continue;
                }
            }
            const auto at = [&](size_t i) { return kept.vertices[indices[corner + i]].position; };
            const auto [least, most] = boundsOf(kept.vertices, indices.subspan(corner, 3));
            covers.push_back({index, corner, {at(0), at(1), at(2), at(2)}, 3, least, most});
        }
    }
    // The rectangle between the inner two of a quad's corners, each way, lies inside it when it is turned but a
    // little, as paper often is.
    holes.clear();
    holeBatches.clear();
    for (const Cover& cover : covers) {
        if (cover.cornerCount != 4)
            continue;
        std::array<float, 4> xs{};
        std::array<float, 4> ys{};
        for (size_t corner = 0; corner < 4; ++corner) {
            xs[corner] = cover.corners[corner].x;
            ys[corner] = cover.corners[corner].y;
        }
        std::ranges::sort(xs);
        std::ranges::sort(ys);
        const OverlayHole hole{{xs[1] + MARGIN, ys[1] + MARGIN}, {xs[2] - MARGIN, ys[2] - MARGIN}};
        const Vec2 size = hole.most - hole.least;
        if (size.x * size.y < LARGE_AREA ||
            !holdsAll(cover.corners, std::array{hole.least, Vec2(hole.most.x, hole.least.y), hole.most,
                                                Vec2(hole.least.x, hole.most.y)}))
            continue;
        holes.push_back(hole);
        holeBatches.push_back(cover.batch);
    }
    for (size_t index = firstBatch; index < count; ++index) {
        const Batch& kept = batches[index];
        const size_t start = index == firstBatch ? firstCorner : 0;
        const std::span indices = std::span(kept.indices).subspan(start);
        const auto isHidden = [&](size_t corner) {
            if (corner + 3 > indices.size())
                return false;
            const std::span triangle = indices.subspan(corner, 3);
            if (std::ranges::any_of(triangle, [&](std::uint32_t at) { return at >= kept.vertices.size(); }))
                return false;
            const std::array points{kept.vertices[triangle[0]].position, kept.vertices[triangle[1]].position,
                                    kept.vertices[triangle[2]].position};
            const auto [least, most] = boundsOf(kept.vertices, triangle);
            return std::ranges::any_of(covers, [&](const Cover& cover) {
                return (cover.batch > index || (cover.batch == index && cover.corner > corner + start)) &&
                       glm::all(glm::lessThan(cover.least, least)) && glm::all(glm::lessThan(most, cover.most)) &&
                       holdsAll(std::span(cover.corners).first(cover.cornerCount), points);
            });
        };
        kept.shown.clear();
        kept.isAnyHidden = false;
        for (size_t corner = 0; corner < indices.size(); corner += 3) {
            if (isHidden(corner)) {
                kept.isAnyHidden = true;
                continue;
            }
            const std::span rest = indices.subspan(corner, std::min<size_t>(3, indices.size() - corner));
            kept.shown.insert(kept.shown.end(), rest.begin(), rest.end());
        }
    }
}

float OverlayRecording::Pixels() const {
    float pixels = 0;
    for (const Batch& batch : std::span(batches).first(count))
        for (size_t corner = 0; corner + 2 < batch.indices.size(); corner += 3) {
            const std::span triangle = std::span(batch.indices).subspan(corner, 3);
            if (std::ranges::any_of(triangle, [&](std::uint32_t index) { return index >= batch.vertices.size(); }))
                continue;
            const Vec2 a = batch.vertices[triangle[0]].position;
            const Vec2 ab = batch.vertices[triangle[1]].position - a;
            const Vec2 ac = batch.vertices[triangle[2]].position - a;
            pixels += std::abs(ab.x * ac.y - ab.y * ac.x) / 2;
        }
    return pixels;
}

void OverlayRecording::MarkChanges(const OverlayRecording& before, TileMask& mask, glm::ivec2 offset) const {
    const auto mark = [&](const Batch& batch, size_t corner) {
        const std::span triangle = std::span(batch.indices).subspan(corner, 3);
        std::array<OverlayVertex, 3> corners;
        for (size_t i = 0; i < 3; ++i) {
            // Such a batch is not drawn at all.
            if (triangle[i] >= batch.vertices.size())
                return;
            corners[i] = batch.vertices[triangle[i]];
        }
        PixelRect bounds = boundsOf(corners, offset);
        if (batch.scissor)
            bounds = commonOf(bounds, {offset.x + batch.scissor->x, offset.y + batch.scissor->y, batch.scissor->width,
                                       batch.scissor->height});
        mask.Mark(bounds);
    };
    const auto markAll = [&](const Batch& batch) {
        for (size_t corner = 0; corner + 2 < batch.indices.size(); corner += 3)
            mark(batch, corner);
    };
    const auto sameVertex = [](const Batch& a, const Batch& b, std::uint32_t index) {
        return index < a.vertices.size() && index < b.vertices.size() &&
               std::memcmp(&a.vertices[index], &b.vertices[index], sizeof(OverlayVertex)) == 0;
    };
    for (size_t index = 0; index < std::max(count, before.count); ++index) {
        const Batch* now = index < count ? &batches[index] : nullptr;
        const Batch* then = index < before.count ? &before.batches[index] : nullptr;
        const bool isAlike = now && then && now->picture == then->picture && now->glyphs == then->glyphs &&
                             now->pictureRevision == then->pictureRevision &&
                             now->glyphsRevision == then->glyphsRevision && now->scissor == then->scissor &&
                             now->isPlain == then->isPlain && now->indices.size() == then->indices.size();
        if (!isAlike) {
            for (const Batch* batch : {now, then})
                if (batch)
                    markAll(*batch);
            continue;
        }
        // Each pixel is the outcome of the triangles over it, in order.
        for (size_t corner = 0; corner + 2 < now->indices.size(); corner += 3) {
            const bool isSame = std::ranges::all_of(std::views::iota(corner, corner + 3), [&](size_t at) {
                return now->indices[at] == then->indices[at] && sameVertex(*now, *then, now->indices[at]);
            });
            if (!isSame) {
                mark(*now, corner);
                mark(*then, corner);
            }
        }
    }
}

size_t OverlayRecording::BatchesMeeting(const PixelRect& area, glm::ivec2 offset) const {
    return std::ranges::count_if(std::span(batches).first(count), [&](const Batch& batch) {
        for (size_t corner = 0; corner + 2 < batch.indices.size(); corner += 3) {
            const std::span triangle = std::span(batch.indices).subspan(corner, 3);
            if (std::ranges::any_of(triangle, [&](std::uint32_t index) { return index >= batch.vertices.size(); }))
                return false;
            const auto [least, most] = boundsOf(batch.vertices, triangle);
            if (meets(least, most, area, offset))
                return true;
        }
        return false;
    });
}

void OverlayRecording::MarkCovered(TileMask& mask, glm::ivec2 offset, int turnedHeight) const {
    // The middles of the square's corner pixels, and so of all of them, lie inside the polygon.
    const auto holds = [](const ConvexInside& inside, const PixelRect& tile) {
        const std::array<Vec2, 4> middles{Vec2(tile.x + 0.5f, tile.y + 0.5f),
                                          Vec2(tile.x + tile.width - 0.5f, tile.y + 0.5f),
                                          Vec2(tile.x + tile.width - 0.5f, tile.y + tile.height - 0.5f),
                                          Vec2(tile.x + 0.5f, tile.y + tile.height - 0.5f)};
        return inside.HoldsAll(middles);
    };
    const auto markInside = [&](std::span<const Vec2> polygon) {
        Vec2 least = polygon[0];
        Vec2 most = least;
        for (const Vec2& corner : polygon) {
            least = glm::min(least, corner);
            most = glm::max(most, corner);
        }
        glm::ivec2 from = glm::ivec2(glm::floor(least)) + offset;
        glm::ivec2 to = glm::ivec2(glm::ceil(most)) + offset;
        if (turnedHeight > 0) {
            const int top = turnedHeight - to.y;
            to.y = turnedHeight - from.y;
            from.y = top;
        }
        const ConvexInside inside(polygon);
        mask.MarkIf({from.x, from.y, to.x - from.x, to.y - from.y}, [&](PixelRect tile) {
            if (turnedHeight > 0)
                tile.y = turnedHeight - tile.y - tile.height;
            tile.x -= offset.x;
            tile.y -= offset.y;
            return holds(inside, tile);
        });
    };
    for (const Batch& kept : std::span(batches).first(count)) {
        const OverlayBatch batch{kept.vertices, kept.indices, kept.picture, kept.glyphs, kept.scissor};
        if (kept.scissor || !namesItsVertices(kept))
            continue;
        const std::span indices = std::span(kept.indices).first(kept.indices.size() / 3 * 3);
        for (size_t corner = 0; corner < indices.size(); corner += 3) {
            if (!coversLargely(batch, indices.subspan(corner, 3)))
                continue;
            // The two halves of a picture cover the squares along the line between them too.
            if (corner + 6 <= indices.size() && coversLargely(batch, indices.subspan(corner + 3, 3))) {
                if (const std::optional<std::array<Vec2, 4>> quad = quadOf(batch, indices.subspan(corner, 6))) {
                    markInside(*quad);
                    corner += 3;
                    continue;
                }
            }
            const auto at = [&](size_t index) { return kept.vertices[indices[corner + index]].position; };
            markInside(std::array{at(0), at(1), at(2)});
        }
    }
}

} // namespace Tarvo
