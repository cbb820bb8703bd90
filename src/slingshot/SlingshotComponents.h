/*
 * Declares the single call that registers the slingshot's components.
 */
#pragma once

namespace Tarvo {

class Registry;

void RegisterSlingshotComponents(Registry& registry);

} // namespace Tarvo
