#pragma once

#include "engine/base/Handle.h"
#include "engine/math/Math.h"
#include "targets/api/SpawnSource.h"

#include <map>
#include <optional>
#include <vector>

namespace Tarvo {

class BonusTrajectory;
class Fields;
class SceneObject;

/// The places and trajectories of each spawn source. Within a wave each is used once before any is used again.
class SpawnPlaces {
public:
    struct Place {
        Vec3 position{0};
        Handle<BonusTrajectory> trajectory;
    };

    void Describe(Fields& fields);
    void SetMothershipLocations(std::vector<Handle<SceneObject>> locations);

    /// Makes all the source's places unused again, or none.
    void Restock(SpawnSource source, bool all);
    /// The origin for NONE. Nothing, with an error logged, for a source that has no places.
    std::optional<Place> Draw(SpawnSource source);

private:
    int count(SpawnSource source);

    std::map<SpawnSource, std::vector<Handle<SceneObject>>> transformLocationsPerSource;
    std::map<SpawnSource, std::vector<Handle<BonusTrajectory>>> trajectoryLocationsPerSource;
    std::map<SpawnSource, std::vector<int>> remainingIndexPerSource;
};

} // namespace Tarvo
