/*
 * Declares the function that adds the services' types to a Registry.
 */
#pragma once

namespace Tarvo {

class Registry;

void RegisterServicesComponents(Registry& registry);

} // namespace Tarvo
