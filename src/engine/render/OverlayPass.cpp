#include "engine/render/OverlayPass.h"

#include "engine/render/Program.h"
#include "engine/scene/Engine.h"

#include <GLES3/gl3.h>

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

/// Whether two opaque triangles make a rectangle that holds the area from the origin to `size`.
bool cover(const OverlayBatch& batch, std::span<const std::uint32_t> corners, Vec2 size) {
    if (!coversLargely(batch, corners.first(3)) || !coversLargely(batch, corners.last(3)))
        return false;
    Vec2 least = batch.vertices[corners[0]].position;
    Vec2 most = least;
    for (const std::uint32_t corner : corners) {
        least = glm::min(least, batch.vertices[corner].position);
        most = glm::max(most, batch.vertices[corner].position);
    }
    if (!glm::all(glm::lessThanEqual(least, Vec2(0))) || !glm::all(glm::greaterThanEqual(most, size)))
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

} // namespace

OverlayPass::OverlayPass(Device& device)
    : device(device),
      buffers(device, sizeof(OverlayVertex),
              {{Attribute::Position, 2, offsetof(OverlayVertex, position)},
               {Attribute::Uv, 2, offsetof(OverlayVertex, uv)},
               {Attribute::Color, 4, offsetof(OverlayVertex, color), AttributeLayout::Type::UnsignedByte},
               {Attribute::SecondUv, 1, offsetof(OverlayVertex, glyph)}}),
      shaders{Shader::Find("screen/overlay"), Shader::Find("screen/overlay_picture"),
              Shader::Find("screen/overlay_glyphs"), Shader::Find("screen/overlay_mixed")} {}

void OverlayPass::Begin(const PixelRect& area, const PixelRect& surface) {
    viewport = area;
    glViewport(surface.x, surface.y, surface.width, surface.height);
    // From the screen's pixels to the surface's clip space.
    const Vec2 scale = 2.0f / Vec2(surface.width, surface.height);
    const Vec2 shift = Vec2(area.x - surface.x, area.y - surface.y) * scale - 1.0f;
    properties.SetVector("_ToClip", Vec4(scale, shift));
}

void OverlayPass::Draw(const OverlayBatch& batch) {
    if (batch.indices.empty() || (batch.scissor && std::min(batch.scissor->width, batch.scissor->height) <= 0))
        return;
    const auto [first, last] = std::ranges::minmax(batch.indices);
    if (last >= batch.vertices.size())
        throw std::invalid_argument("an overlay index names no vertex");

    // A shader that may read both textures reads both at every pixel. So the pictures are drawn first and the glyphs
    // after them, each with a shader that reads one, unless a glyph lies under a picture that comes after it.
    pictureIndices.clear();
    glyphIndices.clear();
    glyphBounds.clear();
    bool keepsOrder = true;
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
        for (const std::uint32_t index : triangle)
            (isGlyph ? glyphIndices : pictureIndices).push_back(index - first);
    }

    if (batch.scissor) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.x + batch.scissor->x, viewport.y + batch.scissor->y, batch.scissor->width,
                  batch.scissor->height);
    }
    const auto vertices = std::as_bytes(batch.vertices.subspan(first, last - first + 1));
    if (!pictureIndices.empty() && !glyphIndices.empty() && !keepsOrder) {
        indices.clear();
        for (const std::uint32_t index : batch.indices)
            indices.push_back(index - first);
        drawPart(batch, PICTURE | GLYPHS, vertices, indices);
    } else {
        drawPictures(batch, vertices, pictureIndices, first);
        drawPart(batch, GLYPHS, vertices, glyphIndices);
    }
    glDisable(GL_SCISSOR_TEST);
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
    properties.SetTexture("_Glyphs", batch.glyphs);
    DrawState state = shaders[sources]->State();
    if (isOpaque)
        state.blend = Blend::None;
    device.SetState(state);
    program->Use(device, {&properties}, batch.picture);
    buffers.Draw(device, vertices, part);
}

void OverlayPass::WarmUp() {
    Texture glyphs(2, 2, PixelFormat::Coverage);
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
}

void OverlayRecording::Clear() {
    count = 0;
    firstBatch = 0;
    firstCorner = 0;
}

void OverlayRecording::Draw(const OverlayBatch& batch) {
    Batch& kept = count < batches.size() ? batches[count] : batches.emplace_back();
    ++count;
    kept.vertices.assign(batch.vertices.begin(), batch.vertices.end());
    kept.indices.assign(batch.indices.begin(), batch.indices.end());
    kept.picture = batch.picture;
    kept.glyphs = batch.glyphs;
    kept.scissor = batch.scissor;
}

bool OverlayRecording::CoversScreen(Vec2 size) {
    for (size_t index = count; index-- > 0;) {
        const Batch& kept = batches[index];
        const OverlayBatch batch{kept.vertices, kept.indices, kept.picture, kept.glyphs, kept.scissor};
        if (kept.scissor || kept.indices.size() < 6 ||
            std::ranges::any_of(kept.indices, [&](std::uint32_t corner) { return corner >= kept.vertices.size(); }))
            continue;
        for (size_t corner = kept.indices.size() / 3 * 3; corner >= 6; corner -= 3) {
            if (cover(batch, std::span(kept.indices).subspan(corner - 6, 6), size)) {
                firstBatch = index;
                firstCorner = corner - 6;
                return true;
            }
        }
    }
    return false;
}

void OverlayRecording::DrawInto(OverlayPainter& painter) const {
    for (size_t index = firstBatch; index < count; ++index) {
        const Batch& kept = batches[index];
        const size_t from = index == firstBatch ? firstCorner : 0;
        painter.Draw({kept.vertices, std::span(kept.indices).subspan(from), kept.picture, kept.glyphs, kept.scissor});
    }
}

} // namespace Tarvo
