#pragma once

#include "backend/Protocol.h"
#include "platform/online/BackendData.h"

#include <optional>

namespace Tarvo {

struct BackendLeaderboardRow {
    std::int64_t rank = 0;
    std::string userId;
    std::string userName;
    std::string country; ///< Two capital letters, or empty.
    BackendData data;    ///< Holds "SCORE", as a text.
};

/// The answer to any request. Fields that its kind of request does not fill stay empty.
struct BackendResponse {
    std::string requestId;

    /// Empty on success; otherwise one of `Protocol::Error`. A currency request that failed, even by
    /// timing out, counts as never made: send its amounts again.
    std::string error;

    /// Holds "TIMESTAMP_UTC", "YESTERDAY_UTC", "TODAY_UTC" and "TOMORROW_UTC" whenever the backend itself
    /// answered, also with an error. None lies before the last day of 1969 or after the year 9999.
    BackendData scriptData;

    // Sign-ins.
    std::string userId;
    std::string displayName; ///< Empty for a player who has none yet.
    bool newPlayer = false;

    // Leaderboards.
    std::string leaderboardShortCode;
    std::optional<std::vector<BackendLeaderboardRow>> entries;
    std::vector<BackendLeaderboardRow> first;
    std::vector<BackendLeaderboardRow> last;

    /// Takes any text. One that is not a well-formed answer gives the error "badAnswer".
    /// The token of a session that it opens goes to `session`, and never into the response.
    static BackendResponse Parse(std::string_view text, std::string& session);

    bool HasErrors() const { return !error.empty(); }
    bool TimedOut() const { return error == Protocol::Error::Timeout; }
};

} // namespace Tarvo
