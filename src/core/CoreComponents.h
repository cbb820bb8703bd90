/*
 * Declares the one call that puts the core types into a registry.
 */
#pragma once

namespace Tarvo {

class Registry;

void RegisterCoreComponents(Registry& registry);

} // namespace Tarvo
