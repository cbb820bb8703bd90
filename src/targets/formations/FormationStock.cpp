/*
 * Hands out named formations from pools and tracks, for each shelf, which variants are still to
 * come. Deal() refills every queue. Take() picks the shelf, draws the next index, builds a
 * template name from it and spawns that from the shelf's pool. Take() refills a queue that has run
 * out, so Deal() is only needed to start the orders anew or to change the shuffling.
 */
#include "targets/formations/FormationStock.h"

#include "core/helpers/MathTools.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/scene/ObjectPool.h"

#include <numeric>

namespace Tarvo {

void FormationStock::Describe(Fields& fields) {
    std::array<Handle<ObjectPool>, MOST_LINES> timingClusterPools;
    fields("timingClusterPools", timingClusterPools);
    for (int i = 0; i < MOST_LINES; ++i) {
        fields(fmt::format("timing{}ClusterCount", i + 1), shelves[i].count);
        // An empty handle leaves the shelf's pool as it was.
        if (timingClusterPools[i])
            shelves[i].pool = timingClusterPools[i];
    }
    fields("aimingClusterPool", shelves.back().pool);
    fields("aimingClusterCount", shelves.back().count);
}

void FormationStock::Deal(Random& sysRand, bool shuffled) {
    isShuffled = shuffled;
    for (Shelf& shelf : shelves)
        refill(shelf, sysRand);
}

void FormationStock::refill(Shelf& shelf, Random& sysRand) const {
    // A count of 0 still yields variant 0, so Take() finds something to draw.
    shelf.queue.resize(std::max(shelf.count, 1));
    std::iota(shelf.queue.begin(), shelf.queue.end(), 0);
    if (isShuffled)
        MathTools::Shuffle(sysRand, shelf.queue);
}

Handle<AlienCluster> FormationStock::Take(SpawnMode mode, int lineCount, Random& sysRand) {
    const bool isAiming = mode == SpawnMode::AIMING;
    // For TIMING, lineCount runs from 1 to 6 and at() throws outside that range; AIMING ignores
    // it.
    Shelf& shelf = isAiming ? shelves.back() : shelves.at(lineCount - 1);
    std::string name = isAiming ? forcedAimingTemplate : forcedTimingTemplate;
    if (name.empty()) {
        if (shelf.queue.empty())
            refill(shelf, sysRand);
        name = fmt::format("{}_{}", isAiming ? "Aiming" : fmt::format("Timing{}", lineCount), shelf.queue.front());
        shelf.queue.pop_front();
    }
    if (!shelf.pool) {
        Log::Error("There is no pool for the formation {}", name);
        return nullptr;
    }
    const Handle<SceneObject> formation = shelf.pool->Spawn(name);
    return formation ? formation->Get<AlienCluster>() : nullptr;
}

void FormationStock::Return(AlienCluster& cluster) {
    for (const Shelf& shelf : shelves)
        if (shelf.pool)
            shelf.pool->Despawn(&cluster.Owner());
}

std::optional<int> FormationStock::ForcedLineCount() const {
    const size_t separator = forcedTimingTemplate.find('_');
    if (separator == 0 || separator == std::string::npos)
        return std::nullopt;
    // Only the digit before the first underscore counts: "Timing3_0" gives 3.
    return forcedTimingTemplate[separator - 1] - '0';
}

} // namespace Tarvo
