/*
 * Converts between a Cartesian point and a radius with two angles, y being up. Constructors and
 * changes all end in SetRadius and SetRotation, which apply the bounds, so a stored value can
 * differ from the one passed in. The setters return the object for chaining.
 */
#include "core/helpers/SphericalCoordinates.h"

#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace Tarvo {

namespace {

float KeepWithin(float angle, float min, float max, bool loops) {
    // With the default bounds, a polar angle of 2.5 PI loops to 0.5 PI, while an elevation of 2
    // stops at PI / 3.
    return loops ? Repeat(angle, max - min) : Clamp(angle, min, max);
}

} // namespace

SphericalCoordinates::SphericalCoordinates(float radius, float polar, float elevation, const SphericalBounds& bounds)
    : bounds(bounds) {
    // The bounds must be in place before this, since both setters read them.
    SetRadius(radius).SetRotation(polar, elevation);
}

SphericalCoordinates::SphericalCoordinates(const Vec3& position, const SphericalBounds& bounds) : bounds(bounds) {
    FromCartesian(position);
}

SphericalCoordinates::SphericalCoordinates(const SceneObject& transform, const SphericalBounds& bounds)
    : SphericalCoordinates(transform.Position(), bounds) {}

Vec3 SphericalCoordinates::toCartesian() const {
    const float ground = radius * std::cos(elevation);
    return {ground * std::cos(polar), radius * std::sin(elevation), ground * std::sin(polar)};
}

SphericalCoordinates& SphericalCoordinates::FromCartesian(Vec3 position) {
    // Avoids dividing by 0: the quotient becomes infinite and its arctangent a quarter turn.
    if (position.x == 0)
        position.x = std::numeric_limits<float>::denorm_min();
    // Must come first, as the elevation is worked out from the limited radius.
    SetRadius(Length(position));
    SetRotation(std::atan(position.z / position.x), std::asin(position.y / radius));
    // The arctangent covers only the half circle where x is positive. By default (-1, 0, 1) first
    // gives -PI / 4, stored as 7 PI / 4; the half turn then makes it 3 PI / 4.
    return position.x < 0 ? RotatePolarAngle(PI) : *this;
}

SphericalCoordinates& SphericalCoordinates::Rotate(float polarBy, float elevationBy) {
    return SetRotation(polar + polarBy, elevation + elevationBy);
}

SphericalCoordinates& SphericalCoordinates::SetRotation(float newPolar, float newElevation) {
    polar = KeepWithin(newPolar, bounds.minPolar, bounds.maxPolar, loopPolar);
    elevation = KeepWithin(newElevation, bounds.minElevation, bounds.maxElevation, loopElevation);
    return *this;
}

SphericalCoordinates& SphericalCoordinates::SetRadius(float newRadius) {
    radius = Clamp(newRadius, bounds.minRadius, bounds.maxRadius);
    return *this;
}

std::string SphericalCoordinates::ToString() const {
    return fmt::format("[Radius] {}. [Polar] {}. [Elevation] {}.", radius, polar, elevation);
}

} // namespace Tarvo
