#pragma once

#include "engine/audio/Ramp.h"
#include "engine/audio/SoundClip.h"
#include "engine/base/Signal.h"

namespace Tarvo {

class SoundGroup;
class PlaylistController;

/// One sound from its request to its end, as the game's clock sees it.
struct Voice final : virtual Object {
    static constexpr float LOWEST_PITCH = 0.2f;
    static constexpr float HIGHEST_PITCH = 3;

    Handle<SoundClip> clip;
    /// At most one of these is set. A plain clip has neither.
    SoundGroup* group = nullptr;
    PlaylistController* controller = nullptr;

    Ramp volume{1};
    Ramp pitch{1};
    float pan = 0;
    bool loops = false;
    bool isPaused = false;
    bool stopsAfterFade = false;
    bool isOver = false;

    float delayLeft = 0;
    bool hasStarted = false;
    /// Seconds into the clip.
    double position = 0;
    /// Of the output; 0 for none.
    int channel = 0;
    Signal<> finished;
};

} // namespace Tarvo
