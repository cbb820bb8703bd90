#pragma once

#include "engine/base/Enum.h"

namespace Tarvo {

/// Where the game is. As the next step, NONE means that it is going nowhere.
TARVO_ENUM(SceneFlowStep, NONE, LAUNCH_GAME, WORLD, GAME_OVER, HUB, INTRO);

} // namespace Tarvo
