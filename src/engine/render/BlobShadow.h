#pragma once

#include "engine/render/Renderer.h"

namespace Tarvo {

/// A soft, level patch of shade under its object.
class BlobShadow final : public Renderer {
public:
    BlobShadow() : Renderer("materials/blob_shadow") {}

    void Describe(Fields& fields) override;
    Box Bounds() const override;
    void Build(TriangleBatch& batch) const override;

    Color color = Color::FromRgb(0x2B2233).WithAlpha(0.4f);
    /// Along the world's X and Z, times the object's scale.
    Vec2 size{1};
    /// The shadow lies at this object's height; without one, at `groundHeight`; without that, at its own object's.
    Handle<SceneObject> ground;
    std::optional<float> groundHeight;
    /// It shrinks and fades as the object rises, and is gone at this height above the ground.
    float fadeHeight = 4;
};

} // namespace Tarvo
