#pragma once

#include "engine/scene/SceneObject.h"

#include <vector>

namespace Tarvo {

class AlienClusterCurveSlave;
class AlienClusterGate;

/// Objects that circle a centre, which is their sibling.
struct Orbit {
    Handle<SceneObject> orbitCenter;
    std::vector<Handle<SceneObject>> orbitedLocations;
    /// In the world.
    Vec3 orbitAxis = Axis::FORWARD;
    /// Degrees a second.
    float orbitSpeed = 50;
    float orbitRadius = 0;
    /// The radius pulses between the two bounds, out and back in `radiusBounceTime` seconds.
    bool bounceOrbit = false;
    float minBounceRadius = 0;
    float maxBounceRadius = 0;
    float radiusBounceTime = 4;

    void Describe(Fields& fields);
    /// Turns them on by that much time, and puts them at the radius.
    void Advance(float seconds) const;
};

/// A cubic Bézier curve between two gates. It follows its four objects as they move.
struct GatePath {
    Handle<AlienClusterGate> entryGate;
    Handle<AlienClusterGate> exitGate;
    Handle<SceneObject> p1Transform;
    Handle<SceneObject> p2Transform;

    void Describe(Fields& fields);
    bool IsComplete() const { return entryGate && exitGate && p1Transform && p2Transform; }
    Vec3 PointAt(float t) const;
    /// Puts those that are travelling where their progress has brought them.
    void Place(std::span<const Handle<AlienClusterCurveSlave>> slaves) const;
};

/// Bobbing up and down about a local height of 0.
struct Levitation {
    /// Radians a second.
    float levitationFrequency = 2;
    float levitationAmplitude = 0.25f;

    void Describe(Fields& fields);
    void Apply(SceneObject& object) const;
};

} // namespace Tarvo
