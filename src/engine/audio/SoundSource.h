#pragma once

#include "engine/audio/PlayingSound.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"

namespace Tarvo {

/// Plays one plain clip at a time, outside the mixer's groups and buses, for as long as it is enabled.
class SoundSource final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Cuts off what it was playing.
    void Play();
    void Stop() { sound.Stop(); }
    bool IsPlaying() const { return static_cast<bool>(sound); }

    float Volume() const { return volume; }
    void SetVolume(float value);
    bool IsMuted() const { return isMuted; }
    void SetMuted(bool muted);

    Handle<SoundClip> clip;
    bool loop = false;

private:
    void onDisable() override { Stop(); }
    float gain() const { return isMuted ? 0 : volume; }

    PlayingSound sound;
    float volume = 1;
    bool isMuted = false;
};

} // namespace Tarvo
