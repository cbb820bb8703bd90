#pragma once

#include "engine/base/Enum.h"

namespace Tarvo {

/// `ROAD` is the road's own look: its picture under the fog and bend, with none of the general material's work.
TARVO_ENUM(ShadingMode, OPAQUE, TRANSPARENT, GLOW, WIND, ROAD);
/// Which of fog and bend a shader applies.
TARVO_ENUM(ShaderId, UNLIT_OPAQUE_ALL, UNLIT_OPAQUE_NONE, UNLIT_OPAQUE_FOG, UNLIT_OPAQUE_BEND);

} // namespace Tarvo
