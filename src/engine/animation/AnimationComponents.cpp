/*
 * Registers the animator component together with the controller and clip assets that it plays.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Registry.h"

namespace Tarvo {

void RegisterAnimationComponents(Registry& registry) {
    registry.Add<Animator, AnimatorController, AnimationClip>();
}

} // namespace Tarvo
