/*
 * Plays the clip through the shared mixer and keeps the returned sound, so that later volume and
 * mute changes reach it while it plays.
 */
#include "engine/audio/SoundSource.h"

#include "engine/assets/Fields.h"
#include "engine/audio/SoundMixer.h"
#include "engine/scene/Engine.h"

namespace Tarvo {

void SoundSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("volume", volume);
    fields("loop", loop);
    fields("muted", isMuted);
    fields.Handler("Play", {this, &SoundSource::Play});
}

void SoundSource::Play() {
    Stop();
    if (clip && IsLive())
        sound = The<SoundMixer>().PlayClip(*clip, gain(), loop);
}

void SoundSource::SetVolume(float value) {
    volume = value;
    // While muted, gain() stays 0, so the new volume is heard only after unmuting.
    sound.FadeTo(gain(), 0);
}

void SoundSource::SetMuted(bool muted) {
    isMuted = muted;
    sound.FadeTo(gain(), 0);
}

} // namespace Tarvo
