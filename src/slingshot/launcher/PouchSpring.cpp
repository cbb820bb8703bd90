#include "slingshot/launcher/PouchSpring.h"

#include "slingshot/launcher/SlingshotComponent.h"
#include "slingshot/launcher/SlingshotProjectileBase.h"

namespace Tarvo {
namespace {

/// How near the pouch a shot must leave to be thrown by it, rather than beside it or from elsewhere.
constexpr float POUCH_REACH = 0.1f;

} // namespace

void PouchSpring::Describe(Fields& fields) {
    fields("slingshot", slingshot);
    fields("ammunition", ammunition);
    fields("frequency", frequency);
    fields("dampingRatio", dampingRatio);
    fields("maxLeanDegrees", maxLeanDegrees);
    fields("reloadSeconds", reloadSeconds);
    fields("reloadCurve", reloadCurve);
}

void PouchSpring::onStart() {
    slingshot->AddEventListener(SlingshotEvent::EVT_DID_SHOOT_PROJECTILE, this, &PouchSpring::onShot);
}

void PouchSpring::onShot() {
    // The machine gun fires while the finger holds the pouch.
    if (slingshot->CurrentBonus() == BonusType::MACHINE_GUN)
        return;
    reloadRatio = 0;
    if (const Handle<SlingshotProjectileBase> shot = slingshot->LastShot();
        shot && Distance(shot->Owner().Position(), Owner().Position()) < POUCH_REACH) {
        carrier = shot;
        carryDirection = Normalized(slingshot->MidPointPosition() - Owner().Position());
        // Where the finger let go, at rest.
        lastLocalPosition = Owner().LocalPosition();
        velocity = Vec3(0);
    }
}

void PouchSpring::onFrame() {
    if (Owner().LocalPosition() != lastLocalPosition) {
        velocity = Vec3(0);
        carrier = nullptr;
    }
    const bool isCarried = carry();
    const Vec3 offset = Owner().Position() - slingshot->MidPointPosition();
    lean(offset);
    if (!isCarried)
        swing(offset);
    lastLocalPosition = Owner().LocalPosition();
    // The next projectile comes in once the pouch is empty.
    reload(isCarried ? 0 : Time().realDelta);
}

bool PouchSpring::carry() {
    // A shot that has gone back to its pool, or hit something on its way out, holds nothing.
    if (carrier && !carrier->Owner().IsActive())
        carrier = nullptr;
    if (!carrier)
        return false;
    const Vec3 shot = carrier->Owner().Position();
    if (Dot(shot - slingshot->MidPointPosition(), carryDirection) < 0) {
        Owner().SetPosition(shot);
        return true;
    }
    velocity = carrier->CurrentVelocity();
    carrier = nullptr;
    return false;
}

void PouchSpring::lean(const Vec3& offset) {
    // The added unit keeps it upright near its rest, where the pull has no direction to speak of.
    const float degrees = std::atan2(offset.x, std::abs(offset.y) + 1) * RAD_TO_DEG;
    Owner().SetLocalEuler({0, 0, Clamp(degrees, -maxLeanDegrees, maxLeanDegrees)});
}

void PouchSpring::swing(Vec3 offset) {
    // The damped spring's exact solution, which holds at any frame rate.
    const float time = Time().realDelta;
    const float decayRate = dampingRatio * frequency;
    const float swingRate = frequency * std::sqrt(1 - dampingRatio * dampingRatio);
    const float decay = std::exp(-decayRate * time);
    const float cosine = std::cos(swingRate * time);
    const float sine = std::sin(swingRate * time);
    const Vec3 quadrature = (velocity + offset * decayRate) / swingRate;
    const Vec3 next = (offset * cosine + quadrature * sine) * decay;
    velocity = (quadrature * cosine - offset * sine) * swingRate * decay - next * decayRate;
    Owner().SetPosition(slingshot->MidPointPosition() + next);
}

void PouchSpring::reload(float seconds) {
    if (reloadRatio >= 1)
        return;
    reloadRatio = std::min(1.0f, reloadRatio + seconds / reloadSeconds);
    ammunition->SetLocalScale(Vec3(reloadCurve.Evaluate(reloadRatio)));
}

} // namespace Tarvo
