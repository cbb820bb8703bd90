#include "content/ContentComponents.h"

#include "content/api/ProceduralSpeedAndCoinsSettings.h"
#include "content/objects/FadingSegmentContentComponent.h"
#include "content/objects/RunnerCollider.h"
#include "content/objects/SegmentContentProps.h"
#include "engine/scene/Registry.h"

namespace Tarvo {

void RegisterContentComponents(Registry& registry) {
    registry.Add<ProceduralSpeedAndCoinsSettings>();
    registry.Add<SegmentContentProps, RunnerCollider, FadingSegmentContentComponent>();
}

} // namespace Tarvo
