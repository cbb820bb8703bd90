#include "engine/render/OverlayPass.h"

#include "engine/render/Program.h"
#include "engine/scene/Engine.h"

#include <GLES3/gl3.h>

namespace Tarvo {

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
        drawPart(batch, batch.picture ? PICTURE : 0, vertices, pictureIndices);
        drawPart(batch, GLYPHS, vertices, glyphIndices);
    }
    glDisable(GL_SCISSOR_TEST);
}

void OverlayPass::drawPart(const OverlayBatch& batch, int sources, std::span<const std::byte> vertices,
                           std::span<const std::uint32_t> part) {
    Program* program = shaders[sources] ? shaders[sources]->Compile(device, false) : nullptr;
    if (part.empty() || !program)
        return;
    properties.SetTexture("_Glyphs", batch.glyphs);
    device.SetState(shaders[sources]->State());
    program->Use(device, {&properties}, batch.picture);
    buffers.Draw(device, vertices, part);
}

void OverlayPass::WarmUp() {
    Texture glyphs(2, 2, PixelFormat::Coverage);
    Texture atlas(2, 2);
    const std::array<OverlayVertex, 2> vertices{{{.glyph = 0}, {.glyph = 1}}};
    // A picture, a glyph, and a picture over a glyph.
    constexpr std::array<std::uint32_t, 3> PICTURE_TRIANGLE{0, 0, 0};
    constexpr std::array<std::uint32_t, 3> GLYPH_TRIANGLE{1, 1, 1};
    constexpr std::array<std::uint32_t, 6> BOTH{1, 1, 1, 0, 0, 0};
    for (Texture* picture : {static_cast<Texture*>(nullptr), &atlas}) {
        Draw({vertices, PICTURE_TRIANGLE, picture, &glyphs});
        Draw({vertices, GLYPH_TRIANGLE, picture, &glyphs});
        Draw({vertices, BOTH, picture, &glyphs});
    }
}

} // namespace Tarvo
