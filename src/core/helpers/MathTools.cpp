/*
 * Random draws, rounding, index building and rotation conversions, as free functions that keep no
 * state of their own. Those that take a Random advance the caller's generator, so the order of
 * calls decides what each draw gives. The other random ones all advance SharedRandom().
 */
#include "core/helpers/MathTools.h"

#include "engine/scene/Engine.h"

#include <numeric>

namespace Tarvo::MathTools {

float NextFloat(Random& random, float min, float max) {
    // Widened to double so that max - min cannot overflow a float.
    const auto value = static_cast<float>(min + (static_cast<double>(max) - min) * random.NextDouble());
    // Rounding to single precision can reach the excluded end.
    return value == max ? std::nextafter(max, min) : value;
}

bool NextBoolean(Random& random) {
    return random.Range(0, 2) == 1;
}

double NextGaussian(Random& random, double mu, double sigma) {
    // A draw can be 0, which has no logarithm.
    const double u1 = std::max(random.NextDouble(), std::numeric_limits<double>::epsilon());
    const double u2 = random.NextDouble();
    // The sine half of the Box-Muller transform, so each call uses up two draws. The floor on u1
    // keeps the result within about 8.5 sigma of mu.
    return mu + sigma * std::sqrt(-2 * std::log(u1)) * std::sin(2 * std::numbers::pi * u2);
}

// Inverts the cumulative distribution. The mode must lie between low and high, or a root can turn
// negative. For 0, 10 and a mode of 5, a u of 0.08 gives sqrt(0.08 * 10 * 5) = 2. Equal ends skip
// the division and give high.
double NextTriangular(Random& random, double low, double high, double mode) {
    const double u = random.NextDouble();
    const double width = high - low;
    if (width != 0 && u < (mode - low) / width)
        return low + std::sqrt(u * width * (mode - low));
    return high - std::sqrt((1 - u) * width * (high - mode));
}

Vec3 GetPointOnUnitSphereCap(const Quat& targetDirection, float angle) {
    // The tilt is drawn evenly, not the area, so points crowd towards the middle of the cap.
    const float tilt = SharedRandom().Range(0.0f, angle) * DEG_TO_RAD;
    const Vec2 offset = Normalized(SharedRandom().InsideUnitCircle()) * std::sin(tilt);
    return targetDirection * Vec3(offset, std::cos(tilt));
}

Quat GetRandomZRotationInRange(const Quat& rotation, float min, float max) {
    const Vec3 euler = ToEuler(rotation);
    return FromEuler({euler.x, euler.y, SharedRandom().Range(min, max)});
}

Vec3 GetRandomPointInBounds(const Box& bounds) {
    const float x = SharedRandom().Range(bounds.Min().x, bounds.Max().x);
    const float y = SharedRandom().Range(bounds.Min().y, bounds.Max().y);
    return {x, y, 0};
}

Vec3 RandomCircle(const Vec3& center, float radius) {
    const float angle = SharedRandom().Value() * 2 * PI;
    return center + radius * Vec3(std::sin(angle), std::cos(angle), 0);
}

float GetNearestWholeMultiple(float input, float step) {
    if (step == 0)
        return 0;
    // With a step of 5, 12 becomes 2.4, then 2, then 10. An input of 1 rounds to 0 and is raised
    // to one whole step, 5.
    const float multiple = std::nearbyint(input / step);
    return (input > 0 && multiple == 0 ? 1 : multiple) * step;
}

int mod(int a, int b) {
    // The outer remainder is for negative multiples: with a b of 5, -5 becomes 0 + 5, which it
    // brings back to 0, while -1 gives 4.
    return b == 0 ? 0 : (a < 0 ? a % b + b : a) % b;
}

int HashableInt(const Vec3& vector) {
    // Far from the origin it wraps, as a hash may.
    const auto whole = [](float value) { return static_cast<unsigned>(RoundToInt(value)); };
    // Summed as unsigned, because signed overflow is undefined. (1, 2, 3) gives 2001003. Different
    // points can share a value, as (1, 0, 0) and (0, 0, 1000) do.
    return static_cast<int>(whole(vector.z) + 1000 * whole(vector.x) + 1000000 * whole(vector.y));
}

int GetSum(std::span<const int> values) {
    return std::accumulate(values.begin(), values.end(), 0);
}

std::array<int, 6> GetQuadIndices(int offset) {
    std::array<int, 6> indices = quadIndices;
    for (int& index : indices)
        index += offset;
    return indices;
}

std::vector<int> CreateMultipleQuadsIndices(int quadCount) {
    std::vector<int> indices;
    // Each quad has four vertices of its own, so the second one gets 4, 5, 6, 5, 7, 6.
    for (int quad = 0; quad < quadCount; ++quad)
        std::ranges::copy(GetQuadIndices(4 * quad), std::back_inserter(indices));
    return indices;
}

float AngleSigned(const Vec3& from, const Vec3& to) {
    // Both arguments scale alike with the vectors' lengths, so neither vector has to be
    // normalised.
    return std::atan2(Dot(Axis::UP, Cross(from, to)), Dot(from, to)) * RAD_TO_DEG;
}

Vec3 RotatePointAroundPivot(const Vec3& point, const Vec3& pivot, float angle, const Vec3& axis) {
    return FromEuler(axis * angle) * (point - pivot) + pivot;
}

Mat4 MatrixLerp(const Mat4& from, const Mat4& to, float t) {
    return Lerp(from, to, t);
}

Quat QuaternionFromMatrix(const Mat4& matrix) {
    const auto m = [&](int row, int column) { return matrix[column][row]; };
    const auto halfRoot = [](float value) { return std::sqrt(std::max(0.0f, value)) / 2; };
    // Expects a pure rotation. The diagonal gives the size of each part, w first, and the
    // off-diagonal differences give the signs. The max in halfRoot absorbs rounding to just below
    // 0.
    return {halfRoot(1 + m(0, 0) + m(1, 1) + m(2, 2)),
            halfRoot(1 + m(0, 0) - m(1, 1) - m(2, 2)) * Sign(m(2, 1) - m(1, 2)),
            halfRoot(1 - m(0, 0) + m(1, 1) - m(2, 2)) * Sign(m(0, 2) - m(2, 0)),
            halfRoot(1 - m(0, 0) - m(1, 1) + m(2, 2)) * Sign(m(1, 0) - m(0, 1))};
}

Mat4 QuaternionToMatrix(const Quat& rotation) {
    Mat4 matrix = glm::mat4_cast(glm::normalize(rotation));
    matrix[3][3] = 0;
    return matrix;
}

} // namespace Tarvo::MathTools
