#pragma once

#include "engine/base/Callback.h"

namespace Tarvo {

struct Voice;

/// Refers to one playing or scheduled sound. It is false, and every call is harmless, when nothing was played or
/// the sound is over. Times are real seconds.
class PlayingSound {
public:
    PlayingSound() = default;

    explicit operator bool() const;
    /// It is still waiting out its delay.
    bool IsScheduled() const;
    float Pitch() const;

    void Stop() const;
    /// To silence, and then it stops.
    void FadeOut(float seconds) const;
    void FadeTo(float volume, float seconds) const;
    void GlidePitchBy(float amount, float seconds) const;

    /// Called when the clip has played to its end: not when it is stopped, faded out or cut off by a newer one.
    void AddFinished(Callback<> handler) const;
    void RemoveFinished(const Callback<>& handler) const;

private:
    friend class SoundMixer;

    explicit PlayingSound(Voice& voice);

    Handle<Voice> voice;
};

} // namespace Tarvo
