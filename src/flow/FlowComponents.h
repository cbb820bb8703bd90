/*
 * Declares the function that adds the flow's components to a registry.
 */
#pragma once

namespace Tarvo {

class Registry;

void RegisterFlowComponents(Registry& registry);

} // namespace Tarvo
