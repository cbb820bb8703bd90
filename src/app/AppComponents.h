#pragma once

namespace Tarvo {

class Registry;

/// Every component and settings class that the game's files may name.
void RegisterAllComponents(Registry& registry);

} // namespace Tarvo
