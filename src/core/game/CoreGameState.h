#pragma once

#include "engine/base/Handle.h"

namespace Tarvo {

class CoreGame;

/// What CoreGame's static operations answer from.
struct CoreGameState {
    Handle<CoreGame> instance;
    bool isStarted = false;
    bool isShuttingDown = false;
};

} // namespace Tarvo
