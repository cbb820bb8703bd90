#pragma once

#include "engine/math/Math.h"

#include <cstdint>

namespace Tarvo {

/// A seeded generator (PCG32) that gives the same numbers on every platform. Every draw advances it, also one that
/// has a single possible result. Never put two draws in one argument list: C++ does not fix their order.
class Random {
public:
    explicit Random(std::int64_t seed = 0) { Seed(seed); }

    void Seed(std::int64_t seed);

    std::uint32_t NextBits();
    /// In [min, max); min for an empty range.
    int Range(int min, int max);
    /// In [min, max].
    float Range(float min, float max);
    /// In [0, 1].
    float Value();
    /// In [0, 1).
    double NextDouble();
    Vec2 InsideUnitCircle();
    Quat Rotation();

private:
    std::uint64_t state = 0;
};

} // namespace Tarvo
