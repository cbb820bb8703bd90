/*
 * Declares the call that adds the physics types to a registry.
 */
#pragma once

namespace Tarvo {

class Registry;

void RegisterPhysicsComponents(Registry& registry);

} // namespace Tarvo
