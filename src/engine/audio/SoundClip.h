#pragma once

#include "engine/assets/Assets.h"

#include <filesystem>

namespace Tarvo {

/// An Ogg Vorbis file, mono or stereo. It stays compressed until an output needs it: a short one in memory, a longer
/// one in its file, which is read as it plays.
class SoundClip final : public Asset {
public:
    static constexpr std::string_view EXTENSION = ".ogg";
    /// Up to this long an output decodes a clip once and keeps it; a longer one is decoded as it plays.
    static constexpr double LONGEST_KEPT_SECONDS = 1;
    static std::unique_ptr<Asset> LoadAsset(Assets& assets, const std::string& file);

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    /// Samples in each channel.
    std::int64_t Frames() const { return frames; }
    double Duration() const { return static_cast<double>(frames) / sampleRate; }
    bool IsKept() const { return Duration() <= LONGEST_KEPT_SECONDS; }

    /// Interleaved. Throws a ContentError.
    std::vector<std::int16_t> Decode() const;

private:
    friend class ClipReader;

    /// Those of a kept clip; a streamed one is read from its file.
    std::string bytes;
    std::filesystem::path file;
    int channels = 0;
    int sampleRate = 0;
    std::int64_t frames = 0;
};

} // namespace Tarvo
