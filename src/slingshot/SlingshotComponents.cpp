#include "slingshot/SlingshotComponents.h"

#include "engine/scene/Registry.h"
#include "slingshot/SlingshotGameplayRoot.h"
#include "slingshot/launcher/PouchSpring.h"
#include "slingshot/launcher/RotateSlingshot.h"
#include "slingshot/launcher/SlingshotComponent.h"
#include "slingshot/launcher/SlingshotProjectileBase.h"
#include "slingshot/launcher/SlingshotTrajectoryComponent.h"

namespace Tarvo {

void RegisterSlingshotComponents(Registry& registry) {
    registry.Add<SlingshotGameplayRoot>();
    registry.Add<SlingshotComponent, SlingshotTrajectoryComponent, PouchSpring, RotateSlingshot>();
    registry.Add<SlingshotProjectileBase, SlingshotProjectileBomb>();
}

} // namespace Tarvo
