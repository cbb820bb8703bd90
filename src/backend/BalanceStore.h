#pragma once

#include "backend/AccountStore.h"

namespace Tarvo {

/// What a player owns of each currency.
struct Balances {
    std::int64_t medals = 0;
    std::int64_t rewardMedals = 0; ///< Granted by the backend, and not yet collected into `medals`.

    /// Refuses an id that names no currency.
    std::int64_t& Of(std::string_view currency);

    bool operator==(const Balances&) const = default;
};

/// The players' balances, and a record of the changes made to them.
///
/// A client that gets no answer cannot know whether its change was made, and will send the same amounts
/// again. So each change has an id, and the client first voids the ids that it is in doubt about.
class BalanceStore {
public:
    explicit BalanceStore(SqlDatabase& database);

    Balances Load(AccountId player);

    /// A balance below 0 is stored as 0, and one beyond 32 bits is refused. Gives what was stored.
    Balances Store(AccountId player, Balances balances);

    /// Remembers that the change `id` led from `before` to `after`. An id that was seen before is refused.
    void Record(AccountId player, std::string_view id, const Balances& before, const Balances& after, std::int64_t now);

    /// Takes the change `id` back out of `balances` if it was made, and bars it if it has yet to arrive.
    void Void(AccountId player, std::string_view id, Balances& balances, std::int64_t now);

    /// Keeps the record of only the player's latest changes and voids.
    void ForgetOldChanges(AccountId player);

private:
    SqlDatabase& database;
};

} // namespace Tarvo
