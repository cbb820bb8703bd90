/*
 * Declares the call that enters the target component types in a registry.
 */
#pragma once

namespace Tarvo {

class Registry;

void RegisterTargetsComponents(Registry& registry);

} // namespace Tarvo
