#pragma once

#include "core/ComponentBase.h"
#include "engine/render/MeshRenderer.h"

namespace Tarvo {

/// A fan of light rays in its object's XY plane. The mesh only holds each ray's dice: the shader places and widens it.
class FXRays final : public ComponentBase {
public:
    void Describe(Fields& fields) override;

    float CurrentAlpha() const { return currentAlpha.value_or(0); }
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
    /// Until it is set, the rays show as their material has them.
    std::optional<float> currentAlpha;
};

} // namespace Tarvo
