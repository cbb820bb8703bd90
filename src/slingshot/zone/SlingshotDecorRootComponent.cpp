/*
 * Controls the sky's tint, the boss veil and the grass, and drives the clouds each frame. The sky
 * and the veil are both Tints: FadeTo sets up a fade and onFrame carries it on through Update. The
 * grass runs apart from these, in a routine started once by onWake that never finishes.
 */
#include "slingshot/zone/SlingshotDecorRootComponent.h"

#include "engine/render/Renderer.h"
#include "slingshot/zone/SlingshotCloudsComponent.h"

namespace Tarvo {

void SlingshotDecorRootComponent::Describe(Fields& fields) {
    CoreGameScript::Describe(fields);
    fields("farPlaneColorNormal", farPlaneColorNormal);
    fields("farPlaneColorMothership", farPlaneColorMothership);
    fields("farPlaneColorBoss", farPlaneColorBoss);
    fields("farPlaneRenderer", farPlane.renderer);
    // The sky's sides, which a phone's view leaves out.
    fields("farPlaneSides", farPlane.alike);
    fields("bossAmbientRenderer", bossAmbient.renderer);
    fields("forefrontGrass", forefrontGrass);
    fields("forefrontBackGrass", forefrontBackGrass);
    fields("grassMaxSize", grassMaxSize);
    fields("grassMaxgrowFactor", grassMaxgrowFactor);
    fields("clouds", clouds);
}

void SlingshotDecorRootComponent::onWake() {
    CoreGameScript::onWake();
    // The boss colour with zero alpha, so that later fades change only the opacity.
    bossAmbient.Set(bossAmbientHidden());
    farPlane.Set(farPlaneColorNormal);
    StartRoutine(animateGrass());
}

void SlingshotDecorRootComponent::onFrame() {
    farPlane.Update();
    bossAmbient.Update();
    // The veil is switched off only when it is fully clear and no fade is running; otherwise a
    // fade-in that starts from alpha 0 would be hidden at once.
    if (!bossAmbient.interpolator.isAnimated() && bossAmbient.Current().a == 0)
        bossAmbient.renderer->Owner().SetActive(false);
    if (clouds)
        clouds->UpdateValues();
}

void SlingshotDecorRootComponent::EnableBossAmbient(float time, float delay) {
    // onFrame switches the object off when it is clear, so it has to be active again before the
    // fade.
    bossAmbient.renderer->Owner().SetActive(true);
    bossAmbient.FadeTo(farPlaneColorBoss, time, delay);
}

Routine SlingshotDecorRootComponent::animateGrass() {
    constexpr float SLOWEST_GROWTH = 0.02f;
    constexpr float BACK_SHARE = 0.1f;
    const Vec3 frontScale = forefrontGrass->LocalScale();
    const Vec3 backScale = forefrontBackGrass->LocalScale();
    // Changes both scales by a share of their original size. As the front grows by 0.2, the back
    // shrinks to 98 percent; a negative rate reverses both.
    const auto grow = [&](float rate) {
        const float step = rate * Time().delta;
        forefrontGrass->SetLocalScale(forefrontGrass->LocalScale() + frontScale * step);
        forefrontBackGrass->SetLocalScale(forefrontBackGrass->LocalScale() - backScale * step * BACK_SHARE);
    };
    while (true) {
        // The limits are absolute, which is why the front's X scale has to start at 1. At a rate
        // of 0.5 a second, growing to 1.2 takes about 0.4 s.
        const float size = SharedRandom().Range(1.0f, grassMaxSize);
        const float rate = SharedRandom().Range(SLOWEST_GROWTH, grassMaxgrowFactor);
        while (forefrontGrass->LocalScale().x < size) {
            grow(rate);
            co_await NextFrame{};
        }
        // Waits even if the loop above did not run; with a size of 1 neither loop does, and the
        // routine would spin without ever yielding.
        co_await NextFrame{};
        while (forefrontGrass->LocalScale().x > 1) {
            grow(-rate);
            co_await NextFrame{};
        }
        co_await NextFrame{};
    }
}

// Read from the main renderer alone; those in `alike` only receive colours.
Color SlingshotDecorRootComponent::Tint::Current() const {
    return renderer->OwnMaterial()->GetColor(Property::COLOR);
}

void SlingshotDecorRootComponent::Tint::Set(const Color& color) const {
    renderer->OwnMaterial()->SetColor(Property::COLOR, color);
    for (const Handle<Renderer>& other : alike)
        other->OwnMaterial()->SetColor(Property::COLOR, color);
}

void SlingshotDecorRootComponent::Tint::FadeTo(const Color& color, float time, float delay) {
    // Starting from the colour on show lets a new fade replace an unfinished one without a jump.
    interpolator.setTarget(Current());
    interpolator.setTarget(color, time, delay);
    // Written at once, so the renderers in `alike` match before the next Update.
    Set(interpolator.value());
}

void SlingshotDecorRootComponent::Tint::Update() const {
    if (interpolator.isAnimated())
        Set(interpolator.value());
}

} // namespace Tarvo
