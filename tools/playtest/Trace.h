#pragma once

#include "engine/base/Data.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace Tarvo {

/// The record of a run: one JSON object a line. It may be written from any thread.
class Trace {
public:
    /// With an empty path it records nothing. Throws when the file cannot be created.
    explicit Trace(const std::filesystem::path& path);

    bool IsOn() const { return file.is_open(); }
    /// `data` is JSON, or empty for none.
    void Write(std::string_view kind, std::string_view name, std::string_view source, std::string_view data = {});
    void Flush();

    std::atomic<std::int64_t> frame = 0;

private:
    std::mutex lock;
    std::ofstream file;
};

} // namespace Tarvo
