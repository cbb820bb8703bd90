/*
 * Plans two lane paths through a run of fragments, with traps on both, coins on the primary and
 * speeders on the secondary. Weights are drawn, pushed towards a target sum and turned into lanes
 * and traps; coins and speeders follow within their own budgets. Coins are chosen only after both
 * paths have asked for traps, because a coin's type depends on the trap on its lane.
 * Redistribution moves fragment indices between class lists while it changes their weights, so the
 * two must be updated together.
 */
#include "content/generation/SpeedAndCoins.h"

#include <numeric>
#include <span>

namespace Tarvo::SpeedAndCoins {

namespace {

template <class T>
void shuffle(std::vector<T>& list, Random& rand) {
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        // The upper bound of Range is exclusive, so j runs from 0 to i and an element may stay in
        // place.
        const int j = rand.Range(0, i + 1);
        std::swap(list[i], list[j]);
    }
}

// Callers take from the front and this adds at the back, so an index just moved waits behind the
// others in its new list.
void moveIndex(std::vector<int>& from, std::vector<int>& to, int index) {
    if (const auto found = std::ranges::find(from, index); found != from.end())
        from.erase(found);
    to.push_back(index);
}

// Moves the front fragment of one class to another and changes its weight by increment. False
// means that nothing changed, which lets the caller try the next pair of classes.
bool increaseAndSwap(std::vector<int>& source, std::vector<int>& target, std::vector<int>& weights, int increment,
                     Random& rand) {
    if (source.empty())
        return false;
    int candidate = source.front();
    if (weights[candidate] == 2) {
        // Parity matters at weight 2, which the primary path reads as a lane change on odd
        // fragments and as a trap on even ones. From a source of 3, 5, 4, fragment 4 is raised
        // instead of 3; from 3, 5 none is.
        if (increment > 0 && candidate % 2 == 1) {
            // An odd fragment is a lane change, never a trap: take an even one in its place.
            const auto even = std::find_if(source.begin() + std::min<size_t>(1, source.size()), source.end(),
                                           [](int index) { return index % 2 == 0; });
            if (source.size() < 2 || even == source.end())
                return false;
            candidate = *even;
        } else if (increment < 0 && candidate % 2 == 0 && rand.Range(0, 3) == 0) {
            // One time in three an even fragment keeps its 2, and the step is refused.
            return false;
        }
    }
    weights[candidate] += increment;
    moveIndex(source, target, candidate);
    return true;
}

// From a side, a weight of 2 crosses to the other side and any other stops in the centre. From the
// centre the weight plays no part and a draw picks the side.
SubdivisionCorridor nextCorridor(int weight, SubdivisionCorridor previous, Random& rand) {
    switch (previous) {
    case SubdivisionCorridor::LEFT:
        return weight == 2 ? SubdivisionCorridor::RIGHT : SubdivisionCorridor::CENTER;
    case SubdivisionCorridor::RIGHT:
        return weight == 2 ? SubdivisionCorridor::LEFT : SubdivisionCorridor::CENTER;
    case SubdivisionCorridor::CENTER:
        return rand.Range(0, 2) == 1 ? SubdivisionCorridor::RIGHT : SubdivisionCorridor::LEFT;
    default:
        return SubdivisionCorridor::NONE;
    }
}

SubdivisionCorridor escapeCorridor(SubdivisionCorridor constraint, Random& rand) {
    if (constraint == SubdivisionCorridor::LEFT || constraint == SubdivisionCorridor::RIGHT)
        return SubdivisionCorridor::CENTER;
    return rand.Range(0, 2) == 1 ? SubdivisionCorridor::RIGHT : SubdivisionCorridor::LEFT;
}

void askTrap(PlannedFragment& fragment, SubdivisionCorridor lane, int weight, const SpeedAndCoinsInputs& inputs,
             Random& trapRand) {
    // Drawn before the lane is checked, so trapRand is used in the same way whether or not the
    // lane already holds a trap.
    const auto drawn = inputs.tables.DrawTrap(weight, trapRand);
    if (drawn && !fragment.traps.Contains(lane))
        fragment.traps[lane] = {drawn->first, drawn->second, inputs.level};
}

const PlannedTrap* trapOn(const PlannedFragment& fragment, SubdivisionCorridor lane) {
    return fragment.traps.Find(lane);
}

bool isDouble(CoinType type) {
    return type == CoinType::DOUBLE_COIN_VERTICAL || type == CoinType::DOUBLE_COIN_HORIZONTAL;
}

CoinType doubleOver(const PlannedTrap* trap, Random& rand) {
    if (trap && trap->type == SegmentTrapType::GLIDABLE)
        return CoinType::DOUBLE_COIN_HORIZONTAL;
    if (trap && trap->type == SegmentTrapType::JUMPABLE)
        return CoinType::DOUBLE_COIN_VERTICAL;
    return rand.Range(0, 2) > 0 ? CoinType::DOUBLE_COIN_HORIZONTAL : CoinType::DOUBLE_COIN_VERTICAL;
}

// Returns the current type where no step is allowed, which moveCoin takes as a refusal. Without a
// trap, a simple coin does not rise to a double and an arc does not fall to one; over a glidable
// trap, a double does not rise to an arc.
CoinType getUpperCoinType(CoinType current, const PlannedFragment& fragment, bool up, Random& rand) {
    const PlannedTrap* trap = trapOn(fragment, fragment.primary.corridor);
    if (up) {
        if (isDouble(current))
            return trap && trap->type == SegmentTrapType::GLIDABLE ? current : CoinType::COIN_ARC;
        if (current == CoinType::SIMPLE_COIN)
            return trap ? doubleOver(trap, rand) : current;
        return current == CoinType::NONE ? CoinType::SIMPLE_COIN : current;
    }
    if (isDouble(current))
        return CoinType::SIMPLE_COIN;
    if (current == CoinType::COIN_ARC)
        return trap ? doubleOver(trap, rand) : current;
    return CoinType::NONE;
}

int countCoins(const std::vector<PlannedFragment>& fragments) {
    int count = 0;
    for (const PlannedFragment& fragment : fragments)
        count += CoinValue(fragment.primary.coin);
    return count;
}

bool moveCoin(std::vector<int>& source, std::vector<int>& target, std::vector<PlannedFragment>& fragments, bool up,
              Random& rand) {
    if (source.empty())
        return false;
    const int k = source.front();
    const CoinType current = fragments[k].primary.coin;
    const CoinType next = getUpperCoinType(current, fragments[k], up, rand);
    if (up ? CoinValue(next) <= CoinValue(current) : CoinValue(next) >= CoinValue(current))
        return false;
    fragments[k].primary.coin = next;
    moveIndex(source, target, k);
    return true;
}

// Gives every fragment but the first a coin by its difficulty, then moves coins between the type
// lists towards the target value, which may still be missed.
void makeCoinPath(std::vector<PlannedFragment>& fragments, int target, Random& rand) {
    std::vector<int> empty, simple, doubles, arc;
    for (int i = 1; i < static_cast<int>(fragments.size()); ++i) {
        PlannedFragment& fragment = fragments[i];
        const PlannedTrap* trap = trapOn(fragment, fragment.primary.corridor);
        const int difficulty = fragment.primary.difficulty;
        CoinType& coin = fragment.primary.coin;
        if (difficulty <= 0)
            coin = rand.Range(0, 2) > 0 ? CoinType::SIMPLE_COIN : CoinType::NONE;
        else if (difficulty == 1)
            coin = CoinType::SIMPLE_COIN;
        else if (difficulty == 2)
            coin = trap ? CoinType::SIMPLE_COIN : CoinType::DOUBLE_COIN_HORIZONTAL;
        else if (difficulty == 3)
            coin = doubleOver(trap, rand);
        else
            coin = CoinType::COIN_ARC;
        (coin == CoinType::NONE          ? empty
         : coin == CoinType::SIMPLE_COIN ? simple
         : coin == CoinType::COIN_ARC    ? arc
                                         : doubles)
            .push_back(i);
    }
    const int delta = countCoins(fragments) - target;
    if (delta == 0)
        return;
    shuffle(empty, rand);
    shuffle(arc, rand);
    shuffle(doubles, rand);
    shuffle(simple, rand);
    // A pass stands for one unit of value, and a step between double and arc, worth 3, uses up a
    // second one. With a value of 7 and a target of 6, an arc over a trap falls from 5 to 2 and
    // the loop ends at 4.
    for (int pass = 0; pass < std::abs(delta); ++pass) {
        if (delta < 0) {
            if (!moveCoin(empty, simple, fragments, true, rand) && !moveCoin(simple, doubles, fragments, true, rand) &&
                moveCoin(doubles, arc, fragments, true, rand))
                ++pass;
            if (countCoins(fragments) >= target)
                break;
        } else {
            if (moveCoin(arc, doubles, fragments, false, rand))
                ++pass;
            else if (!moveCoin(doubles, simple, fragments, false, rand))
                moveCoin(simple, empty, fragments, false, rand);
            if (countCoins(fragments) <= target)
                break;
        }
    }
}

} // namespace

