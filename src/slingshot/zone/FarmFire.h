#pragma once

#include "engine/assets/Fields.h"
#include "presentation/interpolation/Interpolators.h"

namespace Tarvo {

class Nightfall;
class ParticleSystem;
class Renderer;
class SmokeFX;

/// The burning farm: smoke, flames and their glow, at dusk.
class FarmFire {
public:
    /// Adds to the fields of its owner.
    void Describe(Fields& fields);

    void HideNow();
    void Start();
    void Stop();
    void Update(bool isBurning);

private:
    void setGlowAlpha(float alpha);
    void showGlows(bool show);

    std::vector<Handle<SmokeFX>> smokes;
    std::vector<Handle<ParticleSystem>> fireParticles;
    std::vector<Handle<Renderer>> fireGlowRenderers;
    Handle<Nightfall> nightfall;

    FloatInterpolator fireAlphaInterpolator;
};

} // namespace Tarvo
