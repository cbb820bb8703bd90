#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

namespace Tarvo {

/// Writes 16-bit stereo sound. The file is complete after every Append.
class WavFile {
public:
    /// Throws when the file cannot be created.
    WavFile(const std::filesystem::path& path, int sampleRate);

    void Append(std::span<const std::int16_t> samples);

private:
    void writeHeader();

    std::ofstream file;
    std::uint32_t sampleRate;
    std::uint32_t dataBytes = 0;
};

} // namespace Tarvo
