#pragma once

#include "engine/base/Enum.h"

namespace Tarvo {

TARVO_ENUM(ShadingMode, OPAQUE, TRANSPARENT, GLOW, WIND);
/// Which of fog and bend a shader applies.
TARVO_ENUM(ShaderId, UNLIT_OPAQUE_ALL, UNLIT_OPAQUE_NONE, UNLIT_OPAQUE_FOG, UNLIT_OPAQUE_BEND);

} // namespace Tarvo
