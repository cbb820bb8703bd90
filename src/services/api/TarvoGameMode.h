#pragma once

#include "engine/base/Enum.h"

namespace Tarvo {

/// SPECIAL_0 is the counter-attack in space. The names are also sent to the backend.
TARVO_ENUM(TarvoGameMode, NONE, NORMAL, CHALLENGE, SPECIAL_0);

} // namespace Tarvo
