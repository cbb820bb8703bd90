/*
 * Corrects the device's clock with an offset learned from the server, saves that offset for the
 * next launch, and turns spans and timestamps into text. One command asks the server for its time;
 * another applies the answer, first to the clock and the midnights, then to the daily countdown.
 * The offset and the midnights are shared state, which the static getters read without an
 * instance. Timestamps are in milliseconds.
 */
#include "services/date/DateManager.h"

#include "engine/scene/Engine.h"
#include "services/api/IAuthenticationProvider.h"
#include "services/api/IBackupProvider.h"
#include "services/api/IDailyCountdownProvider.h"

#include <fmt/format.h>

namespace Tarvo {

namespace {

/// A reference that comes within this many milliseconds of the last one is not taken.
constexpr std::int64_t DESYNCHRO_DIFF = 10;

struct ServerClock {
    std::int64_t safeTimeOffset = 0;
    std::int64_t yesterdayUtc = 0;
    std::int64_t todayUtc = 0;
    std::int64_t tomorrowUtc = 0;
};

/// All have the span's sign.
struct SpanParts {
    // Division and remainder truncate towards zero: -90,061,001 ms gives -1 for each of the five
    // parts.
    explicit SpanParts(TimeSpan span)
        : days(span / std::chrono::days(1)), hours(span / std::chrono::hours(1) % 24),
          minutes(span / std::chrono::minutes(1) % 60), seconds(span / std::chrono::seconds(1) % 60),
          milliseconds(span.count() % 1000) {}

