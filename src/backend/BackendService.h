#pragma once

#include "backend/BalanceStore.h"
#include "backend/LeaderboardStore.h"
#include "backend/SqlDatabase.h"

#include <mutex>

namespace Tarvo {

/// What the operator of a backend may set.
struct BackendServiceOptions {
    std::string liveVersion;              ///< The newest released game version; empty: none is announced.
    std::optional<std::int64_t> eventEnd; ///< When the timed event ends, in UTC milliseconds.
    std::string apiKey;                   ///< When not empty, sign-ins must carry it.
    std::string apiSecret;                ///< Likewise.
};

/// The whole backend: JSON request in, JSON answer out. The game embeds it and `BackendServer` serves it.
/// Safe to call from several threads.
class BackendService {
public:
    /// Creates the database if need be. Throws `SqlError` when it cannot be used.
    explicit BackendService(const std::filesystem::path& file, BackendServiceOptions options = {});

    /// Answers any text at all. A request is one transaction: if the answer is an error, nothing changed.
    /// `now` is in UTC milliseconds.
    std::string Answer(std::string_view request, std::int64_t now);

    /// The answer to a request that was turned down before it could be read.
    std::string Refuse(std::string_view error, std::int64_t now) const;

private:
    class Exchange;

    const BackendServiceOptions options;
    std::mutex mutex; ///< Guards everything below.
    SqlDatabase database;
    AccountStore accounts;
    LeaderboardStore leaderboards;
    BalanceStore balances;
};

} // namespace Tarvo
