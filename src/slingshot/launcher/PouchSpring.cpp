#include "slingshot/launcher/PouchSpring.h"

#include "slingshot/launcher/SlingshotComponent.h"

namespace Tarvo {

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
    if (slingshot->CurrentBonus() != BonusType::MACHINE_GUN)
        reloadRatio = 0;
}

void PouchSpring::onFrame() {
    if (Owner().LocalPosition() != lastLocalPosition)
        velocity = Vec3(0);
    const Vec3 offset = Owner().Position() - slingshot->MidPointPosition();
    lean(offset);
    swing(offset);
    lastLocalPosition = Owner().LocalPosition();
    reload();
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

void PouchSpring::reload() {
    if (reloadRatio >= 1)
        return;
    reloadRatio = std::min(1.0f, reloadRatio + Time().realDelta / reloadSeconds);
    ammunition->SetLocalScale(Vec3(reloadCurve.Evaluate(reloadRatio)));
}

} // namespace Tarvo
