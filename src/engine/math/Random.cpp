/*
 * Draws numbers from a 64-bit state that NextBits advances by one step. The other draws are built
 * on it, so the sequence depends only on the seed and the order of calls. Changing how many draws
 * a method makes shifts all later results.
 */
#include "engine/math/Random.h"

#include <bit>

namespace Tarvo {

void Random::Seed(std::int64_t seed) {
    state = 0;
    NextBits();
    // Added between two steps, so that the seed has been through the multiplication before the
    // first draw.
    state += static_cast<std::uint64_t>(seed);
    NextBits();
}

std::uint32_t Random::NextBits() {
    const std::uint64_t old = state;
    state = old * 6364136223846793005u + 1442695040888963407u;
    // The result comes from the old state, whose top five bits choose the rotation, 0 to 31.
    return std::rotr(static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

int Random::Range(int min, int max) {
    // Drawn before the test, so that an empty range advances the state too.
    const std::uint64_t bits = NextBits();
    if (max <= min)
        return min;
    // Widened first, since max - min can overflow an int. The count stays below 2^32, so the
    // product below fits in 64 bits; half of all bits times 10 gives 5.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>((bits * count) >> 32));
}

float Random::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

float Random::Value() {
    // 24 bits fit a float exactly, and dividing by the largest of them makes 1 reachable.
    return static_cast<float>(NextBits() >> 8) / 0xFFFFFF;
}

double Random::NextDouble() {
    return NextBits() / 0x1p32;
}

Vec2 Random::InsideUnitCircle() {
    // Area grows with the square of the radius; without the root, points would crowd at the
    // centre.
    const float radius = std::sqrt(Value());
    const float angle = Range(0.0f, 2 * PI);
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Quat Random::Rotation() {
    const float split = Value();
    const float first = Range(0.0f, 2 * PI);
    const float second = Range(0.0f, 2 * PI);
    // The squares of a and b add up to 1, so the quaternion has unit length.
    const float a = std::sqrt(1 - split);
    const float b = std::sqrt(split);
    return {b * std::cos(second), a * std::sin(first), a * std::cos(first), b * std::sin(second)};
}

} // namespace Tarvo
