/*
 * Turns the designers' weighted rows into lookup tables and draws trap kinds, collision outcomes
 * and speeder distribution modes from them. Init has to run before the draws, since it seeds the
 * generator and fills the tables; until then the trap draws give NONE and the speed mode is
 * RANDOM. DrawTrap splits a weight between outcome and kind and looks each part up on its own. The
 * table draws are const and take their generator as an argument, so they also work with one other
 * than the settings' own.
 */
#pragma once

#include "content/api/TrapTypes.h"
#include "engine/assets/Fields.h"
#include "engine/math/Random.h"
#include "engine/scene/Engine.h"

#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace Tarvo {

/// A designers' row: a weight and what it draws.
struct WeightSetting {
    // Rows are grouped by this value, not drawn in proportion to it. Within one weight a type
    // becomes likelier when its row is repeated.
    int weight = 0;
    int Weight() const { return weight; }
};

struct TrapWeightSettings : WeightSetting {
    SegmentTrapType type = SegmentTrapType::NONE;
    SegmentTrapType Type() const { return type; }
    void Describe(Fields& fields) {
        // The weight sits in the base struct, which has no Describe, so each row type lists it
        // itself.
        fields("weight", weight);
        fields("type", type);
    }
};

struct CollisionWeightSettings : WeightSetting {
    SegmentTrapCollisionType type = SegmentTrapCollisionType::NONE;
    SegmentTrapCollisionType Type() const { return type; }
    void Describe(Fields& fields) {
        fields("weight", weight);
        fields("type", type);
    }
};

/// The trap kinds and outcomes that each weight draws from. A copy may be handed to a worker.
struct TrapWeightTables {
    std::map<int, std::vector<SegmentTrapType>> trapsByWeight;
    std::map<int, std::vector<SegmentTrapCollisionType>> collisionsByWeight;

    /// NONE for a weight without entries; the only entry without a draw.
    SegmentTrapType GetRandomTrapType(int weight, Random& rand) const;
    SegmentTrapCollisionType GetRandomCollisionType(int weight, Random& rand) const;
    /// The type and outcome of a procedural trap of that weight; none for a weight of 1 or less, or a NONE draw.
    std::optional<std::pair<SegmentTrapType, SegmentTrapCollisionType>> DrawTrap(int weight, Random& rand) const;
};

/// What steers procedural content. Held by the configuration; set by the designers.
class ProceduralGameplaySettingsBase : public SettingsAsset {
public:
    /// Builds the weight tables, once.
    virtual void Init();
    bool IsInit() const { return isInit; }
    /// Metres of road per fragment.
    float SubdivisionLength() const { return subdivisionLength; }
    /// The length then comes from the difficulty's SEGMENT_SUBDIVISION_LENGTH factor.
    bool OverrideSubdivisionLength() const { return overrideSubdivisionLength; }
    int MinWeight() const { return minWeight; }
    int MaxWeight() const { return maxWeight; }
    SegmentTrapType GetRandomTrapType(int weight) { return tables.GetRandomTrapType(weight, rand); }
    SegmentTrapCollisionType GetRandomCollisionType(int weight) { return tables.GetRandomCollisionType(weight, rand); }
    const TrapWeightTables& Tables() const { return tables; }
    /// The settings' own generator, seeded at init. Main thread.
    Random& Rand() { return rand; }

    void Describe(Fields& fields) override;

    float subdivisionLength = 4.5f;
    bool overrideSubdivisionLength = false;
    int minWeight = 0;
    int maxWeight = 0;
    std::vector<TrapWeightSettings> trapWeightSettings;
    std::vector<CollisionWeightSettings> collisionWeightSettings;

protected:
    // The flag, the generator and the tables are left out of Describe: Init sets them up from the
    // rows, and rows edited afterwards do not reach the tables.
    bool isInit = false;
    Random rand;
    TrapWeightTables tables;
};

class ProceduralSpeedAndCoinsSettings final : public ProceduralGameplaySettingsBase {
public:
    void Init() override;
    /// joinSpeederProba clamped to 0..1 in tenths, halves to even.
    int JoinSpeederProba() const;
    ProceduralGameplayAlgorithm AlgoType() const { return ProceduralGameplayAlgorithm::SPEED_AND_COINS; }
    SegmentSpeedDistributionMode GetNextSpeedDistributionMode();
    const std::vector<SegmentSpeedDistributionMode>& SpeedDists() const { return speedDists; }

    void Describe(Fields& fields) override;

    float joinSpeederProba = 0.5f;

private:
    std::vector<SegmentSpeedDistributionMode> speedDists;
};

namespace ProceduralSettingsDetail {

template <class T>
T pick(const std::map<int, std::vector<T>>& byWeight, int weight, Random& rand) {
    const auto found = byWeight.find(weight);
    if (found == byWeight.end() || found->second.empty())
        return T::NONE;
    // Returning here leaves the generator where it was, so giving a weight its second row shifts
    // the later draws of a seeded sequence.
    if (found->second.size() == 1)
        return found->second.front();
    return found->second[rand.Range(0, static_cast<int>(found->second.size()))];
}

} // namespace ProceduralSettingsDetail

