/*
 * Counts projectile hits on a lamp and shows the count as the colour of its light and glass. A hit
 * raises collisionCount and starts a timer that takes one hit off again, so the second has to land
 * before the first wears off. The range of the light is either fixed by SetLightRange or animated
 * in onFrame.
 */
#include "targets/mothership/MothershipBulbComponent.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Contact.h"
#include "engine/render/Glow.h"
#include "engine/scene/Engine.h"
#include "presentation/api/AudioNames.h"
#include "presentation/audio/AudioManager.h"
#include "slingshot/launcher/SlingshotProjectileBase.h"

namespace Tarvo {
namespace {

constexpr float SECONDS_BETWEEN_HITS = 0.5f;
// Has to stay longer than SECONDS_BETWEEN_HITS, or a second hit could never count in time. With
// hits at 0 and 1 second, the bulb is fully lit until 3.2.
constexpr float SECONDS_LIT = 2.2f;
constexpr Color DARK_GLASS = Color::FromRgb(0x6A6480);

} // namespace

void MothershipBulbComponent::Describe(Fields& fields) {
    fields("bulbLight", bulbLight);
    fields("glass", glass);
    fields("bulbColorNormal", bulbColorNormal);
    fields("bulbColorCollision1", bulbColorCollision1);
    fields("bulbColorCollision2", bulbColorCollision2);
    fields("leavePlayZoneLightFrequency", leavePlayZoneLightFrequency);
    fields("normalLightFrequency", normalLightFrequency);
}

void MothershipBulbComponent::EnableBulb(bool enable) {
    isBulbEnabled = enable;
    bulbLight->Owner().SetActive(enable);
    collisionCount = enable ? 0 : HITS_TO_LIGHT;
    refreshColor();
}

void MothershipBulbComponent::AnimateLightRange(bool animate) {
    animateRange = animate;
    lightFrequency = normalLightFrequency;
}

void MothershipBulbComponent::SetLightRange(float range) {
    animateRange = false;
    bulbLight->range = range;
}

void MothershipBulbComponent::OnLeavePlayZone() {
    lightFrequency = leavePlayZoneLightFrequency;
    // With the timer stopped, lit bulbs keep their colour while the ship leaves.
    unlightRoutine.Stop();
}

void MothershipBulbComponent::onFrame() {
    if (isBulbEnabled && animateRange && Time().scale != 0)
        bulbLight->range = Lerp(1.4f, 2.5f, PingPong(static_cast<float>(Time().now), lightFrequency));
}

void MothershipBulbComponent::onContact(const Contact& contact) {
    if (!isBulbEnabled || Time().now < nextCollisionDate)
        return;
    nextCollisionDate = Time().now + SECONDS_BETWEEN_HITS;
    // A new hit restarts the wait. If the old timer ran on, it would take a hit off too early.
    unlightRoutine.Stop();
    const auto projectile = contact.otherObject.Get<SlingshotProjectileBase>();
    if (IsCollided() || !projectile)
        return;

    unlightRoutine = StartRoutine(unlight());
    projectile->PlayHit(contact.point, false);
    projectile->AddRelativeForce(-0.5f * contact.relativeVelocity);
    AudioManager::Instance()->PlaySound(AudioGroups::IMPACT_MOTHERSHIP_BULB);
    ++collisionCount;
    refreshColor();
}

Routine MothershipBulbComponent::unlight() {
    co_await Seconds{SECONDS_LIT};
    // Takes off one hit, not both, so a fully lit bulb falls back to its first collision colour.
    --collisionCount;
    refreshColor();
}

void MothershipBulbComponent::refreshColor() {
    bulbLight->color = collisionCount == 1 ? bulbColorCollision1 : IsCollided() ? bulbColorCollision2 : bulbColorNormal;
    if (glass)
        glass->OwnMaterial()->SetColor(Property::COLOR, isBulbEnabled ? bulbLight->color : DARK_GLASS);
}

} // namespace Tarvo
