/*
 * Looks each record up in the core configuration at every call, so a record replaced there is
 * picked up by the next call.
 */
#include "roads/mesh/CurrentRoadSettings.h"

#include "core/config/CoreGameConfig.h"

namespace Tarvo {

namespace {

// Returns a reference to the record, not a copy, so it lasts only as long as its owner keeps it.
template <class Settings>
const Settings& orDefault(const Handle<Settings>& settings) {
    return settings ? *settings : The<Settings>();
}

} // namespace

const RoadStructureSettings& CurrentRoadStructure() {
    return orDefault(CoreGameConfig::Instance()->DefaultRoadStructure());
}

const RoadMeshSettings& CurrentRoadMeshSettings() {
    return orDefault(CoreGameConfig::Instance()->DefaultRoadMesgSettings());
}

const RoadTexturingSettings& CurrentTextureSettings() {
    return orDefault(CoreGameConfig::Instance()->DefaultTextureSettings());
}

} // namespace Tarvo
