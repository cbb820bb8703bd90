/*
 * Holds the places where targets can appear, by source, and draws one at a time. Two sources give
 * trajectories and the others plain locations, in separate maps that count and Draw choose
 * between. Restock makes the next draws of a source go without repeats until its stock is used up.
 */
#include "targets/spawner/SpawnPlaces.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "targets/formations/BonusTrajectory.h"

#include <numeric>

namespace Tarvo {

namespace {

bool hasTrajectories(SpawnSource source) {
    return source == SpawnSource::BONUS || source == SpawnSource::BONUS_MOTHERSHIP;
}

} // namespace

void SpawnPlaces::Describe(Fields& fields) {
    fields("topLocations", transformLocationsPerSource[SpawnSource::TOP]);
    fields("leftLocations", transformLocationsPerSource[SpawnSource::LEFT]);
    fields("rightLocations", transformLocationsPerSource[SpawnSource::RIGHT]);
    fields("bonusTrajectories", trajectoryLocationsPerSource[SpawnSource::BONUS]);
    fields("mothershipBonusTrajectories", trajectoryLocationsPerSource[SpawnSource::BONUS_MOTHERSHIP]);
}

// These come from the mothership at run time, while Describe fills the other sources.
void SpawnPlaces::SetMothershipLocations(std::vector<Handle<SceneObject>> locations) {
    transformLocationsPerSource[SpawnSource::MOTHERSHIP] = std::move(locations);
}

int SpawnPlaces::count(SpawnSource source) {
    return static_cast<int>(hasTrajectories(source) ? trajectoryLocationsPerSource[source].size()
                                                    : transformLocationsPerSource[source].size());
}

void SpawnPlaces::Restock(SpawnSource source, bool all) {
    std::vector<int>& remaining = remainingIndexPerSource[source];
    // With all set and 4 places this gives 0, 1, 2, 3, whatever was left before; otherwise the
    // list is emptied and Draw picks freely again.
    remaining.resize(all ? static_cast<size_t>(count(source)) : 0);
    std::iota(remaining.begin(), remaining.end(), 0);
}

std::optional<SpawnPlaces::Place> SpawnPlaces::Draw(SpawnSource source) {
    // NONE needs no location, so it is not an error like an empty source.
    if (source == SpawnSource::NONE)
        return Place{};
    if (count(source) == 0) {
        Log::Error("The spawn source {} has no locations", NameOf(source));
        return std::nullopt;
    }
    size_t index = 0;
    if (std::vector<int>& remaining = remainingIndexPerSource[source]; remaining.empty()) {
        index = static_cast<size_t>(SharedRandom().Range(0, count(source) - 1));
    } else {
        const auto entry = remaining.begin() + SharedRandom().Range(0, static_cast<int>(remaining.size()));
        // Read before the erase, which makes the iterator invalid. After a restock of 3, three
        // draws give three different places, and the fourth is free again.
        index = static_cast<size_t>(*entry);
        remaining.erase(entry);
    }
    // The null trajectory tells SpawnTarget that there is no path to start.
    if (!hasTrajectories(source))
        return Place{transformLocationsPerSource[source][index]->Position(), nullptr};
    const Handle<BonusTrajectory> trajectory = trajectoryLocationsPerSource[source][index];
    return Place{trajectory->StartPosition(), trajectory};
}

} // namespace Tarvo
