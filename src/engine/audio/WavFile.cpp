/*
 * Writes a header for zero samples first, then rewrites it after each append, so that its sizes
 * match the samples so far.
 */
#include "engine/audio/WavFile.h"

#include <bit>

namespace Tarvo {

static_assert(std::endian::native == std::endian::little, "numbers are written as they lie in memory");

WavFile::WavFile(const std::filesystem::path& path, int sampleRate)
    : file(path, std::ios::binary), sampleRate(static_cast<std::uint32_t>(sampleRate)) {
    if (!file)
        throw std::runtime_error("Cannot write " + path.string());
    writeHeader();
}

void WavFile::Append(std::span<const std::int16_t> samples) {
    // The header rewrite leaves the position just after the header, where new samples would
    // overwrite the first ones.
    file.seekp(0, std::ios::end);
    file.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size_bytes()));
    dataBytes += samples.size_bytes();
    writeHeader();
}

void WavFile::writeHeader() {
    // After the size field come 4 bytes of "WAVE", 24 of the format chunk and 8 of the data
    // chunk's name and size: 36, before any samples.
    constexpr std::uint32_t HEADER_BYTES_AFTER_SIZE = 36;
    constexpr std::uint32_t FORMAT_BYTES = 16;
    constexpr std::uint16_t PCM = 1;
    constexpr std::uint16_t CHANNELS = 2;
    constexpr std::uint16_t SAMPLE_BITS = 16;
    constexpr std::uint16_t FRAME_BYTES = CHANNELS * SAMPLE_BITS / 8;

    const auto chunk = [this](std::string_view name, auto... numbers) {
        file << name;
        (file.write(reinterpret_cast<const char*>(&numbers), sizeof(numbers)), ...);
    };
    file.seekp(0);
    chunk("RIFF", HEADER_BYTES_AFTER_SIZE + dataBytes);
    chunk("WAVEfmt ", FORMAT_BYTES, PCM, CHANNELS, sampleRate, sampleRate * FRAME_BYTES, FRAME_BYTES, SAMPLE_BITS);
    chunk("data", dataBytes);
    file.flush();
}

} // namespace Tarvo
