/*
 * Declares the single call that registers the roads component types.
 */
#pragma once

namespace Tarvo {

class Registry;

void RegisterRoadsComponents(Registry& registry);

} // namespace Tarvo
