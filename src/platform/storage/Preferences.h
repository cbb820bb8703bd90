#pragma once

#include "platform/storage/SaveFormat.h"

namespace Tarvo {

class SaveFiles;

/// The device's key-value preferences. A missing key, or one of another kind, gives the fallback.
class Preferences {
public:
    explicit Preferences(SaveFiles& files);
    /// Saves.
    ~Preferences();

    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    /// Writes what has changed. After a failure the changes stay in memory for the next try.
    bool Save();

private:
    SaveFiles& files;
    SaveEntries values;
};

} // namespace Tarvo
