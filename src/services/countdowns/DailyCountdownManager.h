/*
 * Publishes the server's three daily dates and a countdown to the last of them. InitGameActor must
 * run before SetTimestamps, which uses the backup and countdown providers stored there. The
 * countdown's two callbacks become events for listeners, and its end also leads to a request for
 * new dates.
 */
#pragma once

#include "services/Service.h"
#include "services/api/IDailyCountdownProvider.h"
#include "services/countdowns/Deadline.h"

namespace Tarvo {

class IBackupProvider;
class IScoreManager;

/// Counts down to the end of the counter-attack period, and then asks the server for the next one.
class DailyCountdownManager final : public Service, public IDailyCountdownManager {
public:
    void InitGameActor(Handle<IBackupProvider> backup, Handle<ICountdownProvider> countdowns,
                       Handle<INotificationProvider> notifications, Handle<IScoreManager> scores);
    void OnGameInit() override;

    Handle<Countdown> TomorrowCountdown() const override { return tomorrowCountdown.Get(); }
    std::int64_t TodayTimestampUtc() const override { return todayTimestampUtc; }
    std::int64_t TomorrowTimestampUtc() const override { return tomorrowTimestampUtc; }
    std::int64_t YesterdayTimestampUtc() const override { return yesterdayTimestampUtc; }
    bool HasTomorrowCountdown() const override { return tomorrowCountdown.IsRunning(); }
    void SetTimestamps(std::int64_t yesterday, std::int64_t today, std::int64_t tomorrow) override;

private:
    void onTomorrowCountdownStarted() { DispatchEvent(DailyEvent::EVT_TOMORROW_COUNTDOWN_STARTED); }
    void onTomorrowCountdownEnded();
    void dropExpiredHighScore();

    Handle<IBackupProvider> backupProvider;
    Handle<ICountdownProvider> countdownProvider;
    Handle<IScoreManager> scoreManager;
    // Both callbacks hold this object's address, so it must stay where it is while they can still
    // run.
    Deadline tomorrowCountdown{{this, &DailyCountdownManager::onTomorrowCountdownStarted},
                               {this, &DailyCountdownManager::onTomorrowCountdownEnded}};
    std::int64_t yesterdayTimestampUtc = 0;
    std::int64_t todayTimestampUtc = 0;
    // The end last given to the countdown. It is kept after the countdown runs out, so that newer
    // dates can be compared with it; 0 means that none is known.
    std::int64_t tomorrowTimestampUtc = 0;
};

} // namespace Tarvo
