#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// What the game's client and the backend agree on. docs/backend.md describes each request.
namespace Tarvo::Protocol {

inline constexpr std::string_view RequestPath = "/v1/request";
inline constexpr std::string_view HealthPath = "/v1/health";

inline constexpr std::size_t MaxRequestBytes = 16 * 1024;
inline constexpr std::size_t MaxAnswerBytes = 256 * 1024;
inline constexpr std::size_t MaxListLength = 32;
inline constexpr std::size_t MaxNameCharacters = 20;
inline constexpr int MaxLeaderboardEntries = 100;

inline constexpr std::int64_t MillisecondsPerDay = 86'400'000;

/// The game's currency settings must name the same ids and starting balances.
inline constexpr std::string_view Medals = "MEDALS";
inline constexpr std::string_view RewardMedals = "REWARD_MEDALS";
inline constexpr std::int64_t StartingMedals = 3;

constexpr bool IsCountryCode(std::string_view text) {
    return text.size() == 2 && text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string_view::npos;
}

/// Values of a request's "type".
namespace Type {
inline constexpr std::string_view DeviceAuthentication = "deviceAuthentication";
inline constexpr std::string_view GameServicesConnect = "gameServicesConnect";
inline constexpr std::string_view SocialConnect = "socialConnect";
inline constexpr std::string_view SignedIdentityConnect = "signedIdentityConnect";
inline constexpr std::string_view ChangeUserDetails = "changeUserDetails";
inline constexpr std::string_view Leaderboard = "leaderboard";
inline constexpr std::string_view AroundMeLeaderboard = "aroundMeLeaderboard";
inline constexpr std::string_view Event = "event";
} // namespace Type

/// Keys of the custom events.
namespace Event {
inline constexpr std::string_view GetTimestamp = "GET_TIMESTAMP_UTC";
inline constexpr std::string_view SubmitScorePrefix = "SUBMIT_SCORE_";
inline constexpr std::string_view GetEventEnd = "GET_END_EVENT_ZOLBRIX";
inline constexpr std::string_view UpdateCurrency = "UPDATE_CURRENCY_REQUEST";
inline constexpr std::string_view UpdateAllCurrencies = "UPDATE_ALL_CURRENCIES_REQUEST";
inline constexpr std::string_view CollectReward = "COLLECT_REWARD_REQUEST";
} // namespace Event

/// Values of an answer's "error".
namespace Error {
inline constexpr std::string_view BadRequest = "badRequest";
inline constexpr std::string_view TooLarge = "tooLarge";
inline constexpr std::string_view NotAuthorised = "notAuthorised";
inline constexpr std::string_view InvalidName = "invalidName";
inline constexpr std::string_view InvalidAmount = "invalidAmount";
inline constexpr std::string_view Unsupported = "unsupported";
inline constexpr std::string_view Storage = "storage";
/// The client's address asks more often than it may. Sent with the HTTP status 503, which the client takes
/// for a backend that is away for a while.
inline constexpr std::string_view Busy = "busy";
/// Made by the client: no answer came, or the backend is known to be out of reach.
inline constexpr std::string_view Timeout = "timeout";
/// Made by the client: what came back was not an answer.
inline constexpr std::string_view BadAnswer = "badAnswer";
} // namespace Error

} // namespace Tarvo::Protocol
