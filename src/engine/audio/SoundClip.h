#pragma once

#include "engine/assets/Assets.h"

namespace Tarvo {

/// An Ogg Vorbis file, mono or stereo. It stays compressed until an output needs it.
class SoundClip final : public Asset {
public:
    static constexpr std::string_view EXTENSION = ".ogg";
    static std::unique_ptr<Asset> LoadAsset(Assets& assets, const std::string& file);

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    /// Samples in each channel.
    std::int64_t Frames() const { return frames; }
    double Duration() const { return static_cast<double>(frames) / sampleRate; }

    /// Interleaved. Throws a ContentError.
    std::vector<std::int16_t> Decode() const;

private:
    friend class ClipReader;

    std::string bytes;
    int channels = 0;
    int sampleRate = 0;
    std::int64_t frames = 0;
};

} // namespace Tarvo
