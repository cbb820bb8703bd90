#pragma once

#include "engine/render/Renderer.h"

namespace Tarvo {

/// What stands for a light: a soft halo that faces the camera.
class Glow final : public Renderer {
public:
    Glow() : Renderer("materials/glow") {}

    void Describe(Fields& fields) override;
    Box Bounds() const override;
    void Build(TriangleBatch& batch) const override;

    Color color;
    /// The halo is `range * sizePerRange` world units across.
    float range = 1;
    float sizePerRange = 1;
    float intensity = 1;
    /// How far it is drawn towards the camera, to clear the lamp that it sits in.
    float lift = 0;
};

} // namespace Tarvo
