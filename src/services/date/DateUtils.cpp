/*
 * Converts dates to and from text by a letter pattern, and finds moments at a given hour of the
 * device's local day. Text is written in UTC, while the hour functions go through the C library's
 * local calendar, which knows the time zone and daylight saving. Days from now are counted on the
 * device's uncorrected clock, not in safe time. The default pattern is shared state: setting it
 * changes both writing and reading.
 */
#include "services/date/DateUtils.h"

#include "engine/scene/Engine.h"
#include "services/Numbers.h"

#include <fmt/format.h>

#include <ctime>

namespace Tarvo {

namespace {

using namespace std::chrono;

struct DatePattern {
    std::string text = "Y-m-d H:i:s";
};

// Position ties the letters, their widths and DateParts together, so a new letter needs its entry
// at the same place in each.
constexpr std::string_view PATTERN_LETTERS = "YmdHisv";
constexpr std::array<size_t, PATTERN_LETTERS.size()> PATTERN_WIDTHS{4, 2, 2, 2, 2, 2, 3};
using DateParts = std::array<std::int64_t, PATTERN_LETTERS.size()>;

std::tm localCalendar(DateTime date) {
    const std::time_t time = floor<seconds>(date).time_since_epoch().count();
    std::tm calendar{};
    localtime_r(&time, &calendar);
    return calendar;
}

DateTime atLocalTime(DateTime date, int daysLater, int hour, int minute, int second) {
    std::tm calendar = localCalendar(date);
    // May pass the end of the month: mktime carries it over, so 31 January plus one day, the 32nd,
    // becomes 1 February.
    calendar.tm_mday += daysLater;
    calendar.tm_hour = hour;
    calendar.tm_min = minute;
    calendar.tm_sec = second;
    // Lets mktime work out daylight saving for the new day; the starting day's flag could put the
    // result an hour off.
    calendar.tm_isdst = -1;
    return DateTime(seconds(std::mktime(&calendar)));
}

DateTime deviceNow() {
    return DateUtils::DateUTCFromTimestamp(DateUtility::GetUTCTimestampNow());
}

} // namespace

std::int64_t DateUtility::GetUTCTimestampNow() {
    return Engine::Current().DeviceTime();
}

DateTime DateUtils::ToWallClock(DateTime date) {
    // The offset counts seconds east of UTC, daylight saving included: 7200 turns 12:00 into
    // 14:00.
    return date + seconds(localCalendar(date).tm_gmtoff);
}

std::string DateUtils::Format(DateTime date, std::string_view pattern) {
    const year_month_day day(floor<days>(date));
    const hh_mm_ss time(date - floor<days>(date));
    const DateParts parts{int(day.year()),          unsigned(day.month()),  unsigned(day.day()),
                          time.hours().count(),     time.minutes().count(), time.seconds().count(),
                          time.subseconds().count()};
    std::string text;
    for (const char letter : pattern) {
        if (const size_t part = PATTERN_LETTERS.find(letter); part != std::string_view::npos)
            text += fmt::format("{:0{}}", parts[part], PATTERN_WIDTHS[part]);
        else
            text += letter;
    }
    return text;
}

const std::string& DateUtils::DateTimeFormat() {
    return The<DatePattern>().text;
}

void DateUtils::SetDateTimeFormat(std::string pattern) {
    The<DatePattern>().text = std::move(pattern);
}

std::string DateUtils::GetDateTimeToString(DateTime date) {
    return Format(date, DateTimeFormat());
}

std::optional<DateTime> DateUtils::GetStringToDateTime(std::string_view text) {
    // Parts that the pattern leaves out keep these values: with H:i, 12:30 reads as 12:30 on 1
    // January 1970.
    DateParts parts{1970, 1, 1};
    size_t position = 0;
    for (const char letter : DateTimeFormat()) {
        if (position >= text.size())
            return std::nullopt;
        const size_t part = PATTERN_LETTERS.find(letter);
        const size_t width = part == std::string_view::npos ? 1 : PATTERN_WIDTHS[part];
        if (part != std::string_view::npos)
            parts[part] = ParseWholeNumber(text.substr(position, width)).value_or(0);
        position += width;
    }
    const auto [y, m, d, hour, minute, second, millisecond] = parts;
    // An excess day runs into the next month, so 2023-02-31 becomes 3 March and no longer matches
    // its text.
    const DateTime date = sys_days(year(int(y)) / int(m) / int(d)) + hours(hour) + minutes(minute) + seconds(second) +
                          milliseconds(millisecond);
    // Writing it again catches wrong separators, letters for digits and the 31st of February alike.
    return GetDateTimeToString(date) == text ? std::optional(date) : std::nullopt;
}

DateTime DateUtils::GetDaysFromNowDateTimeAt(int days, int hour, int minute, int second) {
    return atLocalTime(deviceNow(), days, hour, minute, second);
}

DateTime DateUtils::GetTodayDateTimeAt(int hour, int minute, int second) {
    return GetDaysFromNowDateTimeAt(0, hour, minute, second);
}

DateTime DateUtils::GetTomorrowDateTimeAt(int hour, int minute, int second) {
    return GetDaysFromNowDateTimeAt(1, hour, minute, second);
}

DateTime DateUtils::GetTodayTeaTime() {
    return GetTodayDateTimeAt(TeaTime, 0, 0);
}

std::int64_t DateUtils::GetRemainingSecondsTo(DateTime date) {
    // Truncates towards zero: 1,999 ms ahead gives 1, and 1,999 ms ago gives -1.
    return duration_cast<seconds>(date - deviceNow()).count();
}

bool DateUtils::IsInSleepSafeZone(DateTime date, int morningHour, int eveningHour) {
    const int hour = localCalendar(date).tm_hour;
    // The evening half counts only if evening is the later hour; with morning 8 and evening 1, it
    // would make noon night.
    return hour < morningHour || (morningHour < eveningHour && hour >= eveningHour);
}

DateTime DateUtils::GetSleepSafeDateTime(DateTime date, int wantedHour, int morningHour, int eveningHour) {
    if (!IsInSleepSafeZone(date, morningHour, eveningHour))
        return date;
    int hour = std::max(morningHour, wantedHour);
    if (morningHour < eveningHour)
        hour = std::min(eveningHour, hour);
    // With morning 8, evening 22 and a wanted 10, Monday 23:00 moves to Tuesday 10:00, and Tuesday
    // 03:00 to 10:00 the same day.
    return atLocalTime(date, localCalendar(date).tm_hour < morningHour ? 0 : 1, hour, 0, 0);
}

} // namespace Tarvo
