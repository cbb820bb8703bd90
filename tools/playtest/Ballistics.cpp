#include "playtest/Ballistics.h"

#include "engine/physics/PhysicsSettings.h"
#include "slingshot/launcher/SlingshotComponent.h"

namespace Tarvo {
namespace {

constexpr float LONGEST_FLIGHT_SECONDS = 1.5f;
constexpr float SEARCH_STEP_SECONDS = 0.002f;

/// With the half step by which stepped physics falls ahead of the parabola.
Vec2 fallAfter(float seconds) {
    return Vec2(Gravity()) * seconds * (seconds + Time().physicsStep) / 2.0f;
}

} // namespace

Vec2 Shot::At(float seconds) const {
    return launch.At(seconds) + fallAfter(seconds);
}

std::optional<Shot> AimAt(const SlingshotComponent& slingshot, const Motion& target) {
    const Vec2 mid(slingshot.MidPointPosition());
    const float tension = slingshot.MaxRopeTension();
    const float speed = tension * slingshot.SlingshotPower() * SlingshotComponent::SPEED_PER_POWER;

    // Gravity aside, every shot passes the mid point, and from then on lies on a growing circle around it.
    for (float time = tension / speed; time < LONGEST_FLIGHT_SECONDS; time += SEARCH_STEP_SECONDS) {
        const Vec2 toTarget = target.At(time) - fallAfter(time) - mid;
        if (Length(toTarget) <= speed * time - tension) {
            const Vec2 direction = Normalized(toTarget);
            return Shot{-direction * tension, {mid - direction * tension, direction * speed}, time};
        }
    }
    return std::nullopt;
}

} // namespace Tarvo
