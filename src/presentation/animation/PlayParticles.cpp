/*
 * Shows and starts a list of particle systems on Play(), and stops and hides them on Reset(),
 * which also runs at waking.
 */
#include "presentation/animation/PlayParticles.h"

namespace Tarvo {

void PlayParticles::Describe(Fields& fields) {
    fields("systems", systems);
}

void PlayParticles::onWake() {
    Reset();
}

void PlayParticles::Play(const Vec3&) {
    for (ParticleSystem* system : systems) {
        if (!system)
            continue;
        system->Owner().SetActive(true);
        system->Play();
    }
}

void PlayParticles::Reset() {
    for (ParticleSystem* system : systems) {
        if (!system)
            continue;
        system->Stop();
        // Leaves the starting to Play(), rather than to the activation of the object.
        system->settings.playOnEnable = false;
        system->Owner().SetActive(false);
    }
}

} // namespace Tarvo
