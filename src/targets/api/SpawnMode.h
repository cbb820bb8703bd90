#pragma once

#include "engine/base/Enum.h"

namespace Tarvo {

/// NORMAL is the farm's waves; TIMING and AIMING are the counter-attack's two kinds of batch.
TARVO_ENUM(SpawnMode, NONE, NORMAL, TIMING, AIMING);

} // namespace Tarvo
