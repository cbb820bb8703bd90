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

void OverlayPass::Begin(const PixelRect& area) {
    viewport = area;
    properties.SetVector("_PixelSize", Vec4(2.0f / Engine::Current().screen.Size(), 0, 0));
}

void OverlayPass::Draw(const OverlayBatch& batch) {
    if (batch.indices.empty() || (batch.scissor && std::min(batch.scissor->width, batch.scissor->height) <= 0))
        return;
    const auto [first, last] = std::ranges::minmax(batch.indices);
    if (last >= batch.vertices.size())
        throw std::invalid_argument("an overlay index names no vertex");

    bool hasGlyphs = false;
    bool hasPictures = false;
    indices.clear();
    for (const std::uint32_t index : batch.indices) {
        indices.push_back(index - first);
        (batch.vertices[index].glyph > 0 ? hasGlyphs : hasPictures) = true;
    }
    const int sources = (hasGlyphs ? GLYPHS : 0) | (hasPictures && (batch.picture || hasGlyphs) ? PICTURE : 0);
    Program* program = shaders[sources] ? shaders[sources]->Compile(device, false) : nullptr;
    if (!program)
        return;

    properties.SetTexture("_Glyphs", batch.glyphs);
    device.SetState(shaders[sources]->State());
    program->Use(device, {&properties}, batch.picture);
    if (const std::optional<PixelRect>& clip = batch.scissor) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.x + clip->x, viewport.y + clip->y, clip->width, clip->height);
    }
    buffers.Draw(device, std::as_bytes(batch.vertices.subspan(first, last - first + 1)), indices);
    glDisable(GL_SCISSOR_TEST);
}

void OverlayPass::WarmUp() {
    Texture glyphs(2, 2, PixelFormat::Coverage);
    Texture atlas(2, 2);
    const std::array<OverlayVertex, 2> vertices{{{.glyph = 0}, {.glyph = 1}}};
    using Triangle = std::array<std::uint32_t, 3>;
    for (Texture* picture : {static_cast<Texture*>(nullptr), &atlas})
        for (const Triangle& triangle : {Triangle{0, 0, 0}, Triangle{1, 1, 1}, Triangle{0, 0, 1}})
            Draw({vertices, triangle, picture, &glyphs});
}

} // namespace Tarvo
