/*
 * Declares the one call that adds the animation classes to a registry.
 */
#pragma once

namespace Tarvo {

class Registry;

void RegisterAnimationComponents(Registry& registry);

} // namespace Tarvo
