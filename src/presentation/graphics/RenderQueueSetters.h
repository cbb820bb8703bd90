#pragma once

#include "core/ComponentBase.h"
#include "engine/render/ParticleSystem.h"

namespace Tarvo {

/// Draws the shadow on its object after the ground and the props.
class BlobShadowComponent final : public ComponentBase {
    void onStart() override;
};

/// Draws a particle system after the characters, or in a queue of the designer's choice.
class ParticleRenderQSetter final : public ComponentBase {
public:
    void Describe(Fields& fields) override;

private:
    void onWake() override;

    /// The one on its object, unless it is set.
    Handle<ParticleSystem> thisRenderer;
    bool useCustomrenderQ = false;
    int customRenderQ = 0;
};

} // namespace Tarvo
