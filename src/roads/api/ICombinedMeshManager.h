#pragma once

#include "core/actors/IGameActor.h"

namespace Tarvo {

/// The combined mesh service's read side. It announces GraphicsEvent::EVT_DID_INIT_COMBINED_MESHES.
class ICombinedMeshProvider : public virtual IEventDispatcher {};

/// Its control side. It is reset when the world step is left.
class ICombinedMeshManager : public virtual IGameActor {};

} // namespace Tarvo