int CoinValue(CoinType type) {
    switch (type) {
    case CoinType::SIMPLE_COIN:
        return 1;
    case CoinType::DOUBLE_COIN_VERTICAL:
    case CoinType::DOUBLE_COIN_HORIZONTAL:
        return 2;
    case CoinType::COIN_ARC:
        return 5;
    default:
        return 0;
    }
}

// The units of the budget in GetSpeedTypes, whose literal 2 and 5 must follow any change made
// here.
int TensionValue(SegmentSpeederType type) {
    switch (type) {
    case SegmentSpeederType::TINY_SPEEDER:
        return 1;
    case SegmentSpeederType::MEDIUM_SPEEDER:
        return 2;
    case SegmentSpeederType::HIGH_SPEEDER:
        return 5;
    default:
        return 0;
    }
}

// The number of passes is fixed by the first difference and each takes at most one step, so
// refused steps can leave a gap. With constrained set, no weight is raised and the low class is
// left alone, since the secondary path keeps its lane changes there.
bool RedistributeWeights(std::vector<int>& weights, WeightClasses& classes, int target, bool constrained,
                         Random& rand) {
    const auto total = [&] { return std::accumulate(weights.begin(), weights.end(), 0); };
    if (total() == target)
        return true;
    for (std::vector<int>& list : classes)
        shuffle(list, rand);
    const int d = total() - target;
    auto& [empty, low, intermediate, strong, heavy] = classes;
    for (int pass = 0; pass < std::abs(d); ++pass) {
        if (d < 0) {
            if (constrained)
                continue;
            increaseAndSwap(empty, low, weights, 1, rand) || increaseAndSwap(low, intermediate, weights, 1, rand) ||
                increaseAndSwap(intermediate, strong, weights, 1, rand) ||
                increaseAndSwap(strong, heavy, weights, 1, rand);
        } else if (!increaseAndSwap(heavy, strong, weights, -1, rand) &&
                   !increaseAndSwap(strong, intermediate, weights, -1, rand)) {
            // Skipping the low class takes 2 off in one pass, so a total one above the target can
            // end one below it, and the result is then false.
            if (constrained)
                increaseAndSwap(intermediate, empty, weights, -2, rand);
            else
                increaseAndSwap(intermediate, low, weights, -1, rand) || increaseAndSwap(low, empty, weights, -1, rand);
        }
    }
    return total() == target;
}

