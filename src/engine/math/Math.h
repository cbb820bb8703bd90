#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <numbers>

// Space is left-handed: +X right, +Y up, +Z away from the camera. Angles are degrees.
namespace Tarvo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float PI = std::numbers::pi_v<float>;
constexpr float DEG_TO_RAD = PI / 180;
constexpr float RAD_TO_DEG = 180 / PI;

namespace Axis {
constexpr Vec3 RIGHT{1, 0, 0};
constexpr Vec3 LEFT{-1, 0, 0};
constexpr Vec3 UP{0, 1, 0};
constexpr Vec3 DOWN{0, -1, 0};
constexpr Vec3 FORWARD{0, 0, 1};
constexpr Vec3 BACK{0, 0, -1};
} // namespace Axis

/// Vectors no longer than this have no direction, and points no farther apart are the same.
constexpr float VECTOR_TOLERANCE = 1e-5f;

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Unlike std::clamp, defined for crossed bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

/// 1 for zero.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Plain numbers, whole ones too, take the overload below and so blend as floats.
template <class T>
    requires(!std::integral<T>)
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where the value lies between the two, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Half to even. Saturates, and gives 0 for NaN.
int RoundToInt(double value);
/// Wraps into 0..length; 0 for a length of 0.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float current, float target, float maxStep);
bool Approximately(float a, float b);

template <glm::length_t N>
float LengthSquared(const glm::vec<N, float>& v) {
    return glm::dot(v, v);
}

template <glm::length_t N>
float Length(const glm::vec<N, float>& v) {
    return glm::length(v);
}

template <glm::length_t N>
float Distance(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return glm::length(a - b);
}

/// Zero for a vector that has no direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
    const float length = Length(v);
    return length > VECTOR_TOLERANCE ? v / length : glm::vec<N, float>(0);
}

template <glm::length_t N>
glm::vec<N, float> ClampLength(const glm::vec<N, float>& v, float maxLength) {
    return LengthSquared(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

template <glm::length_t N>
bool Approximately(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return LengthSquared(a - b) < VECTOR_TOLERANCE * VECTOR_TOLERANCE;
}

inline float Dot(const Vec3& a, const Vec3& b) {
    return glm::dot(a, b);
}

inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return glm::cross(a, b);
}

inline Vec3 Reflect(const Vec3& direction, const Vec3& normal) {
    return glm::reflect(direction, normal);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxStep);
/// In 0..180; 0 when either has no direction.
float Angle(const Vec3& a, const Vec3& b);
/// Turns the direction along the shortest arc while the length changes linearly.
Vec3 Slerp(const Vec3& from, const Vec3& to, float t);
Vec3 RotateTowards(const Vec3& current, const Vec3& target, float maxDegrees, float maxLengthChange);

/// Turns about Z, then X, then Y.
Quat FromEuler(const Vec3& degrees);
/// Each in 0..360.
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// Turns +Z onto `forward` and +Y as near to `up` as can be. No turn for a zero `forward`.
Quat LookRotation(const Vec3& forward, const Vec3& up = Axis::UP);
Quat FromToRotation(const Vec3& from, const Vec3& to);
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat RotateTowards(const Quat& current, const Quat& target, float maxDegrees);
float Angle(const Quat& a, const Quat& b);
bool Approximately(const Quat& a, const Quat& b);

inline Quat Inverse(const Quat& rotation) {
    return glm::conjugate(rotation);
}

} // namespace Tarvo
