/*
 * Gives the program a clock that follows the server's, and the means to set it. The static
 * functions work without an instance, while an instance holds the synchronisation state, the local
 * offset and the handler for answers. One command sends the request for the server's time and the
 * other applies what came back. InitGameActor must run before SetReferenceTimestamp, which saves
 * through the backup provider; until a reference is taken, safe time rests on the offset saved
 * earlier.
 */
#pragma once

#include "core/commands/CoreGameCommand.h"
#include "services/Service.h"
#include "services/backend/BackendCallhandler.h"
#include "services/date/DateUtils.h"

namespace Tarvo {

class IAuthenticationProvider;
class IBackupProvider;
class IDailyCountdownManager;

/// Keeps the safe time: the device's clock, corrected by its last known distance from the server's.
class DateManager final : public Service, public IDateManager {
public:
    static std::int64_t SafeNowTimestampUTC();
    // Clamped to MaxDate on either side of the epoch, unlike the plain timestamp.
    static DateTime SafeNowUTC() { return DateUtils::DateUTCFromTimestamp(SafeNowTimestampUTC()); }
    static std::int64_t NowTimestampUTC() { return DateUtility::GetUTCTimestampNow(); }
    /// The server's midnights; 0 until it has answered.
    static std::int64_t YesterdayTimestampUTC();
    static std::int64_t TodayTimestampUTC();
    static std::int64_t TomorrowTimestampUTC();

    void InitGameActor(Handle<IBackupProvider> backup);
    int OnGameInitHandlingRank() const override { return 2; }

    bool IsSynchonized() const override { return isSynchronized; }
    TimeSpan UTCToLocalOffset() const override { return utcToLocalOffset; }
    bool HasSetOffset() const override { return hasSetOffset; }
    std::string GetTimeSpanToLocalizedString(TimeSpan span) const override;
    std::string GetTimeSpanToLocalizedShortString(TimeSpan span) const override;
    std::string GetTimeSpanToLocalizedString(TimeSpan span, std::string_view format) const override;
    std::string GetTimestampToLocalizedString(std::int64_t timestamp, bool local) const override;
    std::string GetTimestampToLocalizedString(std::int64_t timestamp, std::string_view format,
                                              bool local) const override;

    void SetReferenceTimestamp(std::int64_t timestamp) override;
    void SetUTCToLocalOffset(TimeSpan offset) override;
    void SetYesterdayTimestamp(std::int64_t timestamp) override;
    void SetTodayTimestamp(std::int64_t timestamp) override;
    void SetTomorrowTimestamp(std::int64_t timestamp) override;
    // Keeps the offset, so safe time goes on unchanged. The next reference then dispatches
    // COMPLETE even if it comes too soon to be taken.
    void Desynchronize() override { isSynchronized = false; }
    bool SynchronizeNow() override;
    IBackendCallhandler* ResponseHandler() override { return &timestampHandler; }

private:
    Handle<IBackupProvider> backupProvider;
    /// Needs no steps of its own: every handler passes the server's time on.
    BackendCallhandler timestampHandler{this};
    std::int64_t serverTimestamp = 0; ///< The reference last taken.
    // Subtracted from a UTC date to get the local one, so a positive value puts local time behind
    // UTC. The hour holds until the first call of SetUTCToLocalOffset.
    TimeSpan utcToLocalOffset = std::chrono::hours(1);
    bool hasSetOffset = false;
    bool isSynchronized = false;
};

/// Asks for the server's time, if the player is signed in.
class CmdGetServerTimestamp final : public CoreGameCommand {
public:
    CmdGetServerTimestamp(Handle<IDateManager> date, Handle<IBackendCallsManager> calls,
                          Handle<IAuthenticationProvider> authentication)
        : date(date), calls(calls), authentication(authentication) {}
    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<IDateManager> date;
    Handle<IBackendCallsManager> calls;
    Handle<IAuthenticationProvider> authentication;
};

/// Applies the time that an answer carried.
class CmdSetServerTimestamp final : public CoreGameCommand {
public:
    // Needs both services, because one answer sets the clock and can restart the daily countdown.
    CmdSetServerTimestamp(Handle<IDateManager> date, Handle<IDailyCountdownManager> daily) : date(date), daily(daily) {}
    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<IDateManager> date;
    Handle<IDailyCountdownManager> daily;
};

} // namespace Tarvo
