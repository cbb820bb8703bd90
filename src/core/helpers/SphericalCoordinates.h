#pragma once

#include "engine/math/Math.h"

#include <string>

namespace Tarvo {

class SceneObject;

/// Angles are radians.
struct SphericalBounds {
    float minRadius = 1;
    float maxRadius = 50;
    float minPolar = 0;
    float maxPolar = 2 * PI;
    float minElevation = 0;
    float maxElevation = PI / 3;
};

/// A point as a radius, a polar angle and an elevation (radians), each kept within its bounds.
class SphericalCoordinates {
public:
    /// Every bound and value is 0.
    SphericalCoordinates() = default;
    SphericalCoordinates(float radius, float polar, float elevation, const SphericalBounds& bounds = {});
    explicit SphericalCoordinates(const Vec3& position, const SphericalBounds& bounds = {});
    explicit SphericalCoordinates(const SceneObject& transform, const SphericalBounds& bounds = {});

    float Radius() const { return radius; }
    float Polar() const { return polar; }
    float Elevation() const { return elevation; }

    Vec3 toCartesian() const;
    /// The elevation is NaN when the position is higher than the greatest radius.
    SphericalCoordinates& FromCartesian(Vec3 position);

    SphericalCoordinates& RotatePolarAngle(float angle) { return Rotate(angle, 0); }
    SphericalCoordinates& RotateElevationAngle(float angle) { return Rotate(0, angle); }
    SphericalCoordinates& Rotate(float polarBy, float elevationBy);
    SphericalCoordinates& SetPolarAngle(float angle) { return SetRotation(angle, elevation); }
    SphericalCoordinates& SetElevationAngle(float angle) { return SetRotation(polar, angle); }
    SphericalCoordinates& SetRotation(float newPolar, float newElevation);
    SphericalCoordinates& TranslateRadius(float distance) { return SetRadius(radius + distance); }
    SphericalCoordinates& SetRadius(float newRadius);

    std::string ToString() const;

    /// Whether the angle wraps around at its bounds instead of stopping.
    bool loopPolar = true;
    bool loopElevation = false;

private:
    SphericalBounds bounds{0, 0, 0, 0, 0, 0};
    float radius = 0;
    float polar = 0;
    float elevation = 0;
};

} // namespace Tarvo
