#pragma once

#include "engine/base/Enum.h"

namespace Tarvo {

TARVO_ENUM(ShadingMode, OPAQUE, TRANSPARENT, GLOW, WIND);

} // namespace Tarvo