// Fragment 0 keeps weight 0 and enters no class, so redistribution cannot move it. The classes
// must come in empty, as indices are only added, and a weight doubles as its class number, 0 to 4.
std::vector<int> GetWeights(int fragmentCount, int target, WeightClasses& classes, Random& rand) {
    std::vector<int> weights(std::max(fragmentCount, 0), 0);
    for (int i = 1; i < fragmentCount; ++i) {
        if (i % 2 == 1)
            weights[i] = rand.Range(0, 3);
        else
            weights[i] = weights[i - 1] == 2 ? rand.Range(2, 4) : rand.Range(2, 5);
        classes[weights[i]].push_back(i);
    }
    // The second call starts from the remaining difference with lists shuffled again, so a step
    // refused before may now succeed.
    if (!RedistributeWeights(weights, classes, target, false, rand))
        RedistributeWeights(weights, classes, target, false, rand);
    return weights;
}

// Spends tension minus targetTension: medium and high speeders go where zero difficulties follow,
// tiny ones use up the rest. Without a budget, speeders is left untouched.
std::optional<int> GetSpeedTypes(std::span<const int> difficulty, SegmentSpeedDistributionMode mode, int tension,
                                 int targetTension, std::vector<SegmentSpeederType>& speeders, Random& rand) {
    const int budget = tension - targetTension;
    if (budget <= 0)
        return std::nullopt;
    const int count = static_cast<int>(difficulty.size());
    speeders.assign(count, SegmentSpeederType::NONE);
    std::vector<int> free(count), tiny, medium, high;
    std::iota(free.begin(), free.end(), 0);
    const auto current = [&] {
        int sum = 0;
        for (const SegmentSpeederType speeder : speeders)
            sum += TensionValue(speeder);
        return sum;
    };
    const auto give = [&](int index, SegmentSpeederType type, std::vector<int>& to) {
        std::erase(free, index);
        std::erase(medium, index);
        speeders[index] = type;
        to.push_back(index);
    };

    int s = 0;
    int n = 0;
    while (s < count && budget - current() >= 2) {
        if (difficulty[s] > 1) {
            ++s;
            continue;
        }
        int j = s + 1;
        for (; j < count; ++j) {
            if (difficulty[j] != 0) {
                n = 0;
                s = j;
                break;
            }
            ++n;
            // Two zeros after s earn a medium speeder and a third a high one, whose price of 5 is
            // checked with the medium's 2 handed back. For difficulties 1, 0, 0, 0, 2 and a budget
            // of 5, fragment 0 becomes medium, then high; with a budget of 4 it stays medium.
            if (budget - current() >= 2 && n == 2)
                give(s, SegmentSpeederType::MEDIUM_SPEEDER, medium);
            else if (n == 3 && budget - current() + (speeders[s] == SegmentSpeederType::MEDIUM_SPEEDER ? 2 : 0) >= 5)
                give(s, SegmentSpeederType::HIGH_SPEEDER, high);
        }
        if (j >= count)
            ++s;
    }
    // Tiny speeders cost 1 each, so the budget is not exceeded, but part of it stays unspent if
    // the free fragments run out.
    const int rest = budget - current();
    if (rest >= 1 && !free.empty()) {
        if (mode == SegmentSpeedDistributionMode::RANDOM)
            shuffle(free, rand);
        for (int i = 0; i < rest && !free.empty(); ++i)
            give(free.front(), SegmentSpeederType::TINY_SPEEDER, tiny);
    }
    return current();
}

} // namespace Tarvo::SpeedAndCoins

