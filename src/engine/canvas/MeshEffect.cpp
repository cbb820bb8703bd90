/*
 * Makes shadows and outlines by repeating a graphic's vertices at offsets, beneath the originals.
 */
#include "engine/canvas/MeshEffect.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Graphic.h"

namespace Tarvo {

void MeshEffect::invalidateMesh() {
    if (Graphic* graphic = GetRect().companions.graphic)
        graphic->InvalidateDrawing();
}

void DropShadow::Describe(Fields& fields) {
    fields("color", color);
    fields("distance", distance);
    fields("useGraphicAlpha", useGraphicAlpha);
}

void DropShadow::SetEffectColor(Color value) {
    if (std::exchange(color, value) != value)
        invalidateMesh();
}

void DropShadow::ModifyMesh(UiMesh& mesh) {
    addShadows(mesh, {&distance, 1});
}

void DropShadow::addShadows(UiMesh& mesh, std::span<const Vec2> offsets) const {
    const size_t count = mesh.size();
    mesh.resize(count * (offsets.size() + 1));
    for (size_t copy = 0; copy < offsets.size(); ++copy) {
        for (size_t i = copy * count; i < (copy + 1) * count; ++i) {
            // Hands the unchanged vertex on to the next block before this one is moved and tinted.
            // Six vertices and two offsets give 18: shadows in 0 to 11, the originals in 12 to 17.
            mesh[i + count] = mesh[i];
            mesh[i].position += offsets[copy];
            // The vertex still has the graphic's own alpha here: 0.5 with a shadow of 0.5 gives
            // 0.25.
            mesh[i].color = useGraphicAlpha ? color.WithAlpha(color.a * mesh[i].color.a) : color;
        }
    }
}

void BoxOutline::ModifyMesh(UiMesh& mesh) {
    const float x = distance.x;
    const float y = distance.y;
    addShadows(mesh, std::array<Vec2, 8>{{{x, y}, {x, -y}, {-x, y}, {-x, -y}, {x, 0}, {-x, 0}, {0, y}, {0, -y}}});
}

} // namespace Tarvo
