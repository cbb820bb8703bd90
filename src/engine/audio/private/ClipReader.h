#pragma once

#include "engine/audio/SoundClip.h"

struct stb_vorbis;

namespace Tarvo {

/// Decodes a clip piece by piece. Damage is thrown as a ContentError.
class ClipReader {
public:
    explicit ClipReader(const SoundClip& clip);

    /// Fills as much of `samples` as it can and answers how many it wrote: fewer only at the end of a clip that does
    /// not loop.
    size_t Read(std::span<std::int16_t> samples, bool loop);

private:
    [[noreturn]] void fail() const;

    Handle<const SoundClip> clip;
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder;
    std::int64_t framesRead = 0;
};

} // namespace Tarvo