    std::int64_t days, hours, minutes, seconds, milliseconds;
};

} // namespace

std::int64_t DateManager::SafeNowTimestampUTC() {
    return NowTimestampUTC() + The<ServerClock>().safeTimeOffset;
}

std::int64_t DateManager::YesterdayTimestampUTC() {
    return The<ServerClock>().yesterdayUtc;
}

std::int64_t DateManager::TodayTimestampUTC() {
    return The<ServerClock>().todayUtc;
}

std::int64_t DateManager::TomorrowTimestampUTC() {
    return The<ServerClock>().tomorrowUtc;
}

void DateManager::SetYesterdayTimestamp(std::int64_t timestamp) {
    The<ServerClock>().yesterdayUtc = timestamp;
}

void DateManager::SetTodayTimestamp(std::int64_t timestamp) {
    The<ServerClock>().todayUtc = timestamp;
}

void DateManager::SetTomorrowTimestamp(std::int64_t timestamp) {
    The<ServerClock>().tomorrowUtc = timestamp;
}

void DateManager::InitGameActor(Handle<IBackupProvider> backup) {
    if (isInit)
        return;
    backupProvider = backup;
    const auto saved = backup->GetBackupPreloadedData<std::int64_t>(UserBackupTags::USER_SAFE_TIME_OFFSET,
                                                                    UserBackupFiles::USER_PROFILE_BACKUP, 0);
    // The detour through a date clamps the saved number to the range of MaxDate, so that adding it
    // to the device's clock cannot overflow. With nothing saved the offset is 0.
    The<ServerClock>().safeTimeOffset = DateUtils::GetTimestampUTC(DateUtils::DateUTCFromTimestamp(saved));
    finishInit();
}

void DateManager::SetReferenceTimestamp(std::int64_t timestamp) {
    // Compares the last reference with safe time now, not with the new timestamp. Once 5000 is
    // taken, safe time reads 5000 too, so a reference arriving 10 ms later is passed over and one
    // arriving after 11 ms is taken.
    if (std::abs(serverTimestamp - SafeNowTimestampUTC()) > DESYNCHRO_DIFF) {
        serverTimestamp = timestamp;
        // Cleared so that the exchange below announces each reference taken; one passed over is
        // announced only if the flag was already false.
        isSynchronized = false;
        // Measured against the uncorrected clock: device 5000 and server 5300 give 300, whatever
        // the offset was before.
        const std::int64_t offset = timestamp - NowTimestampUTC();
        The<ServerClock>().safeTimeOffset = offset;
        backupProvider->SaveDataToBackup(offset, UserBackupTags::USER_SAFE_TIME_OFFSET,
                                         UserBackupFiles::USER_PROFILE_BACKUP);
    }
    if (!std::exchange(isSynchronized, true))
        DispatchEvent(BasicEventTypes::COMPLETE);
}

void DateManager::SetUTCToLocalOffset(TimeSpan offset) {
    // Only the first call counts; later ones neither change the offset nor dispatch.
    if (std::exchange(hasSetOffset, true))
        return;
    utcToLocalOffset = offset;
    DispatchEvent(DateEvent::EVT_DATES_JETLAG_OFFSET_CHANGED);
}

bool DateManager::SynchronizeNow() {
    DispatchEventToController(DateEvent::EVT_CTR_DATES_NEED_SERVER_SYNCHRO);
    return true;
}

std::string DateManager::GetTimeSpanToLocalizedString(TimeSpan span) const {
    const SpanParts parts(span);
    // The largest unit present picks the form, and days drop the seconds: 90,061 s gives 1d1h1m,
    // 3,661 s gives 1h1m1s.
    if (parts.days >= 1)
        return fmt::format("{}d{}h{}m", parts.days, parts.hours, parts.minutes);
    if (parts.hours >= 1)
        return fmt::format("{}h{}m{}s", parts.hours, parts.minutes, parts.seconds);
    if (parts.minutes >= 1)
        return fmt::format("{}m{}s", parts.minutes, parts.seconds);
    return fmt::format("{}s", parts.seconds);
}

std::string DateManager::GetTimeSpanToLocalizedShortString(TimeSpan span) const {
    const SpanParts parts(span);
    if (parts.days < 1)
        return fmt::format("{:02}:{:02}", parts.minutes, parts.seconds);
    // Hours come from the whole span, days included: 90,061 s gives 25:01:01.
    return fmt::format("{}:{:02}:{:02}", span / std::chrono::hours(1), parts.minutes, parts.seconds);
}

std::string DateManager::GetTimeSpanToLocalizedString(TimeSpan span, std::string_view) const {
    // The sign is taken off first and written once, since each part would carry it: -90,061,001 ms
    // gives -1.01:01:01.0010000.
    const SpanParts parts(std::chrono::abs(span));
    return fmt::format("{}{}{:02}:{:02}:{:02}{}", span.count() < 0 ? "-" : "",
                       parts.days ? fmt::format("{}.", parts.days) : "", parts.hours, parts.minutes, parts.seconds,
                       parts.milliseconds ? fmt::format(".{:03}0000", parts.milliseconds) : "");
}

std::string DateManager::GetTimestampToLocalizedString(std::int64_t timestamp, bool) const {
    return std::to_string(timestamp);
}

std::string DateManager::GetTimestampToLocalizedString(std::int64_t timestamp, std::string_view format,
                                                       bool local) const {
    return DateUtils::Format(DateUtils::DateUTCFromTimestamp(timestamp) - (local ? utcToLocalOffset : TimeSpan()),
                             format);
}

void CmdGetServerTimestamp::HandleEvent(std::string_view, IEventData*) {
    if (authentication->CanPerformAuthenticatedServerCalls())
        calls->GetTimestampUTCRequest(date->ResponseHandler());
}

void CmdSetServerTimestamp::HandleEvent(std::string_view, IEventData* data) {
    const auto* event = As<DateEvent>(data);
    // Another event type, or a time that is not positive, leaves the clock, the midnights and the
    // countdown untouched.
    if (!event || event->ServerTimestampUtc <= 0)
        return;
    // The clock goes first, because SetTimestamps starts a countdown from safe time.
    date->SetReferenceTimestamp(event->ServerTimestampUtc);
    date->SetYesterdayTimestamp(event->YesterdayUtc);
    date->SetTodayTimestamp(event->TodayUtc);
    date->SetTomorrowTimestamp(event->TomorrowUtc);
    daily->SetTimestamps(event->YesterdayUtc, event->TodayUtc, event->TomorrowUtc);
}

} // namespace Tarvo
