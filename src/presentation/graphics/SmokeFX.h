#pragma once

#include "core/ComponentBase.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/interpolation/Interpolators.h"

namespace Tarvo {

/// A strip of smoke, 1 wide and 10 high, that its shader sways. It is invisible until it appears.
class SmokeFX final : public ComponentBase {
public:
    void Describe(Fields& fields) override;

    /// Activates the object and fades the smoke in; at once for a time of 0 or less.
    void Appear(float time);
    /// Fades it out, then deactivates the object.
    void Disappear(float time);

private:
    void onWake() override;
    void onFrame() override;
    void setUp();
    void fadeTo(float alpha, float time);
    void hideIfGone();

    /// The one on its object, unless it is set.
    Handle<MeshRenderer> meshRenderer;
    Handle<Material> smokeMaterial;
    /// From the bottom to the top.
    Gradient smokeColor;
    float defaultAlpha = 1;
    int subdivisions = 20;
    /// How much of the column is built, from the bottom: its top is the widest part and the faintest, so a column whose
    /// colours have faded out lower need not cover the sky above it.
    float length = 1;
    bool useSharedMaterial = true;

    bool isInit = false;
    bool willDisappear = false;
    Handle<Material> rendererMat;
    FloatInterpolator alphaInterpolator{0.0f, UpdateType::UPDATE};
};

} // namespace Tarvo
