/*
 * Keeps the look of a gate apart from the travel of the objects, which only ask it to play an
 * effect. Initialize hides it, Appear brings it up from nothing and Dismiss takes it away again.
 * The two element animations share one path and differ in their particles.
 */
#pragma once

#include "core/ComponentBase.h"
#include "presentation/interpolation/Interpolators.h"

namespace Tarvo {

class ParticleSystem;
class Renderer;

/// A black hole at one end of a curve. Times and delays are seconds.
class AlienClusterGate final : public ComponentBase {
public:
    /// Makes it invisible.
    void Initialize();
    void Appear(float time, float delay);
    // Size and alpha have their own timing, so a caller can let the gate shrink first and fade
    // afterwards.
    void Dismiss(float scaleTime, float alphaTime, float scaleDelay, float alphaDelay);
    void ExpulseElementAnimation(float time, float delay) { passElement(expulseElementParticles, time, delay); }
    void SwallowElementAnimation(float time, float delay) { passElement(swallowElementParticles, time, delay); }

    void Describe(Fields& fields) override;

private:
    void onWake() override;
    void onFrame() override;
    void applyOpacity();
    void passElement(const Handle<ParticleSystem>& particles, float time, float delay);
    Routine playAfter(Handle<ParticleSystem> particles, float delay);
    Routine pulseAfter(float time, float delay);

    std::vector<Handle<Renderer>> renderers;
    Curve appearScaleCurve;
    Curve disappearScaleCurve;
    Handle<ParticleSystem> expulseElementParticles;
    Handle<ParticleSystem> swallowElementParticles;
    // Optional: without it there is no visible pulse.
    Handle<SceneObject> centerTransform;

    // One entry for each renderer, in the same order.
    std::vector<float> originalAlpha;
    /// Multiplies each renderer's original alpha.
    FloatInterpolator opacity;
    Vector3_Interpolator localScaleInterpolator;
    // Separate from the scale of the whole gate, so that a pulse can run while the gate grows or
    // shrinks.
    Vector3_Interpolator centerLocalScaleInterpolator;
    Vec3 originalLocalScale;
    Vec3 centerOriginalLocalScale;
};

} // namespace Tarvo
