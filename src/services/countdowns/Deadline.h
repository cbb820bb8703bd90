#pragma once

#include "services/api/ICountdownProvider.h"

namespace Tarvo {

class INotificationProvider;

/// A service's wait for a date: at most one GLOBAL countdown, and optionally a notification for the moment it ends.
class Deadline {
public:
    /// `onEnded` may Stop it.
    Deadline(Callback<> onStarted, Callback<> onEnded) : onStarted(std::move(onStarted)), onEnded(std::move(onEnded)) {}

    void NotifyThrough(Handle<INotificationProvider> provider, std::string_view textKey) {
        notifications = provider;
        notificationKey = textKey;
    }

    /// Replaces the countdown. For a date in the past, both callbacks run before this returns.
    void Start(ICountdownProvider& provider, std::int64_t endTimestamp);
    /// Leaves the notification.
    void Stop();

    Handle<Countdown> Get() const { return countdown; }
    bool IsStarted() const { return countdown && countdown->IsStarted(); }
    bool IsRunning() const { return countdown && !countdown->IsEnded(); }

private:
    void scheduleNotification();

    Callback<> onStarted;
    Callback<> onEnded;
    Handle<Countdown> countdown;
    Handle<INotificationProvider> notifications;
    std::string notificationKey;
    std::string notificationId;
};

} // namespace Tarvo
