/*
 * Makes the content module's settings, road objects, prop animations and placement processor known
 * to the engine's Registry. One function names them by type, in groups of related kinds, and keeps
 * no state of its own. A type added to a group also needs its header included here, because Add
 * takes it as a template argument.
 */
#include "content/ContentComponents.h"

#include "content/api/ProceduralSpeedAndCoinsSettings.h"
#include "content/api/SegmentContentSettings.h"
#include "content/objects/CatchableObjects.h"
#include "content/objects/CoinComponents.h"
#include "content/objects/FadingSegmentContentComponent.h"
#include "content/objects/PropAnimations.h"
#include "content/objects/RunnerCollider.h"
#include "content/objects/SegmentContentProps.h"
#include "content/objects/SegmentDecor.h"
#include "content/objects/SegmentTrapComponent.h"
#include "content/placement/SegmentContentPlacementProcessor.h"
#include "engine/scene/Registry.h"

namespace Tarvo {

void RegisterContentComponents(Registry& registry) {
    registry.Add<ProceduralSpeedAndCoinsSettings, SegmentContentSettings>();
    registry.Add<SegmentContentProps, RunnerCollider, FadingSegmentContentComponent>();
    registry.Add<ExplodeRandom, Rotation, RotationTowards, FallFromTheSky, FallOnGround, Oscillate, ScaleDown>();
    registry.Add<SegmentCoinComponent, SegmentSpeederComponent, SegmentDecorComponent, SegmentTrapComponent>();
    // Each trap variant is a type of its own, and Add sees just the types named in its argument
    // list, so a new variant needs its own entry.
    registry
        .Add<BLOCKER_GAMEOVER_1_1_0_Component, BLOCKER_GAMEOVER_1_1_1_Component, BLOCKER_GAMEOVER_1_1_2_Component,
             BLOCKER_GAMEOVER_1_2_0_Component, BLOCKER_SPEEDDOWN_1_1_0_Component, BOTH_SPEEDDOWN_1_3_0_Component,
             BOTH_SPEEDDOWN_1_3_1_Component, GLIDABLE_GAMEOVER_1_1_0_Component, GLIDABLE_GAMEOVER_1_3_0_Component,
             GLIDABLE_SPEEDDOWN_1_1_0_Component, GLIDABLE_SPEEDDOWN_1_3_0_Component, JUMPABLE_GAMEOVER_1_1_0_Component,
             JUMPABLE_SPEEDDOWN_1_1_0_Component, JUMPABLE_SPEEDDOWN_1_1_2_Component>();
    registry.Add<SegmentContentPlacementProcessor, CoinMagnetComponent, CoinMesh>();
}

} // namespace Tarvo
