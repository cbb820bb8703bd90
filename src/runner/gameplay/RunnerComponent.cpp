/*
 * Drives what is seen of a runner's body: a colour blend over its materials, a fading flash, and a
 * part that slides along local z. Waking collects the materials with their regular shaders and
 * prepares the slide; until then the blend and the slide do nothing. Blend and flash share the
 * materials and one routine handle, so starting one ends the other, and cancelling puts the
 * regular shaders back. Starting a slide only sets a target, which the frame update then follows.
 */
#include "runner/gameplay/RunnerComponent.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "presentation/api/GraphicsConsts.h"

namespace Tarvo {

void RunnerComponent::Describe(Fields& fields) {
    fields("TinySpeederSurve", TinySpeederSurve);
    fields("MediumSpeederCurver", MediumSpeederCurver);
    fields("HighSpeederCurver", HighSpeederCurver);
    fields("SwitchCorridorCurve", SwitchCorridorCurve);
    fields("Renderers", Renderers);
    fields("Animators", Animators);
    fields("colliders", colliders);
    fields("shadowCasters", shadowCasters);
    fields("attachedParticleRenderers", attachedParticleRenderers);
    fields("attachedParticleSystems", attachedParticleSystems);
    fields("backAndForthTransform", backAndForthTransform);
    fields("backAndForthFrontZ", backAndForthFrontZ);
    fields("backAndForthWideFrontZ", backAndForthWideFrontZ);
    fields("backAndForthBackZ", backAndForthBackZ);
    fields("backAndForthSpeed", backAndForthSpeed);
}

void RunnerComponent::onWake() {
    if (!Renderers.empty()) {
        mats.emplace();
        regularShaders.emplace();
        // The two lists stay parallel: a renderer without a material still adds a null to both, so
        // that index i means the same renderer in each when the shaders are put back.
        for (const Handle<Renderer>& renderer : Renderers) {
            const Handle<Material> material = renderer ? renderer->OwnMaterial() : nullptr;
            mats->push_back(material);
            regularShaders->push_back(material ? material->GetShader() : nullptr);
        }
        if (!lerpColorShader)
            lerpColorShader = Shader::Find(LERP_COLOR_SHADER);
    }
    for (const Handle<ParticleSystem>& particles : attachedParticleRenderers)
        if (const Handle<Material> material = particles ? particles->OwnMaterial() : nullptr)
            material->SetQueue(GraphicsConsts::PARTICLES_RENDER_QUEUE);
    if (backAndForthTransform) {
        backAndForthInterpolator.emplace(backAndForthBackZ, UpdateType::UPDATE);
        backAndForthInterpolator->clampOutput = true;
        setLocalZ(backAndForthBackZ);
    }
}

void RunnerComponent::onFrame() {
    if (!backAndForthInterpolator || !backAndForthTransform)
        return;
    // While the slide runs, its value is copied to the part. At rest the part is shown unless it
    // stands exactly at the back position.
    if (backAndForthInterpolator->isAnimated())
        setLocalZ(backAndForthInterpolator->value());
    else
        backAndForthTransform->SetActive(backAndForthTransform->LocalPosition().z != backAndForthBackZ);
}

void RunnerComponent::onDestroy() {
    ComponentDispatcher::onDestroy();
    Renderers.clear();
    runnerUID = -1;
    TinySpeederSurve = {};
    MediumSpeederCurver = {};
    HighSpeederCurver = {};
    SwitchCorridorCurve = {};
}

float RunnerComponent::FrontZ() const {
    if (backAndForthWideFrontZ == 0)
        return backAndForthFrontZ;
    const Screen& screen = Engine::Current().screen;
    // The margins count on both sides: a width of 1000 with a `besideX` of 500 gives 2000, which
    // is wider than a height of 1800 with no margin above or below.
    const bool wide = screen.width + 2 * screen.besideX > screen.height + 2 * screen.besideY;
    return wide ? backAndForthWideFrontZ : backAndForthFrontZ;
}

void RunnerComponent::MoveForward() {
    slideTo(FrontZ());
    for (const Handle<ParticleSystem>& particles : attachedParticleSystems)
        if (particles)
            particles->Play();
}

void RunnerComponent::GoBackwards() {
    slideTo(backAndForthBackZ);
    for (const Handle<ParticleSystem>& particles : attachedParticleSystems)
        if (particles)
            particles->Stop();
}

void RunnerComponent::slideTo(float targetZ) {
    if (!backAndForthTransform || !backAndForthInterpolator)
        return;
    backAndForthTransform->SetActive(true);
    const float currentZ = backAndForthTransform->LocalPosition().z;
    // Starting from where the part stands now lets a slide be reversed midway without a jump. The
    // time follows from the distance: from -2 to 1 at speed 0.5 takes 6 seconds, and a speed of 0
    // or less takes none.
    backAndForthInterpolator->setTarget(currentZ);
    const float time = backAndForthSpeed > 0 ? std::abs(currentZ - targetZ) / backAndForthSpeed : 0;
    backAndForthInterpolator->setTarget(targetZ, time);
}

void RunnerComponent::setLocalZ(float z) {
    Vec3 position = backAndForthTransform->LocalPosition();
    position.z = z;
    backAndForthTransform->SetLocalPosition(position);
}

// A blend that ran to its end is not undone here: its materials keep the blend shader and colour
// until `CancelLerpColor` or `Flash`.
void RunnerComponent::LerpColor(Color destColor, float time, float delay, bool deactivateGameObject) {
    if (currentLerpRoutine.IsRunning())
        CancelLerpColor();
    currentLerpRoutine = StartRoutine(lerpColor(destColor, time, delay, deactivateGameObject));
}

Routine RunnerComponent::lerpColor(Color destColor, float time, float delay, bool deactivateGameObject) {
    if (!lerpColorShader || !mats) {
        isLerpingColor = false;
        currentLerpRoutine = {};
        co_return;
    }
    if (delay > 0)
        co_await Seconds{delay};
    lerpTime = Clamp(time, 0.0f, MAX_LERP_TIME);
    currentLerpTime = 0;
    isLerpingColor = true;
    startBlend(destColor);
    while (true) {
        if (!isLerpingColor) {
            currentLerpRoutine = {};
            if (deactivateGameObject)
                Owner().SetActive(false);
            co_return;
        }
        currentLerpTime += Time().delta;
        // The last step is cut to the full time, so the blend ends at exactly 1: with a time of 1
        // and steps of 0.3 it goes 0.3, 0.6, 0.9, 1. The flag is read on the next frame, so the
        // full colour gets its frame before the object is deactivated.
        if (currentLerpTime > lerpTime) {
            currentLerpTime = lerpTime;
            isLerpingColor = false;
        }
        // A blend of no time blends nothing.
        setBlend(lerpTime > 0 ? currentLerpTime / lerpTime : 0);
        co_await NextFrame{};
    }
}

void RunnerComponent::Flash(Color color, float time) {
    CancelLerpColor();
    // The time is tested first: at 0 or less the blend shader is not set, and `flash` never
    // divides by zero.
    if (time > 0 && startBlend(color))
        currentLerpRoutine = StartRoutine(flash(time));
}

Routine RunnerComponent::flash(float time) {
    for (float left = time; left > 0; left -= Time().delta) {
        // Runs from 1 downwards: a flash of 0.4 seconds with steps of 0.1 gives about 1, 0.75,
        // 0.5, 0.25, then ends.
        setBlend(left / time);
        co_await NextFrame{};
    }
    // The handle is cleared first, because `CancelLerpColor` stops the routine it holds, which
    // would be this one.
    currentLerpRoutine = {};
    CancelLerpColor();
}

bool RunnerComponent::startBlend(Color color) {
    if (!lerpColorShader || !mats)
        return false;
    for (const Handle<Material>& material : *mats) {
        if (material) {
            material->SetShader(lerpColorShader);
            material->SetColor(LERP_COLOR, color);
        }
    }
    return true;
}

// Needs `mats` to be present: both routines reach it only after that has been tested.
void RunnerComponent::setBlend(float amount) {
    for (const Handle<Material>& material : *mats)
        if (material)
            material->SetFloat(LERP_COLOR_PARAM, amount);
}

void RunnerComponent::CancelLerpColor() {
    currentLerpRoutine.Stop();
    currentLerpRoutine = {};
    isLerpingColor = false;
    lerpTime = 0;
    currentLerpTime = 0;
    if (!mats || !regularShaders)
        return;
    for (size_t i = 0; i < mats->size() && i < regularShaders->size(); ++i)
        if ((*mats)[i])
            (*mats)[i]->SetShader((*regularShaders)[i]);
}

void RunnerComponent::SetShadowActive(bool active) {
    for (const Handle<BlobShadow>& shadow : shadowCasters)
        if (shadow)
            shadow->SetEnabled(active);
}

void RunnerComponent::SetRenderQ(int renderQ) {
    // Present only after waking with at least one renderer; before that the call has no effect.
    if (!mats)
        return;
    for (const Handle<Material>& material : *mats)
        if (material)
            material->SetQueue(renderQ);
}

void RunnerComponent::SetRunnerData(Tarvo::RunnerType type, std::int64_t uid) {
    runnerType = type;
    runnerUID = uid;
}

} // namespace Tarvo
