/*
 * Declares the call that registers the content module's types.
 */
#pragma once

namespace Tarvo {

class Registry;

void RegisterContentComponents(Registry& registry);

} // namespace Tarvo
