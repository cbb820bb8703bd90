#pragma once

namespace Tarvo {

class Registry;

/// Also lets templates name a ".glb" model.
void RegisterRenderComponents(Registry& registry);

} // namespace Tarvo