namespace Tarvo {

SpeedAndCoinsPlan MakeSpeedAndCoinsPaths(const SpeedAndCoinsInputs& inputs, Random& rand, Random& trapRand) {
    using namespace SpeedAndCoins;
    SpeedAndCoinsPlan plan;
    const int count = inputs.fragmentCount;
    plan.fragments.resize(std::max(count, 0));
    if (count <= 0)
        return plan;

    // The primary path.
    WeightClasses classes;
    const std::vector<int> weights = GetWeights(count, inputs.primaryWeight, classes, rand);
    int lost = 0;
    for (int i = 0; i < count; ++i) {
        PlannedFragment& fragment = plan.fragments[i];
        const SubdivisionCorridor previous =
            i == 0 ? SubdivisionCorridor::CENTER : plan.fragments[i - 1].primary.corridor;
        const int w = weights[i];
        int step = w;
        SubdivisionCorridor lane = previous;
        bool trap = false;
        // An odd 2 asks for a move across two lanes. From the centre only one is possible, so the
        // missing step is noted in lost for a later trap.
        if (w == 2 && i % 2 == 1) {
            step = previous == SubdivisionCorridor::CENTER ? 1 : 2;
            lost += previous == SubdivisionCorridor::CENTER ? 1 : 0;
            lane = nextCorridor(step, previous, rand);
        } else if (w >= 2) {
            // Only traps below 4 take a lost step, which keeps the difficulty within 4. An odd 2
            // from the centre counts 1, and a trap of 3 after it becomes 4: the sum is still 5.
            const int bonus = w < 4 && lost > 0 ? 1 : 0;
            step = w + bonus;
            lost -= bonus;
            trap = true;
        } else if (w == 1) {
            lane = nextCorridor(1, previous, rand);
        }
        fragment.primary = {lane, step};
        if (trap)
            askTrap(fragment, lane, step, inputs, trapRand);
    }

    // The secondary path, kept off the primary one's lane.
    WeightClasses secondaryClasses;
    std::vector<int> secondaryWeights(count, 0);
    std::vector<SubdivisionCorridor> lanes(count, SubdivisionCorridor::NONE);
    SubdivisionCorridor constraint = plan.fragments[0].primary.corridor;
    lanes[0] = constraint;
    for (int i = 1; i < count; ++i) {
        if (i != count - 1)
            constraint = plan.fragments[i].primary.corridor;
        int weightClass = 0;
        // Where the primary path is on its lane, the secondary leaves half the time, as class 1,
        // and otherwise stays as class 0. On a lane of its own it stays, with class 2 to 4 on even
        // fragments.
        if (constraint == lanes[i - 1]) {
            if (rand.Range(0, 2) == 1) {
                weightClass = 1;
                lanes[i] = escapeCorridor(constraint, rand);
            } else {
                lanes[i] = constraint;
            }
        } else {
            lanes[i] = lanes[i - 1];
            weightClass = i % 2 == 1 ? 0 : rand.Range(2, 5);
        }
        // Integer scaling of the class onto the weight range: for 2 to 10, class 3 gives 2 + 8 * 3
        // / 4 = 8.
        secondaryWeights[i] = inputs.minWeight + (inputs.maxWeight - inputs.minWeight) * weightClass / 4;
        secondaryClasses[weightClass].push_back(i);
    }
    RedistributeWeights(secondaryWeights, secondaryClasses, inputs.secondaryWeight, true, rand);
    for (int i = 0; i < count; ++i) {
        plan.fragments[i].secondary = {lanes[i], secondaryWeights[i]};
        // The primary traps are all placed by now, so on a shared lane they win.
        if (secondaryWeights[i] >= 2)
            askTrap(plan.fragments[i], lanes[i], secondaryWeights[i], inputs, trapRand);
    }

    // Coins on the primary path, speeders on the secondary one.
    makeCoinPath(plan.fragments, inputs.idealCoinCount, rand);
    plan.coinValue = countCoins(plan.fragments);
    std::vector<SegmentSpeederType> speeders;
    // Without a budget speeders stays empty and the loop below does nothing.
    plan.speedTension =
        GetSpeedTypes(secondaryWeights, inputs.mode, inputs.speedTension, inputs.targetSpeedTension, speeders, rand);
    for (int i = 0; i < static_cast<int>(speeders.size()); ++i)
        plan.fragments[i].secondary.speeder = speeders[i];
    return plan;
}

} // namespace Tarvo
