/*
 * Restores the saved end of the period, counts down to it, and takes later ends from the server's
 * timestamps. When the countdown runs out it asks for new dates, which SetTimestamps turns into
 * the next countdown. A score from a finished period is dropped at game start or when newer dates
 * arrive.
 */
#include "services/countdowns/DailyCountdownManager.h"

#include "presentation/api/Keys.h"
#include "services/api/IBackupProvider.h"
#include "services/api/IScoreProvider.h"

namespace Tarvo {

void DailyCountdownManager::InitGameActor(Handle<IBackupProvider> backup, Handle<ICountdownProvider> countdowns,
                                          Handle<INotificationProvider> notifications, Handle<IScoreManager> scores) {
    if (isInit)
        return;
    backupProvider = backup;
    countdownProvider = countdowns;
    scoreManager = scores;
    tomorrowCountdown.NotifyThrough(notifications, Keys::NOTIF_DAILY_COUNTDOWN);
    tomorrowTimestampUtc = backup->GetBackupPreloadedData<std::int64_t>(UserBackupTags::USER_COUNTER_ATTACK_END_DATE,
                                                                        UserBackupFiles::USER_PROFILE_BACKUP, 0);
    // With nothing saved the end is 0, the epoch, so the countdown is over at once and new dates
    // are asked for from within this call.
    tomorrowCountdown.Start(*countdowns, tomorrowTimestampUtc);
    finishInit();
}

void DailyCountdownManager::OnGameInit() {
    if (!HasTomorrowCountdown())
        dropExpiredHighScore();
}

void DailyCountdownManager::SetTimestamps(std::int64_t yesterday, std::int64_t today, std::int64_t tomorrow) {
    yesterdayTimestampUtc = yesterday;
    todayTimestampUtc = today;
    if (today == tomorrow)
        return;
    // Must come before the old end is overwritten: with 1000 stored, a today of 1000 or more means
    // that period is over.
    if (tomorrowTimestampUtc != 0 && today >= tomorrowTimestampUtc)
        dropExpiredHighScore();
    tomorrowTimestampUtc = tomorrow;
    backupProvider->SaveDataToBackup(tomorrow, UserBackupTags::USER_COUNTER_ATTACK_END_DATE,
                                     UserBackupFiles::USER_PROFILE_BACKUP);
    tomorrowCountdown.Start(*countdownProvider, tomorrow);
}

/// For a period whose end no screen acted on: the game was closed or being played, or its clock lagged behind the
/// server's. Its score would otherwise be posted to the next day's board.
void DailyCountdownManager::dropExpiredHighScore() {
    if (scoreManager->GetHighScore(TarvoGameMode::SPECIAL_0) != 0)
        scoreManager->ResetHighScore(TarvoGameMode::SPECIAL_0);
}

void DailyCountdownManager::onTomorrowCountdownEnded() {
    // Comes before the events, so that listeners find no countdown, and a new one started in
    // response is not the one stopped here.
    tomorrowCountdown.Stop();
    DispatchEvent(DailyEvent::EVT_TOMORROW_COUNTDOWN_ENDED);
    if (gameCommandDispatcher)
        gameCommandDispatcher->DispatchEvent(DailyEvent::EVT_TOMORROW_COUNTDOWN_ENDED);
    DispatchEventToController(DateEvent::EVT_CTR_DATES_NEED_SERVER_SYNCHRO);
}

} // namespace Tarvo
