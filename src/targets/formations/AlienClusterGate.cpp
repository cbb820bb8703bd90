/*
 * Shows and hides a gate by interpolating its opacity and scale between zero and the values
 * recorded at wake, which onFrame writes while they are animated. An element that passes sets off
 * particles, a pulse of the centre and a sound. Delayed particles and pulses run as routines,
 * which Dismiss stops.
 */
#include "targets/formations/AlienClusterGate.h"

#include "engine/assets/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/api/AudioNames.h"
#include "presentation/audio/AudioManager.h"

namespace Tarvo {

void AlienClusterGate::Describe(Fields& fields) {
    fields("renderers", renderers);
    fields("appearScaleCurve", appearScaleCurve);
    fields("disappearScaleCurve", disappearScaleCurve);
    fields("expulseElementParticles", expulseElementParticles);
    fields("swallowElementParticles", swallowElementParticles);
    fields("centerTransform", centerTransform);
}

void AlienClusterGate::onWake() {
    // Keeps originalAlpha parallel to `renderers`: applyOpacity uses one index for both.
    for (const Handle<Renderer>& renderer : renderers)
        originalAlpha.push_back(renderer->OwnMaterial()->GetFloat(Property::ALPHA));
    originalLocalScale = Owner().LocalScale();
    localScaleInterpolator.setTarget(originalLocalScale);
    if (centerTransform)
        centerOriginalLocalScale = centerTransform->LocalScale();
}

void AlienClusterGate::onFrame() {
    if (opacity.isAnimated())
        applyOpacity();
    if (localScaleInterpolator.isAnimated())
        Owner().SetLocalScale(localScaleInterpolator.value());
    if (centerTransform && centerLocalScaleInterpolator.isAnimated())
        centerTransform->SetLocalScale(centerLocalScaleInterpolator.value());
}

void AlienClusterGate::applyOpacity() {
    // Works from the stored alpha, not the present one, so repeated fades do not add up: 0.8 at an
    // opacity of 0.5 gives 0.4.
    for (size_t i = 0; i < renderers.size(); ++i)
        renderers[i]->OwnMaterial()->SetFloat(Property::ALPHA, originalAlpha[i] * opacity.value());
}

void AlienClusterGate::Initialize() {
    opacity.setTarget(0);
    // Written at once, since onFrame writes only values that are being animated.
    applyOpacity();
    localScaleInterpolator.setTarget(Vec3(0));
    Owner().SetLocalScale(Vec3(0));
    if (centerTransform)
        centerTransform->SetLocalScale(centerOriginalLocalScale);
}

void AlienClusterGate::Appear(float time, float delay) {
    opacity.setTarget(0);
    opacity.setTarget(1, time, delay);
    localScaleInterpolator.setTarget(Vec3(0));
    localScaleInterpolator.setTarget(originalLocalScale, time, delay, appearScaleCurve);
    // The burst comes halfway through the growth: a time of 1 and a delay of 0.25 give 0.75 s.
    StartRoutine(playAfter(expulseElementParticles, time / 2 + delay));
}

void AlienClusterGate::Dismiss(float scaleTime, float alphaTime, float scaleDelay, float alphaDelay) {
    // Particles or a pulse still waiting for their delay would otherwise go off in a closing gate.
    StopAllRoutines();
    opacity.setTarget(0, alphaTime, alphaDelay);
    // A gate dismissed while it grows shrinks from the size it has reached.
    localScaleInterpolator.setTarget(Owner().LocalScale());
    localScaleInterpolator.setTarget(Vec3(0), scaleTime, scaleDelay, disappearScaleCurve);
}

void AlienClusterGate::passElement(const Handle<ParticleSystem>& particles, float time, float delay) {
    StartRoutine(playAfter(particles, delay));
    StartRoutine(pulseAfter(time, delay));
    // The sound takes the delay itself and needs no routine. Both directions share it.
    AudioManager::Instance()->PlaySound(AudioGroups::BLACK_HOLE_SWALLOW, delay);
}

Routine AlienClusterGate::playAfter(Handle<ParticleSystem> particles, float delay) {
    if (delay != 0)
        co_await Seconds{delay};
    if (particles)
        particles->Play();
}

Routine AlienClusterGate::pulseAfter(float time, float delay) {
    constexpr float PULSE_FACTOR = 2.5f;
    if (delay != 0)
        co_await Seconds{delay};
    centerLocalScaleInterpolator.setTarget(centerOriginalLocalScale);
    // Bounce goes to the target and back: a centre scale of 2 peaks at 5 and ends at 2.
    centerLocalScaleInterpolator.setTarget(centerOriginalLocalScale * PULSE_FACTOR, time,
                                           AnimatedInterpolationMode::Bounce);
}

} // namespace Tarvo
