#pragma once

#include "engine/base/Signal.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo {

class SaveFiles;
struct PlatformOptions;

enum class NotificationRepeat { None, Minute, Hour, Day, Week, Month, Year };

struct LocalNotification {
    std::string id;            ///< Given by `Schedule`.
    std::int64_t fireDate = 0; ///< UTC milliseconds on the device's clock (`Platform::NowUtc`).
    NotificationRepeat repeat = NotificationRepeat::None;
    std::string title;
    std::string body;
    std::string ticker;
    std::string sound;
    std::string largeIcon;
    bool hasAction = false;
    std::string alertAction;
    std::map<std::string, std::string> userInfo;
};

/// Scheduled notifications. They are kept on disk, and handed to the desktop when they fall due while the
/// game runs. Those that fell due while it was closed are dropped.
class LocalNotifications {
public:
    /// Bits of `RegisterTypes`.
    static constexpr int Badge = 1, Sound = 2, Alert = 4;

    LocalNotifications(const PlatformOptions& options, SaveFiles& files);
    ~LocalNotifications();

    /// Nothing reaches the desktop unless `Alert` is registered.
    void RegisterTypes(int mask) { registeredTypes = mask; }

    /// Gives the id.
    std::string Schedule(LocalNotification notification);

    /// An unknown or empty id is ignored.
    void Cancel(std::string_view id);
    void CancelAll();

    const std::vector<LocalNotification>& Pending() const { return pending; }

    void Pump(float unscaledDeltaSeconds);

    Signal<const LocalNotification&> delivered;

private:
    std::vector<LocalNotification> takeDue();
    void markUnsaved() { secondsUnsaved = secondsUnsaved.value_or(0); }
    void save();

    const PlatformOptions& options;
    SaveFiles& files;
    std::vector<LocalNotification> pending;
    std::int64_t lastId = 0;
    int registeredTypes = 0;
    std::optional<float> secondsUnsaved; ///< Empty while the file is up to date.
};

} // namespace Tarvo
