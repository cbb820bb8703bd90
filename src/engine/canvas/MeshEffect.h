#pragma once

#include "engine/canvas/UiRect.h"

namespace Tarvo {

/// Changes the vertices of the graphic on its object each time that they are rebuilt, while it is enabled.
/// Several effects work in the order of the components.
class MeshEffect : public UiComponent {
public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;

    void onEnable() override { invalidateMesh(); }
    void onDisable() override { invalidateMesh(); }

protected:
    void invalidateMesh();
};

/// Draws a copy of the graphic behind it, moved and in one colour.
class DropShadow : public MeshEffect {
public:
    Color EffectColor() const { return color; }
    void SetEffectColor(Color value);

    void ModifyMesh(UiMesh& mesh) override;
    void Describe(Fields& fields) override;

protected:
    /// Puts one shadow for each offset, in that order, before the mesh's own vertices.
    void addShadows(UiMesh& mesh, std::span<const Vec2> offsets) const;

    Vec2 distance{1, -1};

private:
    Color color{0, 0, 0, 0.5f};
    bool useGraphicAlpha = true;
};

/// Shadows on all eight sides. A label's own outline is smoother and cheaper, but is not a component of its own.
class BoxOutline final : public DropShadow {
public:
    void ModifyMesh(UiMesh& mesh) override;
};

} // namespace Tarvo
