#pragma once

#include "engine/math/Geometry.h"
#include "engine/math/Random.h"

#include <array>
#include <span>
#include <vector>

namespace Tarvo::MathTools {

constexpr Vec3 VECTOR_3_ZERO{0, 0, 0};
constexpr Vec3 VECTOR_3_ONE{1, 1, 1};
constexpr Vec3 VECTOR_3_UP = Axis::UP;
constexpr Vec3 VECTOR_3_2UP{0, 2, 0};
constexpr Vec3 VECTOR_3_FORWARD = Axis::FORWARD;
constexpr Vec3 VECTOR_3_LEFT = Axis::LEFT;
constexpr Quat QUATERNION_IDENTITY{1, 0, 0, 0};
constexpr Box ZERO_BOUNDS{VECTOR_3_ZERO, VECTOR_3_ZERO};
constexpr std::array<int, 6> quadIndices{0, 1, 2, 1, 3, 2};

// Draws from the caller's generator.

/// In [min, max).
float NextFloat(Random& random, float min, float max);
bool NextBoolean(Random& random);
double NextGaussian(Random& random, double mu = 0, double sigma = 1);
double NextTriangular(Random& random, double low, double high, double mode);

/// One draw for each element.
template <class List>
void Shuffle(Random& random, List& list) {
    for (int i = 0; i < static_cast<int>(std::size(list)); ++i)
        std::iter_swap(std::begin(list) + random.Range(0, i + 1), std::begin(list) + i);
}

// Draws from the shared generator.

/// A direction at most that many degrees off the rotation's forward.
Vec3 GetPointOnUnitSphereCap(const Quat& targetDirection, float angle);
Quat GetRandomZRotationInRange(const Quat& rotation, float min, float max);
/// With z at 0.
Vec3 GetRandomPointInBounds(const Box& bounds);
/// On the circle, in the XY plane.
Vec3 RandomCircle(const Vec3& center, float radius);

/// Halves go to the even multiple. A positive input never gives 0.
float GetNearestWholeMultiple(float input, float step);
/// In [0, b) for a positive b; 0 for a b of 0.
int mod(int a, int b);
int HashableInt(const Vec3& vector);
using Tarvo::Clamp;
int GetSum(std::span<const int> values);

std::array<int, 6> GetQuadIndices(int offset);
std::vector<int> CreateMultipleQuadsIndices(int quadCount);

/// Degrees about the vertical axis.
float AngleSigned(const Vec3& from, const Vec3& to);
/// Turns by the Euler angles `axis * angle`.
Vec3 RotatePointAroundPivot(const Vec3& point, const Vec3& pivot, float angle, const Vec3& axis);

inline constexpr auto& LerpUnclampedFloat = LerpUnclamped<float>;
inline constexpr auto& LerpUnclampedVector2 = LerpUnclamped<Vec2>;
inline constexpr auto& LerpUnclampedVector3 = LerpUnclamped<Vec3>;
inline constexpr auto& LerpUnclampedVector4 = LerpUnclamped<Vec4>;
Mat4 MatrixLerp(const Mat4& from, const Mat4& to, float t);

Quat QuaternionFromMatrix(const Mat4& matrix);
/// The fourth row and column are all zero, their shared corner too.
Mat4 QuaternionToMatrix(const Quat& rotation);

} // namespace Tarvo::MathTools
