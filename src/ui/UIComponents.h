/*
 * Declares the call that registers the UI's component types.
 */
#pragma once

namespace Tarvo {

class Registry;

void RegisterUIComponents(Registry& registry);

} // namespace Tarvo
