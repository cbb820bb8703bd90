/*
 * Implements the scalar, vector and rotation helpers on top of glm. Angles go in and out as
 * degrees and become radians only at the calls that need them. The vector turns share Angle and
 * turnAxis, while the Slerp functions and RotateTowards clamp their share of the way, so that they
 * stop at the target. Inputs without a direction are caught through the zero that Normalized
 * returns.
 */
#include "engine/math/Math.h"

#include <limits>

namespace Tarvo {
namespace {

Vec3 anyPerpendicular(const Vec3& direction) {
    // The second axis steps in near Z, where the cross product with Z would be too short to give a
    // direction.
    return Normalized(Cross(direction, std::abs(direction.z) < 0.9f ? Axis::FORWARD : Axis::RIGHT));
}

/// The axis of the shortest turn between two unit vectors. Opposite ones in the play plane turn within that plane.
Vec3 turnAxis(const Vec3& from, const Vec3& to) {
    // Equal vectors have no cross product either, but their angle is 0, so the axis does not
    // matter.
    const Vec3 axis = Normalized(Cross(from, to));
    return axis == Vec3(0) ? Cross(anyPerpendicular(from), from) : axis;
}

} // namespace

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN would pass through Clamp, and casting it or a number outside int is undefined, so both
    // are dealt with before the cast. 2.5 gives 2 and 3.5 gives 4.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(std::nearbyint(value), Limits::min(), Limits::max()));
}

float Repeat(float value, float length) {
    // Repeat(-30, 360) is -30 + 360 = 330. A tiny negative value can round to the length itself.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    // With a length of 3, a value of 4 gives 3 - |4 - 3| = 2, on the way back.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20. A half turn stays at 180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    // Not wrapped: from 350 to 10 it ends at 370.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

bool Approximately(float a, float b) {
    // The tolerance is relative, so it is 0 for two zeros, which need the exact test.
    return a == b || std::abs(a - b) < 1e-6f * std::max(std::abs(a), std::abs(b));
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxStep) {
    const float distance = Distance(current, target);
    // Without the test for 0, a negative step at the target would divide by zero.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) / distance * maxStep;
}

float Angle(const Vec3& a, const Vec3& b) {
    const Vec3 from = Normalized(a);
    const Vec3 to = Normalized(b);
    // Unlike an arc cosine of the dot product, this stays accurate close to 0 and 180.
    return from == Vec3(0) || to == Vec3(0) ? 0 : std::atan2(Length(Cross(from, to)), Dot(from, to)) * RAD_TO_DEG;
}

Vec3 Slerp(const Vec3& from, const Vec3& to, float t) {
    t = Clamp01(t);
    return RotateTowards(from, to, Angle(from, to) * t, std::abs(Length(to) - Length(from)) * t);
}

Vec3 RotateTowards(const Vec3& current, const Vec3& target, float maxDegrees, float maxLengthChange) {
    const Vec3 from = Normalized(current);
    const Vec3 to = Normalized(target);
    // There is no arc to follow to or from a zero vector, so it moves in a straight line.
    if (from == Vec3(0) || to == Vec3(0))
        return MoveTowards(current, target, maxLengthChange);
    const Quat turn = AngleAxis(std::min(Angle(from, to), maxDegrees), turnAxis(from, to));
    return turn * from * MoveTowards(Length(current), Length(target), maxLengthChange);
}

Quat FromEuler(const Vec3& degrees) {
    // The rightmost factor turns first. ToEuler undoes exactly this order.
    return AngleAxis(degrees.y, Axis::UP) * AngleAxis(degrees.x, Axis::RIGHT) * AngleAxis(degrees.z, Axis::FORWARD);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // m[2] is the turned +Z, (sin Y cos X, -sin X, cos Y cos X). The root is never negative, so X
    // lies within 90 degrees of level; a pitch of 100 comes back as 80 with Y and Z half a turn
    // on.
    const float cosX = std::hypot(m[2][0], m[2][2]);
    Vec3 radians(std::atan2(-m[2][1], cosX), 0, 0);
    if (cosX > 1e-3f) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, Y and Z turn about the same axis: Y takes it all.
        radians.y = std::atan2(-m[0][2], m[0][0]);
    }
    const auto wrap = [](float angle) {
        const float degrees = Repeat(angle * RAD_TO_DEG, 360);
        // Rounding just below 0 would otherwise show as nearly a full turn.
        return degrees > 359.9999f ? 0 : degrees;
    };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * DEG_TO_RAD, unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(Cross(up, z));
    // Zero when forward is parallel to up or either has no direction, which leaves no sideways
    // axis to build on.
    if (x == Vec3(0))
        return FromToRotation(Axis::FORWARD, z);
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    return AngleAxis(Angle(from, to), turnAxis(Normalized(from), Normalized(to)));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    // q and -q are the same turn; flipping one when the dot product is negative takes the shorter
    // way.
    return glm::normalize(from * (1 - t) + to * (Sign(glm::dot(from, to)) * t));
}

Quat RotateTowards(const Quat& current, const Quat& target, float maxDegrees) {
    const float angle = Angle(current, target);
    // Slerp clamps the share, so a large step ends on the target: 30 of 90 degrees is a third of
    // the way.
    return angle == 0 ? target : Slerp(current, target, maxDegrees / angle);
}

float Angle(const Quat& a, const Quat& b) {
    // The arc cosine is steep near 1 and would magnify rounding, so turns less than about 0.16
    // degrees apart count as 0. The minimum keeps a dot product just above 1 from giving NaN.
    return Approximately(a, b) ? 0 : 2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)) * RAD_TO_DEG;
}

bool Approximately(const Quat& a, const Quat& b) {
    return std::abs(glm::dot(a, b)) > 1 - 1e-6f;
}

} // namespace Tarvo
