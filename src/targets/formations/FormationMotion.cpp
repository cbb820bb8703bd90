/*
 * Holds the movements that formations share: circling a centre, travelling a curve between two
 * gates, and bobbing up and down. The methods work out positions from their settings and write
 * them to the scene objects, without keeping any state of their own, so their owners have to call
 * them each frame.
 */
#include "targets/formations/FormationMotion.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Engine.h"
#include "targets/formations/AlienClusterCurveSlave.h"
#include "targets/formations/AlienClusterGate.h"

namespace Tarvo {

void Orbit::Describe(Fields& fields) {
    fields("orbitCenter", orbitCenter);
    fields("orbitedLocations", orbitedLocations);
    fields("orbitAxis", orbitAxis);
    fields("orbitSpeed", orbitSpeed);
    fields("orbitRadius", orbitRadius);
    fields("bounceOrbit", bounceOrbit);
    fields("minBounceRadius", minBounceRadius);
    fields("maxBounceRadius", maxBounceRadius);
    fields("radiusBounceTime", radiusBounceTime);
}

void Orbit::Advance(float seconds) const {
    if (!orbitCenter)
        return;
    const Vec3 center = orbitCenter->LocalPosition();
    for (const Handle<SceneObject>& object : orbitedLocations) {
        object->RotateAround(orbitCenter->Position(), orbitAxis, orbitSpeed * seconds);
        // Puts the object back at the exact radius, which stops drift and lets a changed
        // orbitRadius take effect at once. Local positions are compared, so the centre and the
        // object need the same parent.
        object->SetLocalPosition(center + Normalized(object->LocalPosition() - center) * orbitRadius);
        // RotateAround also turns the object itself; this keeps it upright within its parent.
        object->SetLocalRotation({});
    }
}

void GatePath::Describe(Fields& fields) {
    fields("entryGate", entryGate);
    fields("exitGate", exitGate);
    fields("p1Transform", p1Transform);
    fields("p2Transform", p2Transform);
}

Vec3 GatePath::PointAt(float t) const {
    // A cubic Bezier curve from the entry gate at 0 to the exit gate at 1. Halfway, the gates
    // weigh 1/8 each and the two control points 3/8 each. All four must be set.
    const float u = 1 - t;
    return u * u * u * entryGate->Owner().Position() + 3 * u * u * t * p1Transform->Position() +
           3 * u * t * t * p2Transform->Position() + t * t * t * exitGate->Owner().Position();
}

void GatePath::Place(std::span<const Handle<AlienClusterCurveSlave>> slaves) const {
    for (const Handle<AlienClusterCurveSlave>& slave : slaves)
        if (slave && slave->IsMovingAlongCurve())
            slave->Owner().SetPosition(PointAt(slave->MoveAlongIndex()));
}

void Levitation::Describe(Fields& fields) {
    fields("levitationFrequency", levitationFrequency);
    fields("levitationAmplitude", levitationAmplitude);
}

void Levitation::Apply(SceneObject& object) const {
    Vec3 position = object.LocalPosition();
    // Replaces the height instead of adding to it, so the object swings around local height 0: an
    // amplitude of 0.5 keeps it between -0.5 and 0.5.
    position.y = static_cast<float>(std::sin(Time().now * levitationFrequency)) * levitationAmplitude;
    object.SetLocalPosition(position);
}

} // namespace Tarvo
