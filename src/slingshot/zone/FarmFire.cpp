/*
 * Lights and puts out the farm by switching smoke, flames, glow and dusk together over one fade
 * time. Start and Stop only set the glow's target; Update has to run each frame to carry the fade
 * to the materials.
 */
#include "slingshot/zone/FarmFire.h"

#include "engine/render/ParticleSystem.h"
#include "presentation/graphics/SmokeFX.h"
#include "slingshot/zone/Nightfall.h"

namespace Tarvo {

namespace {

// Seconds, shared by the smoke, the glow and the dusk so that they change in step.
constexpr float FADE_TIME = 0.5f;

} // namespace

void FarmFire::Describe(Fields& fields) {
    fields("smokes", smokes);
    fields("fireParticles", fireParticles);
    fields("fireGlowRenderers", fireGlowRenderers);
    fields("nightfall", nightfall);
}

void FarmFire::HideNow() {
    for (const Handle<SmokeFX>& smoke : smokes)
        smoke->Disappear(0);
    setGlowAlpha(0);
    showGlows(false);
}

void FarmFire::Start() {
    for (const Handle<SmokeFX>& smoke : smokes)
        smoke->Appear(FADE_TIME);
    for (const Handle<ParticleSystem>& flames : fireParticles) {
        flames->Owner().SetActive(true);
        flames->Play();
    }
    showGlows(true);
    fireAlphaInterpolator.setTarget(1, FADE_TIME);
    if (nightfall)
        nightfall->SetDusk(true, FADE_TIME);
}

void FarmFire::Stop() {
    for (const Handle<SmokeFX>& smoke : smokes)
        smoke->Disappear(FADE_TIME);
    for (const Handle<ParticleSystem>& flames : fireParticles)
        flames->Stop();
    // The glow objects stay active here, or the fade-out would not be seen; Update hides them when
    // it is over.
    fireAlphaInterpolator.setTarget(0, FADE_TIME);
    if (nightfall)
        nightfall->SetDusk(false, FADE_TIME);
}

// `isBurning` matters only once the fade has ended: it keeps the glow of a lit fire from being
// hidden.
void FarmFire::Update(bool isBurning) {
    if (fireAlphaInterpolator.isAnimated())
        setGlowAlpha(fireAlphaInterpolator.value());
    else if (!isBurning)
        showGlows(false);
}

void FarmFire::setGlowAlpha(float alpha) {
    for (const Handle<Renderer>& glow : fireGlowRenderers)
        glow->OwnMaterial()->SetFloat(Property::ALPHA, alpha);
}

void FarmFire::showGlows(bool show) {
    for (const Handle<Renderer>& glow : fireGlowRenderers)
        glow->Owner().SetActive(show);
}

} // namespace Tarvo
