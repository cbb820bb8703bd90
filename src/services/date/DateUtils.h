#pragma once

#include "services/api/IDateProvider.h"

#include <optional>
#include <string>

namespace Tarvo {

/// Dates and timestamps. Where an hour or a day is meant, it is that of the device's time zone.
namespace DateUtils {

inline constexpr DateTime epoch{};
/// The last millisecond of the year 9999.
inline constexpr DateTime MaxDate{TimeSpan(253'402'300'799'999)};
inline constexpr int TeaTime = 17;

constexpr std::int64_t GetTimestampUTC(DateTime date) {
    return date.time_since_epoch().count();
}

/// Kept within MaxDate of the epoch, so that sums of dates cannot overflow whatever a damaged save holds.
constexpr DateTime DateUTCFromTimestamp(std::int64_t timestamp) {
    return DateTime(TimeSpan(std::clamp(timestamp, -GetTimestampUTC(MaxDate), GetTimestampUTC(MaxDate))));
}

constexpr TimeSpan GetDatesTimeSpan(DateTime start, DateTime end) {
    return end - start;
}

constexpr TimeSpan GetSecondsToTimeSpan(int seconds) {
    return std::chrono::seconds(seconds);
}

/// The date whose UTC reading is what the device's wall clock shows at `date`.
DateTime ToWallClock(DateTime date);

/// In UTC. The pattern's letters are Y (year), m (month), d (day), H (hour), i (minute), s (second) and v
/// (millisecond), each of fixed width; anything else stands for itself.
std::string Format(DateTime date, std::string_view pattern);

/// The pattern of the next two.
const std::string& DateTimeFormat();
void SetDateTimeFormat(std::string pattern);
std::string GetDateTimeToString(DateTime date);
/// Nothing unless the text fits the pattern exactly.
std::optional<DateTime> GetStringToDateTime(std::string_view text);

DateTime GetDaysFromNowDateTimeAt(int days, int hour, int minute, int second);
DateTime GetTodayDateTimeAt(int hour, int minute, int second);
DateTime GetTomorrowDateTimeAt(int hour, int minute, int second);
DateTime GetTodayTeaTime();
std::int64_t GetRemainingSecondsTo(DateTime date);

/// Whether the date falls in the night between the two hours.
bool IsInSleepSafeZone(DateTime date, int morningHour, int eveningHour);
/// Moves a date in the night to the wanted hour of the day that follows.
DateTime GetSleepSafeDateTime(DateTime date, int wantedHour, int morningHour, int eveningHour);

} // namespace DateUtils

namespace DateUtility {

/// The device's clock, uncorrected.
std::int64_t GetUTCTimestampNow();

} // namespace DateUtility

} // namespace Tarvo
