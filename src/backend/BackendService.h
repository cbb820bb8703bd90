#pragma once

#include "backend/BalanceStore.h"
#include "backend/LeaderboardStore.h"
#include "backend/Protocol.h"
#include "backend/RateLimit.h"
#include "backend/SqlDatabase.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace Tarvo {

/// What the operator of a backend may set.
struct BackendServiceOptions {
    std::string liveVersion;              ///< The newest released game version; empty: none is announced.
    std::optional<std::int64_t> eventEnd; ///< When the timed event ends, in UTC milliseconds.
    std::string apiKey;                   ///< When not empty, sign-ins must carry it.
    std::string apiSecret;                ///< Likewise.
    /// How long a session lasts from its sign-in, in milliseconds. Then the client signs in again.
    std::int64_t sessionLifetime = 30 * Protocol::MillisecondsPerDay;
    /// For each client address, in `AnswerFrom`: requests of any kind, and new players.
    RateLimit::Setting requests{.perHour = 36'000, .burst = 200};
    RateLimit::Setting newPlayers{.perHour = 30, .burst = 10};
};

/// The whole backend: JSON request in, JSON answer out. The game embeds it and `BackendServer` serves it.
/// Safe to call from several threads; requests that only read run side by side.
class BackendService {
public:
    /// Creates the database if need be. Throws `SqlError` when it cannot be used.
    explicit BackendService(const std::filesystem::path& file, BackendServiceOptions options = {});
    ~BackendService();

    /// Answers any text at all. A request is one transaction: if the answer is an error, nothing changed.
    /// `now` is in UTC milliseconds.
    std::string Answer(std::string_view request, std::int64_t now);

    /// The same for a request from the client address `client`, within the limits on what one address may do.
    /// Nothing, and nothing changed, when the client is over a limit.
    std::optional<std::string> AnswerFrom(std::string_view client, std::string_view request, std::int64_t now);

    /// The answer to a request that was turned down before it could be read.
    std::string Refuse(std::string_view error, std::int64_t now) const;

    /// Whether SQLite finds the database's file whole. Reads all of it.
    bool IsWhole();

    /// A request has found the database's file damaged since it was opened.
    bool HasFoundDamage() const { return hasFoundDamage; }

private:
    class Exchange;
    struct Connection;

    std::optional<std::string> answer(std::string_view request, std::int64_t now, std::string_view client);
    std::unique_ptr<Connection> takeReader();
    void giveBack(std::unique_ptr<Connection> reader);

    const BackendServiceOptions options;
    const std::filesystem::path file;
    const bool canReadAside; ///< Other connections see the same database, which one in memory would not.
    RateLimit requestLimit;
    RateLimit newPlayerLimit;
    std::atomic<bool> hasFoundDamage = false;

    std::mutex writing; ///< Guards the writer.
    std::unique_ptr<Connection> writer;
    std::mutex reading; ///< Guards the readers that are not in use.
    std::vector<std::unique_ptr<Connection>> readers;
};

} // namespace Tarvo
