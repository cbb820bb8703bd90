#pragma once

#include "content/api/ContentTypes.h"
#include "content/api/ProceduralSpeedAndCoinsSettings.h"
#include "content/fragments/SmallMap.h"

#include <array>
#include <optional>
#include <vector>

namespace Tarvo {

// The procedural speed-and-coins content, on plain values, so that a worker can compute it: two paths through the
// fragments, one lane per fragment each, the primary carrying coins and the secondary speeders, both with traps.

/// A trap that a path asks for on one lane.
struct PlannedTrap {
    SegmentTrapType type = SegmentTrapType::NONE;
    SegmentTrapCollisionType collision = SegmentTrapCollisionType::NONE;
    int level = 0;
};

/// One lane of one fragment on a path.
struct PlannedSubdivision {
    SubdivisionCorridor corridor = SubdivisionCorridor::NONE;
    int difficulty = 0;
    CoinType coin = CoinType::NONE;
    SegmentSpeederType speeder = SegmentSpeederType::NONE;
};

struct PlannedFragment {
    PlannedSubdivision primary;
    PlannedSubdivision secondary;
    /// The first trap asked for on a lane keeps it, as a fragment without merging does.
    SmallMap<SubdivisionCorridor, PlannedTrap> traps;
};

/// The whole segment's paths.
struct SpeedAndCoinsPlan {
    std::vector<PlannedFragment> fragments;
    int coinValue = 0;
    /// None when the speeders' budget was spent before it began.
    std::optional<int> speedTension;
};

struct SpeedAndCoinsInputs {
    int fragmentCount = 0;
    int primaryWeight = 15;
    int secondaryWeight = 14;
    int idealCoinCount = 6;
    int speedTension = 5;
    int targetSpeedTension = 0;
    int level = 1;
    SegmentSpeedDistributionMode mode = SegmentSpeedDistributionMode::RANDOM;
    int minWeight = 0;
    int maxWeight = 0;
    TrapWeightTables tables;
};

/// `rand` draws the paths; `trapRand` the traps, as the trap factory's own generator does.
SpeedAndCoinsPlan MakeSpeedAndCoinsPaths(const SpeedAndCoinsInputs& inputs, Random& rand, Random& trapRand);

namespace SpeedAndCoins {

/// Fragment indices by weight class: 0 empty, 1 low, 2 intermediate, 3 strong, 4 heavy.
using WeightClasses = std::array<std::vector<int>, 5>;

int CoinValue(CoinType type);
int TensionValue(SegmentSpeederType type);
/// Pushes the weights towards the target total by moving fragments between classes; whether they reach it.
bool RedistributeWeights(std::vector<int>& weights, WeightClasses& classes, int target, bool constrained, Random& rand);
std::vector<int> GetWeights(int fragmentCount, int target, WeightClasses& classes, Random& rand);
/// The speeders of a path of these difficulties, and its tension; none when there is no budget.
std::optional<int> GetSpeedTypes(std::span<const int> difficulties, SegmentSpeedDistributionMode mode, int tension,
                                 int targetTension, std::vector<SegmentSpeederType>& speeders, Random& rand);

} // namespace SpeedAndCoins

} // namespace Tarvo
