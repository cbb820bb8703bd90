/*
 * Loads Ogg Vorbis clips and decodes them to 16-bit samples. LoadAsset takes the format and length
 * from the raw bytes, then keeps the bytes of a short clip or just the file path of a longer one.
 * ClipReader opens whichever of the two is there and decodes from it piece by piece; Decode uses
 * it to get a whole clip at once.
 */
#include "engine/audio/SoundClip.h"

#include "engine/audio/private/ClipReader.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace Tarvo {
namespace {

// The length is given because the mark includes a zero byte, at which a plain literal would end.
constexpr std::string_view PAGE_MARK{"OggS\0", 5};
constexpr std::string_view STREAM_MARK = "\x01vorbis";
constexpr size_t STREAM_MARK_AT = 28;
// The stream mark is 7 bytes long and a 4-byte version follows it: 28 + 7 + 4 = 39.
constexpr size_t CHANNELS_AT = 39;
constexpr size_t SAMPLE_RATE_AT = 40;
constexpr size_t FLAGS_IN_PAGE = 5;
constexpr size_t POSITION_IN_PAGE = 6;
constexpr unsigned LAST_PAGE_FLAG = 4;
constexpr double LONGEST_CLIP_SECONDS = 1800;

/// Little-endian. What lies beyond the end reads as 0.
std::uint64_t numberAt(std::string_view bytes, size_t offset, size_t length) {
    // The bytes 44 AC 00 00 give 0xAC44, which is 44100. The cast to unsigned char keeps bytes
    // from 0x80 up from being extended with sign bits.
    std::uint64_t number = 0;
    for (size_t i = 0; i < length && offset + i < bytes.size(); ++i)
        number |= std::uint64_t{static_cast<unsigned char>(bytes[offset + i])} << (8 * i);
    return number;
}

} // namespace

// The first and last page tell the format and length. Opening a decoder would take a millisecond for each clip.
std::unique_ptr<Asset> SoundClip::LoadAsset(Assets& assets, const std::string& file) {
    auto clip = std::make_unique<SoundClip>();
    clip->bytes = assets.ReadFile(file);
    const std::string_view bytes = clip->bytes;
    if (!bytes.starts_with(PAGE_MARK) || bytes.find(STREAM_MARK) != STREAM_MARK_AT)
        throw ContentError(file + ": not an Ogg Vorbis file");
    // The search cannot fail, since the file starts with the same mark.
    const size_t lastPage = bytes.rfind(PAGE_MARK);
    if (!(numberAt(bytes, lastPage + FLAGS_IN_PAGE, 1) & LAST_PAGE_FLAG))
        throw ContentError(file + ": the file is cut short");

    clip->channels = static_cast<int>(numberAt(bytes, CHANNELS_AT, 1));
    clip->sampleRate = static_cast<int>(numberAt(bytes, SAMPLE_RATE_AT, 4));
    clip->frames = static_cast<std::int64_t>(numberAt(bytes, lastPage + POSITION_IN_PAGE, 8));
    // The sample rate is checked before Duration divides by it. A rate or position too large for
    // its signed type turns negative and is refused here too.
    if (clip->channels < 1 || clip->channels > 2 || clip->sampleRate <= 0 || clip->frames <= 0 ||
        clip->Duration() > LONGEST_CLIP_SECONDS)
        throw ContentError(file + ": expected up to half an hour of mono or stereo sound");
    // Needs the length and rate set above. Swapping with an empty string gives the memory back,
    // and empty bytes are what makes ClipReader open the file instead.
    if (!clip->IsKept()) {
        clip->file = *assets.Locate(file);
        std::string().swap(clip->bytes);
    }
    return clip;
}

std::vector<std::int16_t> SoundClip::Decode() const {
    std::vector<std::int16_t> samples(frames * channels);
    ClipReader(*this).Read(samples, false);
    return samples;
}

// The decoder reads a kept clip's bytes in place, so the clip must outlive the reader.
ClipReader::ClipReader(const SoundClip& clip)
    : clip(&clip),
      decoder(clip.bytes.empty() ? stb_vorbis_open_filename(clip.file.c_str(), nullptr, nullptr)
                                 : stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(clip.bytes.data()),
                                                          static_cast<int>(clip.bytes.size()), nullptr, nullptr),
              stb_vorbis_close) {
    if (!decoder)
        fail();
}

size_t ClipReader::Read(std::span<std::int16_t> samples, bool loop) {
    size_t written = 0;
    while (written < samples.size()) {
        // The end is known from the frame count, so a decoder that yields nothing before it means
        // damage.
        if (framesRead >= clip->frames) {
            if (!loop)
                break;
            stb_vorbis_seek_start(decoder.get());
            framesRead = 0;
        }
        // Takes a count of samples but returns frames: 1000 stereo frames fill 2000 samples. The
        // span must hold whole frames, as room for half a frame yields 0 and counts as damage.
        const int frames = stb_vorbis_get_samples_short_interleaved(decoder.get(), clip->channels, &samples[written],
                                                                    static_cast<int>(samples.size() - written));
        if (frames == 0)
            fail();
        framesRead += frames;
        written += static_cast<size_t>(frames) * clip->channels;
    }
    // Less than the span's size when a clip that does not loop has ended; the rest of the span is
    // left untouched.
    return written;
}

void ClipReader::fail() const {
    throw ContentError(clip->Path() + std::string(SoundClip::EXTENSION) + ": the sound is damaged");
}

} // namespace Tarvo
