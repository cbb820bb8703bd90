#pragma once

namespace Tarvo {

class Registry;

/// The props meshes, the combined meshes and the segment meshes.
void RegisterCombinedComponents(Registry& registry);

} // namespace Tarvo
