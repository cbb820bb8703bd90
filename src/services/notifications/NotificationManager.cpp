/*
 * Passes notification requests straight to the platform and keeps no state of its own, so
 * cancelling relies on the id that the caller kept from scheduling. Init only registers the badge,
 * sound and alert types.
 */
#include "services/notifications/NotificationManager.h"

#include "engine/scene/Engine.h"
#include "engine/text/Translations.h"
#include "platform/Platform.h"

namespace Tarvo {

void NotificationManager::InitGameActor() {
    RegisterNotificationTypes(LocalNotifications::Badge | LocalNotifications::Sound | LocalNotifications::Alert);
    finishInit();
}

std::string NotificationManager::ScheduleLocalNotification(std::int64_t seconds, NotificationRepeat repeat,
                                                           std::string_view title, std::string_view imageName,
                                                           std::string_view localizedKey, std::string_view soundName,
                                                           std::string_view) {
    // The delay counts from now in seconds, while the platform clock runs in milliseconds: a delay
    // of 90 adds 90,000. The title goes out as given, but the body is looked up from its key at
    // this moment, so a later change of language does not alter a notification already scheduled.
    Platform& platform = The<Platform>();
    return platform.notifications.Schedule({
        .fireDate = platform.NowUtc() + seconds * 1000,
        .repeat = repeat,
        .title = std::string(title),
        .body = The<Translations>().Translate(localizedKey),
        .sound = std::string(soundName),
        .largeIcon = std::string(imageName),
        .alertAction = "alert action",
        .userInfo = {{"data", "custom data"}},
    });
}

void NotificationManager::CancelLocalNotification(std::string_view id) {
    The<Platform>().notifications.Cancel(id);
}

void NotificationManager::RegisterNotificationTypes(int mask) {
    The<Platform>().notifications.RegisterTypes(mask);
}

void NotificationManager::CancelAllLocalNotifications() {
    The<Platform>().notifications.CancelAll();
}

} // namespace Tarvo
