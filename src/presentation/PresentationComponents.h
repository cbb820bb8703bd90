/*
 * Declares the one call that registers the presentation components.
 */
#pragma once

namespace Tarvo {

class Registry;

void RegisterPresentationComponents(Registry& registry);

} // namespace Tarvo
