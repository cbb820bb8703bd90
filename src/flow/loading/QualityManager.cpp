/*
 * Sets the engine's target frame rate from the configuration, on the first init only, and reads
 * the bundle quality from there at each request.
 */
#include "flow/loading/QualityManager.h"

#include "core/config/CoreGameConfig.h"
#include "engine/scene/Engine.h"

namespace Tarvo {

void QualityManager::InitGameActor() {
    if (std::exchange(isInit, true))
        return;
    Time().targetFrameRate = CoreGameConfig::Instance()->targetFrameRate;
    setReadyForGameInit();
}

QualityBundleType QualityManager::CurrentBundleQuality() const {
    return CoreGameConfig::Instance()->currentBundleQuality;
}

} // namespace Tarvo
