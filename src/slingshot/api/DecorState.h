#pragma once

namespace Tarvo {

/// What the rest of the game knows of the decor: `The<DecorState>()`.
struct DecorState {
    /// True while it travels between the Earth and space.
    bool IS_ANIMATING = false;
};

} // namespace Tarvo
