/*
 * Makes the slingshot's component classes known to a Registry, grouped roughly as the root, the
 * launcher, the projectiles, the lives and the play zone with its decor.
 */
#include "slingshot/SlingshotComponents.h"

#include "engine/scene/Registry.h"
#include "slingshot/SlingshotGameplayRoot.h"
#include "slingshot/launcher/PouchSpring.h"
#include "slingshot/launcher/RotateSlingshot.h"
#include "slingshot/launcher/SlingshotComponent.h"
#include "slingshot/launcher/SlingshotProjectileBase.h"
#include "slingshot/launcher/SlingshotTrajectoryComponent.h"
#include "slingshot/lives/CowComponent.h"
#include "slingshot/lives/SlingshotLifeComponent.h"
#include "slingshot/zone/DecorSwitchAnimationComponent.h"
#include "slingshot/zone/Nightfall.h"
#include "slingshot/zone/PlayZoneComponent.h"
#include "slingshot/zone/SlingshotCloudsComponent.h"
#include "slingshot/zone/SlingshotDecorRootComponent.h"
#include "slingshot/zone/WarningAnimation.h"

namespace Tarvo {

// Passes the classes as template arguments only and creates no component itself.
void RegisterSlingshotComponents(Registry& registry) {
    registry.Add<SlingshotGameplayRoot>();
    registry.Add<SlingshotComponent, SlingshotTrajectoryComponent, PouchSpring, RotateSlingshot>();
    // SlingshotProjectileBomb has no include of its own above, and neither has
    // SlingshotMagnetComponent below. Both declarations come in through the other headers, so
    // trimming those can break this function.
    registry.Add<SlingshotProjectileBase, SlingshotProjectileBomb>();
    registry.Add<SlingshotMagnetComponent, SlingshotLifeComponent, CowComponent>();
    registry.Add<PlayZoneComponent, WarningAnimation, DecorSwitchAnimationComponent, Nightfall>();
    registry.Add<SlingshotDecorRootComponent, SlingshotCloudsComponent>();
}

} // namespace Tarvo
