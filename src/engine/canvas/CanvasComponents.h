/*
 * Declares the one call that registers the canvas component types.
 */
#pragma once

namespace Tarvo {

class Registry;

void RegisterCanvasComponents(Registry& registry);

} // namespace Tarvo
