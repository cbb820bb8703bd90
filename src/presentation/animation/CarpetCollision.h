#pragma once

#include "engine/render/MeshRenderer.h"
#include "presentation/animation/BaseAnimationComponent.h"
#include "presentation/interpolation/Interpolators.h"

namespace Tarvo {

/// Waves a carpet that was hit, through the "_Wind" of its shared material.
class CarpetCollision final : public BaseAnimationComponent {
public:
    void Describe(Fields& fields) override;

    void Play(const Vec3& direction) override;
    void Reset() override;

private:
    void onWake() override;
    void onFrame() override;

    Handle<MeshRenderer> carpetRenderer;
    float animationTime = 3;
    Vec3 targetWind;
    /// Without one the wind rises and dies down again.
    std::optional<Curve> carpetCollisionCurve;
    Vec4 originalWind;

    Handle<Material> carpetMaterial;
    Vector4_Interpolator windInterpolator{Vec4(0), UpdateType::UPDATE};
};

} // namespace Tarvo
