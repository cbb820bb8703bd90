/*
 * Moves a lens about its parent's origin by keeping its local position as a radius, an elevation
 * and a polar angle. A timed request starts that coordinate's Move, and each frame adds what the
 * Moves have gained and writes the position back, so all three can run at once with times of their
 * own. Rotation is kept apart, in two Turns that blend between orientations fixed when they start.
 * Callers give angles in degrees, while the stored ones are radians.
 */
#include "presentation/camera/CameraSphericalController.h"

namespace Tarvo {

void CameraSphericalController::Move::Start(float change, float time, Mode mode) {
    interpolator.clampOutput = true;
    // StopAllInterpolators may have left it paused.
    interpolator.SetPaused(false);
    // Both the interpolator and this count restart from 0. An old count would be subtracted from
    // the new move's first increment.
    applied = 0;
    interpolator.setTarget(0);
    interpolator.setTarget(change, time, mode);
}

// Gives the change since the last call, not the total: values of 4 and then 7 yield 4 and then 3.
// Increments let a move add to a coordinate that something else also changes.
float CameraSphericalController::Move::TakeIncrement() {
    return interpolator.isAnimated() ? interpolator.value() - std::exchange(applied, interpolator.value()) : 0;
}

Quat CameraSphericalController::Turn::Advance() {
    // A duration of 0 would divide by zero, so it counts as finished and lands on the goal at the
    // next frame.
    const float t = duration > 0 ? Clamp01(static_cast<float>(Time().now - startTime) / duration) : 1;
    isMoving = t < 1;
    return Slerp(from, to, t);
}

void CameraSphericalController::onWake() {
    // Local, so turns and shakes of the parent carry the lens along without changing its
    // coordinates.
    spherical = SphericalCoordinates(Owner().LocalPosition());
}

void CameraSphericalController::onFrame() {
    spherical.RotateElevationAngle(elevationMove.TakeIncrement());
    spherical.RotatePolarAngle(polarMove.TakeIncrement());
    spherical.TranslateRadius(radiusMove.TakeIncrement());
    apply();
    if (pivotTurn.isMoving)
        Owner().SetLocalRotation(pivotTurn.Advance());
    // Set after pivotTurn, so the look wins while both run.
    if (lookAt.isMoving)
        Owner().SetRotation(lookAt.Advance());
}

void CameraSphericalController::apply() {
    // One NaN makes the whole sum NaN, so a single test covers all three. The lens then stays
    // where it was.
    if (!std::isnan(spherical.Radius() + spherical.Elevation() + spherical.Polar()))
        Owner().SetLocalPosition(spherical.toCartesian());
}

void CameraSphericalController::RotateElevationBy(float degrees, float time, Mode mode) {
    if (time != 0)
        return elevationMove.Start(degrees * DEG_TO_RAD, time, mode);
    spherical.RotateElevationAngle(degrees * DEG_TO_RAD);
    apply();
}

void CameraSphericalController::RotateElevationTo(float degrees, float time, Mode mode) {
    // Measured from the present angle, so a new request can replace a running one: at 60 degrees a
    // goal of 80 is a change of 20, and asked again at 70 it is 10.
    if (time != 0)
        return elevationMove.Start(degrees * DEG_TO_RAD - spherical.Elevation(), time, mode);
    spherical.SetElevationAngle(degrees * DEG_TO_RAD);
    apply();
}

void CameraSphericalController::RotatePolarBy(float degrees, float time, Mode mode) {
    if (time != 0)
        return polarMove.Start(degrees * DEG_TO_RAD, time, mode);
    spherical.RotatePolarAngle(degrees * DEG_TO_RAD);
    apply();
}

void CameraSphericalController::RotatePolarTo(float degrees, float time, Mode mode) {
    // The stored angle is converted first because RotatePolarBy expects degrees.
    RotatePolarBy(degrees - spherical.Polar() * RAD_TO_DEG, time, mode);
}

void CameraSphericalController::MoveAwayBy(float radius, float time, Mode mode) {
    if (time != 0)
        return radiusMove.Start(radius, time, mode);
    spherical.TranslateRadius(radius);
    apply();
}

void CameraSphericalController::MoveAwayTo(float radius, float time, Mode mode) {
    MoveAwayBy(radius - spherical.Radius(), time, mode);
}

void CameraSphericalController::SetInterestPoint(SceneObject& point, float time) {
    interestPoint = &point;
    // The direction is taken once, at the call. The turn does not follow a point that moves later.
    lookAt = {Owner().Rotation(), LookRotation(point.Position() - Owner().Position()), Time().now, time, true};
}

void CameraSphericalController::RotateAroundPivotBy(float degrees, const Vec3& pivot, float time) {
    for (const Vec3& axis : {Axis::UP, Axis::RIGHT, Axis::FORWARD})
        if (Approximately(glm::abs(pivot), axis))
            pivotTurn = {Owner().Rotation(), FromEuler(Owner().Euler() + axis * degrees), Time().now, time, true};
}

void CameraSphericalController::StopAllInterpolators() {
    for (Move* move : {&radiusMove, &elevationMove, &polarMove})
        move->interpolator.SetPaused(true);
    pivotTurn.isMoving = false;
}

void CameraSphericalController::Reset() {
    for (Move* move : {&radiusMove, &elevationMove, &polarMove})
        move->interpolator.setTarget(0);
    lookAt.isMoving = false;
    pivotTurn = {};
}

void CameraSphericalController::UpdateSphericalCoordinates() {
    spherical.FromCartesian(Owner().LocalPosition());
    apply();
}

bool CameraSphericalController::IsMovingElevation() const {
    return elevationMove.interpolator.isAnimated();
}

bool CameraSphericalController::IsMovingPolar() const {
    return polarMove.interpolator.isAnimated();
}

bool CameraSphericalController::IsMovingRadius() const {
    return radiusMove.interpolator.isAnimated();
}

} // namespace Tarvo
