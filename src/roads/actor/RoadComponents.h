#pragma once

namespace Tarvo {

class Registry;

/// The road's settings records, which the configuration names by file.
void RegisterRoadSettingsComponents(Registry& registry);

} // namespace Tarvo
