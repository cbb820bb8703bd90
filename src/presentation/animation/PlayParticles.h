#pragma once

#include "engine/render/ParticleSystem.h"
#include "presentation/animation/BaseAnimationComponent.h"

namespace Tarvo {

/// Keeps particle systems hidden until it is played.
class PlayParticles final : public BaseAnimationComponent {
public:
    void Describe(Fields& fields) override;

    void Play(const Vec3& direction) override;
    void Reset() override;

private:
    void onWake() override;

    std::vector<Handle<ParticleSystem>> systems;
};

} // namespace Tarvo
