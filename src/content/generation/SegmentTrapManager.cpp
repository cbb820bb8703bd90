#include "content/generation/SegmentTrapManager.h"

#include "content/api/ProceduralSpeedAndCoinsSettings.h"

namespace Tarvo {

void SegmentTrapManager::InitGameActor() {
    if (isInit)
        return;
    rand.Seed(Engine::Current().DeviceTime());
    finishInit();
}

Handle<SegmentTrapData> SegmentTrapManager::GetTrapDataMutable(int weight, int level,
                                                               ProceduralGameplaySettingsBase* settings) {
    if (!settings)
        return nullptr;
    const auto drawn = settings->Tables().DrawTrap(weight, rand);
    if (!drawn)
        return nullptr;
    const Handle<SegmentTrapData> trap = TrapDataPool::GetPooledObject();
    // The trap settings that list each kind's models come with the road objects; until then every trap is model 0.
    trap->InitGameElement(drawn->first, drawn->second, level, 0, {});
    return trap->IsInit() ? trap : nullptr;
}

} // namespace Tarvo
