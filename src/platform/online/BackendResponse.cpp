/*
 * Turns the text of an answer into a BackendResponse, or into a badAnswer error when the text
 * cannot be used. Parse reads the script data first, since its dates decide whether the rest is
 * looked at. An error answer then ends the reading early with its script data kept, and a success
 * goes on to the session, player and leaderboard fields.
 */
#include "platform/online/BackendResponse.h"

#include "platform/online/private/BackendDataJson.h"

namespace Tarvo {
namespace {

/// The game does arithmetic on these dates and prints them, so they must be real ones.
bool hasSaneDates(const BackendData& data) {
    constexpr std::int64_t year10000 = 253'402'300'800'000;
    for (const std::string_view key : {"TIMESTAMP_UTC", "YESTERDAY_UTC", "TODAY_UTC", "TOMORROW_UTC", "END_DATE"}) {
        const auto* date = data.Find<std::int64_t>(key);
        // Contains without a result from Find means that the date is there but is no whole number,
        // which is refused. A missing date passes here.
        if (data.Contains(key) && (!date || *date < -Protocol::MillisecondsPerDay || *date >= year10000))
            return false;
    }
    return data.Contains("TIMESTAMP_UTC");
}

BackendData dataMember(const WireJson& json, std::string_view name) {
    const WireJson* member = FindMember(json, name);
    return member ? BackendDataFromWire(*member) : BackendData();
}

/// Rows without a rank are left out.
std::optional<std::vector<BackendLeaderboardRow>> rowsMember(const WireJson& json, std::string_view name) {
    const WireJson* list = FindMember(json, name);
    // A missing, malformed or overlong list gives nothing, while an empty one gives no rows;
    // entries keeps that difference.
    if (!list || !list->is_array() || list->size() > Protocol::MaxLeaderboardEntries)
        return std::nullopt;
    std::vector<BackendLeaderboardRow> rows;
    for (const WireJson& row : *list)
        if (const auto rank = AsInteger(FindMember(row, "rank")))
            rows.push_back({*rank, TextMember(row, "userId"), TextMember(row, "userName"),
                            Protocol::IsCountryCode(TextMember(row, "country")) ? TextMember(row, "country") : "",
                            dataMember(row, "data")});
    return rows;
}

} // namespace

BackendResponse BackendResponse::Parse(std::string_view text, std::string& session) {
    const auto json = ParseWireObject(text);
    BackendResponse response;
    if (json)
        response.scriptData = dataMember(*json, "scriptData");
    if (!json || !hasSaneDates(response.scriptData))
        return {.error = std::string(Protocol::Error::BadAnswer)};

    if (FindMember(*json, "error")) {
        response.error = TextMember(*json, "error");
        // HasErrors goes by the text, so an error without one would pass for a success.
        if (response.error.empty())
            response.error = Protocol::Error::BadAnswer;
        return response;
    }
    // An answer without a session leaves the caller's token as it was.
    if (FindMember(*json, "session"))
        session = TextMember(*json, "session");
    response.userId = TextMember(*json, "userId");
    response.displayName = TextMember(*json, "displayName");
    response.newPlayer = FlagMember(*json, "newPlayer");
    response.leaderboardShortCode = TextMember(*json, "shortCode");
    response.entries = rowsMember(*json, "entries");
    response.first = rowsMember(*json, "first").value_or(response.first);
    response.last = rowsMember(*json, "last").value_or(response.last);
    return response;
}

} // namespace Tarvo
