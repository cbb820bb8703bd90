/*
 * Previews a shot's path as dots and an optional line. onStart creates the dots once; each
 * UpdatePoints call then recomputes the positions from the slingshot's present angle, velocity and
 * bonus. Dots and line share the positions that pointOnPath returns, so they agree. Nothing shows
 * until SetActive(true) and a velocity above zero.
 */
#include "slingshot/launcher/SlingshotTrajectoryComponent.h"

#include "engine/physics/PhysicsSettings.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Template.h"
#include "slingshot/launcher/SlingshotComponent.h"

namespace Tarvo {

void SlingshotTrajectoryComponent::Describe(Fields& fields) {
    fields("slingshot", slingshot);
    fields("point", point);
    fields("pointCount", pointCount);
    fields("trajectoryLine", trajectoryLine);
    fields("laserGradient", laserGradient);
    fields("bouncyGradient", bouncyGradient);
}

void SlingshotTrajectoryComponent::onStart() {
    // Saved before styleLine first overwrites the line's gradient, as its default case puts this
    // one back after a bonus.
    if (trajectoryLine)
        trajectoryLineGradient = trajectoryLine->gradient;
    if (!slingshot)
        return;
    for (int i = 0; i < pointCount; ++i) {
        const Handle<SceneObject> dot = point->Instantiate(&slingshot->Owner());
        dot->SetPosition(Owner().Position());
        // Dots 0 and 1 are capped at 0.2, dot 2 gets 0.5 / 3, about 0.167, and from dot 6 on
        // (0.071) the floor of 0.08 holds.
        dot->SetLocalScale(Vec3(Clamp(0.5f / static_cast<float>(i + 1), 0.08f, 0.2f)));
        dot->SetActive(false);
        points.push_back(dot);
    }
}

void SlingshotTrajectoryComponent::UpdatePoints() {
    if (!Owner().IsActive() || !slingshot)
        return;
    const bool isShown = isActive && slingshot->CurrentVelocity() > 0;
    if (trajectoryLine) {
        styleLine();
        trajectoryLine->points.clear();
        trajectoryLine->SetEnabled(isShown);
    }

    // The first point beyond the zone still belongs to the path, so that the line runs off the screen.
    const bool hasDots = slingshot->HasPointsTrajectory();
    const int count = static_cast<int>(points.size());
    // Once true it stays true, so the rest of the loop only switches dots off.
    bool isPathOver = !isShown;
    for (int i = 0; i < count; ++i) {
        SceneObject& dot = *points[static_cast<size_t>(i)];
        bool isOnPath = !isPathOver && (i > 0 || !hasDots);
        if (isOnPath) {
            const Vec3 position = pointOnPath(i);
            dot.SetPosition(position);
            isPathOver = !playZoneBounds.Contains(position);
            isOnPath = !isPathOver || i < count - 1;
            if (isOnPath && trajectoryLine)
                trajectoryLine->points.push_back(position);
        }
        dot.SetActive(isOnPath && hasDots);
    }
}

void SlingshotTrajectoryComponent::styleLine() {
    const float pulse = PingPong(static_cast<float>(Time().now), 1);
    LineRenderer& line = *trajectoryLine;
    line.endWidth = Lerp(0, 0.05f, pulse);
    switch (slingshot->CurrentBonus()) {
    case BonusType::MACHINE_GUN:
        line.gradient = laserGradient;
        line.startWidth = line.endWidth = Lerp(0.1f, 0.25f, pulse);
        break;
    case BonusType::BOUNCY:
        line.gradient = bouncyGradient;
        line.startWidth = Lerp(0.3f, 0.5f, pulse);
        break;
    default:
        line.gradient = trajectoryLineGradient;
        line.startWidth = Lerp(0.15f, 0.3f, pulse);
    }
}

Vec3 SlingshotTrajectoryComponent::pointOnPath(int index) const {
    const Vec3 source = slingshot->ShootSourcePosition();
    Vec2 offset;
    if (slingshot->CurrentAngleDeg() > 0 && slingshot->CurrentBonus() != BonusType::MACHINE_GUN) {
        const float angle = slingshot->CurrentAngleRad();
        const Vec2 velocity = Vec2(std::cos(angle), std::sin(angle)) * slingshot->CurrentVelocity();
        const float gravity = Gravity().y;
        // The arc is back at the source's height after this time. With velocity.y = 5 and gravity
        // = -10 it is 1 s, so point 5 of 25 lies at 0.2 s, 0.8 above the source.
        const float flightTime = -2 * velocity.y / gravity;
        const float time = flightTime * static_cast<float>(index) / static_cast<float>(pointCount);
        offset = velocity * time + Vec2(0, gravity * time * time / 2);
    } else {
        // Flat or downward shots and the machine gun get a straight path, its points one unit
        // apart.
        offset = Vec2(Normalized(slingshot->MidPointPosition() - source)) * static_cast<float>(index);
    }
    return {Vec2(source) + offset, Owner().Position().z};
}

} // namespace Tarvo
