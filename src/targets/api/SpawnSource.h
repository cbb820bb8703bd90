#pragma once

#include "engine/base/Enum.h"

namespace Tarvo {

/// Where a target enters: at a place, along a bonus trajectory, or, for NONE, wherever its formation puts it.
TARVO_ENUM(SpawnSource, NONE, TOP, LEFT, RIGHT, MOTHERSHIP, BONUS, BONUS_MOTHERSHIP);

} // namespace Tarvo
