/*
 * Declares the call that adds the runner's types to a Registry.
 */
#pragma once

namespace Tarvo {

class Registry;

void RegisterRunnerComponents(Registry& registry);

} // namespace Tarvo
