#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Signal.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Tarvo {

class DataFolder;
class FrameQueue;

/// Settings that can change without a new build: the JSON object in the data folder's
/// "remote_settings.json", read again whenever it changes. A key that is missing, or of another kind,
/// gives the fallback.
class RemoteSettings {
public:
    RemoteSettings(DataFolder& folder, FrameQueue& nextFrame);

    bool GetBool(std::string_view key, bool fallback) const;
    int GetInt(std::string_view key, int fallback) const;
    float GetFloat(std::string_view key, float fallback) const;

    /// The update notice: given in the next frame, so that a late listener misses nothing, and again
    /// after every change.
    void Subscribe(Callback<> onUpdated);
    void Unsubscribe(const Callback<>& onUpdated);

    void Pump(float unscaledDeltaSeconds);

private:
    bool reload();
    template <class T>
    const T* find(std::string_view key) const;

    DataFolder& folder;
    FrameQueue& nextFrame;
    std::string fileText; ///< As last read.
    std::map<std::string, std::variant<bool, double>, std::less<>> values;
    Signal<> updated;
    Signal<> newcomers; ///< Subscribers that have yet to get their first notice.
    float secondsSinceRead = 0;
};

} // namespace Tarvo
