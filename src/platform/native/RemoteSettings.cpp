/*
 * Serves typed settings from a JSON file that is polled every few seconds. `Pump` rereads the file
 * and tells the subscribers when `reload` has accepted a changed text. The getters look only at
 * the values last accepted, and new subscribers get a first notice of their own through the frame
 * queue.
 */
#include "platform/native/RemoteSettings.h"

#include "backend/private/WireJson.h"
#include "engine/base/Log.h"
#include "platform/FrameQueue.h"
#include "platform/storage/DataFolder.h"

#include <cmath>

namespace Tarvo {
namespace {

constexpr std::string_view FileName = "remote_settings.json";
constexpr float SecondsBetweenReads = 5;

} // namespace

RemoteSettings::RemoteSettings(DataFolder& folder, FrameQueue& nextFrame) : folder(folder), nextFrame(nextFrame) {
    reload();
}

template <class T>
const T* RemoteSettings::find(std::string_view key) const {
    const auto entry = values.find(key);
    // `get_if` gives null for a value of the other kind, so a number asked for as a bool yields
    // the fallback.
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

bool RemoteSettings::GetBool(std::string_view key, bool fallback) const {
    const bool* value = find<bool>(key);
    return value ? *value : fallback;
}

int RemoteSettings::GetInt(std::string_view key, int fallback) const {
    const double* value = find<double>(key);
    // 3.0 gives 3, but 2.5 gives the fallback. The range is tested before the cast, which would be
    // undefined beyond it; as the test is symmetric, -2147483648 gives the fallback too.
    return value && *value == std::trunc(*value) && std::abs(*value) <= std::numeric_limits<int>::max() ? int(*value)
                                                                                                        : fallback;
}

float RemoteSettings::GetFloat(std::string_view key, float fallback) const {
    const double* value = find<double>(key);
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? float(*value) : fallback;
}

void RemoteSettings::Subscribe(Callback<> onUpdated) {
    updated.Add(onUpdated);
    newcomers.Add(std::move(onUpdated));
    // The list is emptied before the calls, so someone who subscribes during a notice waits for
    // the next post. Several subscribers in one frame share the first post, and the others find
    // nobody left. The post holds `this`, so the object must still exist when it runs.
    nextFrame.Post([this] { std::exchange(newcomers, {}).CallGuarded(); });
}

void RemoteSettings::Unsubscribe(const Callback<>& onUpdated) {
    updated.Remove(onUpdated);
    newcomers.Remove(onUpdated);
}

void RemoteSettings::Pump(float unscaledDeltaSeconds) {
    secondsSinceRead += unscaledDeltaSeconds;
    if (secondsSinceRead < SecondsBetweenReads)
        return;
    secondsSinceRead = 0;
    if (reload())
        updated.CallGuarded();
}

/// Tells whether there are new values.
bool RemoteSettings::reload() {
    std::string text = folder.Read(FileName).bytes;
    if (text == fileText)
        return false;
    // Stored before parsing, so a malformed file is reported once and not at each read until its
    // text changes.
    fileText = std::move(text);

    const auto json = ParseWireObject(fileText.empty() ? "{}" : fileText);
    if (!json) {
        Log::Warning("{} is not a JSON object: the settings stay as they were", (folder.Root() / FileName).string());
        return false;
    }
    // The values are replaced as a whole, so a key taken out of the file returns to its fallback.
    // Members that are neither bool nor number are skipped.
    values.clear();
    for (const auto& member : json->items()) {
        if (member.value().is_boolean())
            values[member.key()] = member.value().get<bool>();
        else if (member.value().is_number())
            values[member.key()] = member.value().get<double>();
    }
    return true;
}

} // namespace Tarvo
