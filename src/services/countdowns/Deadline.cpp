/*
 * Swaps one countdown for another and tells its owner of the start and the end, whether the end
 * comes later as an event or has already passed.
 */
#include "services/countdowns/Deadline.h"

#include "services/api/INotificationProvider.h"
#include "services/date/DateManager.h"

namespace Tarvo {

void Deadline::Start(ICountdownProvider& provider, std::int64_t endTimestamp) {
    Stop();
    countdown = provider.GetCountdown(DateManager::SafeNowUTC(), DateUtils::DateUTCFromTimestamp(endTimestamp),
                                      CountdownType::GLOBAL);
    onStarted();
    if (notifications)
        scheduleNotification();
    if (IsRunning())
        countdown->AddEventListener(CountdownEvent::ENDED, onEnded);
    else
        onEnded();
}

void Deadline::Stop() {
    // The field is emptied before Dispose, so whatever runs from there finds no countdown, and a
    // nested Stop does nothing.
    if (const Handle<Countdown> stopped = std::exchange(countdown, nullptr))
        stopped->Dispose();
}

void Deadline::scheduleNotification() {
    // Comes before the check, so that a date already past also cancels the earlier notification.
    notifications->CancelLocalNotification(notificationId);
    if (IsRunning())
        notificationId = notifications->ScheduleLocalNotification(
            countdown->GetTimeSpanToEnd() / std::chrono::seconds(1), NotificationRepeat::None, "Tarvo",
            "notif_badge.png", notificationKey, "NOTIFICATION.mp3", notificationId);
}

} // namespace Tarvo
