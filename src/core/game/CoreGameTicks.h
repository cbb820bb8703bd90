#pragma once

#include "engine/base/Signal.h"

namespace Tarvo {

/// How the game object drives clocks that it cannot know: `The<CoreGameTicks>()`. They advance before any other hook.
struct CoreGameTicks {
    struct Tick {
        /// Scaled seconds, as of the last advance.
        float time = 0;
        Signal<float> advanced;

        void Advance(double now) {
            time = static_cast<float>(now);
            advanced(time);
        }
    };

    Tick frame;
    Tick physicsStep;
};

} // namespace Tarvo
