#pragma once

#include "core/ComponentBase.h"
#include "engine/render/MeshRenderer.h"

namespace Tarvo {

/// A fan of light rays in its object's XY plane. The mesh only holds each ray's dice: the shader places and widens it.
class FXRays final : public ComponentBase {
public:
    void Describe(Fields& fields) override;

    float CurrentAlpha() const { return currentAlpha; }
    void SetRaysAlpha(float alpha);
    int GetRenderQueue() const;
    void SetRenderQueue(int queue);

    float radius = 3;

private:
    void onWake() override;
    void onFrame() override;

    int rays = 75;
    Handle<Material> raysMaterial;
    /// Empty until it wakes.
    Handle<Material> material;
    float currentAlpha = 0;
};

} // namespace Tarvo