inline SegmentTrapType TrapWeightTables::GetRandomTrapType(int weight, Random& rand) const {
    return ProceduralSettingsDetail::pick(trapsByWeight, weight, rand);
}

inline SegmentTrapCollisionType TrapWeightTables::GetRandomCollisionType(int weight, Random& rand) const {
    return ProceduralSettingsDetail::pick(collisionsByWeight, weight, rand);
}

// Shares the weight out between outcome and kind: 2 is 1 + 1, 3 is 1 + 2 or 2 + 1 at random, and 4
// is 2 + 2. From 5 up, both come from the rows of weight 0.
inline std::optional<std::pair<SegmentTrapType, SegmentTrapCollisionType>>
TrapWeightTables::DrawTrap(int weight, Random& rand) const {
    if (weight <= 1)
        return std::nullopt;
    SegmentTrapCollisionType collision = SegmentTrapCollisionType::NONE;
    SegmentTrapType type = SegmentTrapType::NONE;
    if (weight == 2) {
        // The outcome is drawn before the kind in each branch; swapping the two would change what
        // a given seed produces.
        collision = GetRandomCollisionType(1, rand);
        type = GetRandomTrapType(1, rand);
    } else if (weight == 4) {
        collision = GetRandomCollisionType(2, rand);
        type = GetRandomTrapType(2, rand);
    } else if (weight == 3) {
        // Range leaves out its upper bound, so this is 1 or 2 and the kind gets the rest: an
        // outcome of weight 2 leaves weight 1 for the kind.
        const int collisionWeight = rand.Range(1, 3);
        collision = GetRandomCollisionType(collisionWeight, rand);
        type = GetRandomTrapType(3 - collisionWeight, rand);
    } else {
        collision = GetRandomCollisionType(0, rand);
        type = GetRandomTrapType(0, rand);
    }
    // NONE comes from a weight without rows as well as from a row that names it. One missing half
    // drops the whole trap, so a returned pair has both parts set.
    if (type == SegmentTrapType::NONE || collision == SegmentTrapCollisionType::NONE)
        return std::nullopt;
    return std::pair{type, collision};
}

inline void ProceduralGameplaySettingsBase::Init() {
    // Without this test a second call would append each row again and reseed the generator.
    if (isInit)
        return;
    rand.Seed(Engine::Current().DeviceTime());
    // Rows of equal weight share one list, in the order of the asset. JUMPABLE and BLOCKER at
    // weight 1 and BOTH at weight 2 give two lists, and just the first needs a random draw.
    for (const TrapWeightSettings& row : trapWeightSettings)
        tables.trapsByWeight[row.Weight()].push_back(row.Type());
    for (const CollisionWeightSettings& row : collisionWeightSettings)
        tables.collisionsByWeight[row.Weight()].push_back(row.Type());
    isInit = true;
}

inline void ProceduralGameplaySettingsBase::Describe(Fields& fields) {
    fields("subdivisionLength", subdivisionLength);
    fields("overrideSubdivisionLength", overrideSubdivisionLength);
    fields("minWeight", minWeight);
    fields("maxWeight", maxWeight);
    fields("trapWeightSettings", trapWeightSettings);
    fields("collisionWeightSettings", collisionWeightSettings);
}

inline int ProceduralSpeedAndCoinsSettings::JoinSpeederProba() const {
    // 0.25 gives 2.5 and so 2, 0.75 gives 7.5 and so 8, and 1.4 is first clamped to 1 and gives
    // 10.
    return static_cast<int>(std::nearbyint(std::clamp(joinSpeederProba, 0.f, 1.f) * 10));
}

inline void ProceduralSpeedAndCoinsSettings::Init() {
    // The base Init tests the same flag but returns only from itself, so this test is needed to
    // keep the list from being rebuilt.
    if (isInit)
        return;
    const int join = JoinSpeederProba();
    speedDists.clear();
    // The list is ten slots to draw from. With joinSpeederProba at 0.3, slots 0 to 2 hold JOIN and
    // 3 to 9 RANDOM. Changing the setting after Init leaves the slots as they are.
    for (int i = 0; i < 10; ++i)
        speedDists.push_back(i < join ? SegmentSpeedDistributionMode::JOIN : SegmentSpeedDistributionMode::RANDOM);
    ProceduralGameplaySettingsBase::Init();
}

inline SegmentSpeedDistributionMode ProceduralSpeedAndCoinsSettings::GetNextSpeedDistributionMode() {
    if (speedDists.empty())
        return SegmentSpeedDistributionMode::RANDOM;
    // Init fills ten slots, so the remainder then changes nothing; it keeps the index in range for
    // a shorter list.
    return speedDists[rand.Range(0, 10) % static_cast<int>(speedDists.size())];
}

inline void ProceduralSpeedAndCoinsSettings::Describe(Fields& fields) {
    ProceduralGameplaySettingsBase::Describe(fields);
    fields("joinSpeederProba", joinSpeederProba);
}

} // namespace Tarvo
