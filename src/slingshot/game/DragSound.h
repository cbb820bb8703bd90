#pragma once

#include "engine/audio/PlayingSound.h"

namespace Tarvo {

/// The creak of the ropes: it sounds while their tension changes, and rises with it.
class DragSound {
public:
    /// Each frame of a drag, with the launch speed and its change since the frame before.
    void Follow(float speed, float change);
    void Stop();

private:
    /// False once it has played to its end.
    PlayingSound sound;
    float currentDragPitch = 0;
};

} // namespace Tarvo
