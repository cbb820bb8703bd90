#pragma once

#include "engine/audio/SoundClip.h"

#include <functional>

namespace Tarvo {

/// Makes the mixer's voices audible. It only follows orders: nothing that the game can see depends on it.
class SoundOutput {
public:
    static constexpr int SAMPLE_RATE = 44100;

    /// How a channel sounds at this moment.
    struct Tone {
        float gain = 1;
        float pitch = 1;
        float pan = 0;
        bool isPaused = false;

        bool operator==(const Tone&) const = default;
    };

    /// Takes interleaved stereo samples at SAMPLE_RATE.
    using Recorder = std::function<void(std::span<const std::int16_t>)>;

    /// The sound card. Without one: a warning, and null.
    static std::unique_ptr<SoundOutput> OpenDevice();
    /// Mixes exactly as much as the game's clock advances. Throws when it cannot.
    static std::unique_ptr<SoundOutput> OpenLoopback(Recorder recorder);

    virtual ~SoundOutput() = default;

    /// Decodes the clip in some later frame, so that its first use costs nothing.
    virtual void Prepare(const SoundClip& clip) = 0;
    /// Answers the channel's number. The numbers of channels that have ended are ignored from then on.
    virtual int Start(const SoundClip& clip, bool loop, const Tone& tone) = 0;
    virtual void Adjust(int channel, const Tone& tone) = 0;
    /// A channel that does not loop also ends by itself.
    virtual void Stop(int channel) = 0;
    /// Once a frame, with the real time since the last.
    virtual void Advance(float seconds) = 0;
    virtual void SetSuspended(bool suspended) = 0;
};

} // namespace Tarvo
