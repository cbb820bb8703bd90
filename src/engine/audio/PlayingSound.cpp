/*
 * Controls one voice through a handle, which is checked before use, so that an empty one does
 * nothing. The calls only set ramps and flags on the voice, which the mixer acts on in its next
 * update.
 */
#include "engine/audio/PlayingSound.h"

#include "engine/audio/private/Voice.h"

namespace Tarvo {

PlayingSound::PlayingSound(Voice& voice) : voice(&voice) {}

PlayingSound::operator bool() const {
    return voice && !voice->isOver;
}

bool PlayingSound::IsScheduled() const {
    return *this && voice->delayLeft > 0;
}

float PlayingSound::Pitch() const {
    return voice ? voice->pitch.Value() : 1;
}

void PlayingSound::Stop() const {
    if (voice)
        voice->isOver = true;
}

void PlayingSound::FadeOut(float seconds) const {
    // A sound that still waits for its delay has nothing to fade, so it is dropped at once.
    if (seconds <= 0 || IsScheduled())
        return Stop();
    FadeTo(0, seconds);
    // Must follow FadeTo, which clears the flag so that a later fade can call off a fade-out.
    if (voice)
        voice->stopsAfterFade = true;
}

void PlayingSound::FadeTo(float volume, float seconds) const {
    if (!voice)
        return;
    voice->volume.MoveTo(Clamp01(volume), seconds);
    voice->stopsAfterFade = false;
}

void PlayingSound::GlidePitchBy(float amount, float seconds) const {
    // Counts from the present pitch, not from the target of a glide under way.
    if (voice)
        voice->pitch.MoveTo(Clamp(Pitch() + amount, Voice::LOWEST_PITCH, Voice::HIGHEST_PITCH), seconds);
}

void PlayingSound::AddFinished(Callback<> handler) const {
    if (voice && handler)
        voice->finished.Add(std::move(handler));
}

void PlayingSound::RemoveFinished(const Callback<>& handler) const {
    if (voice)
        voice->finished.Remove(handler);
}

} // namespace Tarvo
