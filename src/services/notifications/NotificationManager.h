#pragma once

#include "services/Service.h"
#include "services/api/INotificationProvider.h"

namespace Tarvo {

/// Hands notifications to the platform, in the language of the moment. It works before its own init.
class NotificationManager final : public Service, public INotificationManager {
public:
    void InitGameActor() override;

    std::string ScheduleLocalNotification(std::int64_t seconds, NotificationRepeat repeat, std::string_view title,
                                          std::string_view imageName, std::string_view localizedKey,
                                          std::string_view soundName, std::string_view idToCancel) override;
    void CancelLocalNotification(std::string_view id) override;
    void RegisterNotificationTypes(int mask) override;
    void CancelAllLocalNotifications() override;
};

} // namespace Tarvo
