#pragma once

#include "core/events/IEventDispatcher.h"
#include "platform/native/LocalNotifications.h"

namespace Tarvo {

/// Schedules the device's local notifications.
class INotificationProvider : public virtual IEventDispatcher {
public:
    /// Answers the notification's id. `idToCancel` is not acted on: callers cancel their previous one themselves.
    virtual std::string ScheduleLocalNotification(std::int64_t seconds, NotificationRepeat repeat,
                                                  std::string_view title, std::string_view imageName,
                                                  std::string_view localizedKey, std::string_view soundName,
                                                  std::string_view idToCancel) = 0;
    virtual void CancelLocalNotification(std::string_view id) = 0;
};

class INotificationManager : public virtual INotificationProvider {
public:
    virtual void RegisterNotificationTypes(int mask) = 0;
    virtual void CancelAllLocalNotifications() = 0;
};

} // namespace Tarvo
