/*
 * Keeps two balances for each player and a log of the differences that identified changes made. A
 * caller loads the balances, voids doubtful ids against them in memory, applies its change, stores
 * the result and records the difference, all in one transaction of its own. A void leaves a row of
 * zeros under its id, which is what stops a late change.
 */
#include "backend/BalanceStore.h"

#include "backend/Protocol.h"
#include "backend/Refusal.h"
#include "backend/Secrets.h"
#include "backend/SqlDatabase.h"

#include <algorithm>
#include <limits>

namespace Tarvo {
namespace {

// Applied when a player records a new change.
constexpr std::int64_t ChangeLifetime = 90 * Protocol::MillisecondsPerDay;
/// Far more than a client is ever in doubt about, so that ids sent to be voided cannot fill the disk.
constexpr std::int64_t ChangesPerPlayer = 256;

} // namespace

std::int64_t& Balances::Of(std::string_view currency) {
    if (currency == Protocol::Medals)
        return medals;
    if (currency == Protocol::RewardMedals)
        return rewardMedals;
    throw Refusal(Protocol::Error::BadRequest);
}

BalanceStore::BalanceStore(SqlDatabase& database) : database(database) {
    database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS balances (
            player INTEGER PRIMARY KEY REFERENCES players,
            medals INTEGER NOT NULL CHECK (medals >= 0),
            reward_medals INTEGER NOT NULL CHECK (reward_medals >= 0));
        CREATE TABLE IF NOT EXISTS balance_changes (
            player INTEGER NOT NULL REFERENCES players,
            id TEXT NOT NULL,
            medals INTEGER NOT NULL,
            reward_medals INTEGER NOT NULL,
            made_at INTEGER NOT NULL,
            PRIMARY KEY (player, id)) WITHOUT ROWID;)");
}

Balances BalanceStore::Load(AccountId player) {
    SqlRows rows = database.Query("SELECT medals, reward_medals FROM balances WHERE player = ?", player);
    // A player without a row owns the starting medals, and loading writes no row.
    return rows.Next() ? Balances{rows.Integer(0), rows.Integer(1)} : Balances{Protocol::StartingMedals, 0};
}

Balances BalanceStore::Store(AccountId player, Balances balances) {
    for (std::int64_t* balance : {&balances.medals, &balances.rewardMedals}) {
        if (*balance > std::numeric_limits<std::int32_t>::max())
            throw Refusal(Protocol::Error::InvalidAmount);
        *balance = std::max<std::int64_t>(*balance, 0);
    }
    // Unchanged balances cost no write, so a player still at the starting amounts may have no row.
    if (balances != Load(player))
        database.Run("INSERT OR REPLACE INTO balances VALUES (?, ?, ?)", player, balances.medals,
                     balances.rewardMedals);
    return balances;
}

void BalanceStore::Record(AccountId player, std::string_view id, const Balances& before, const Balances& after,
                          std::int64_t now) {
    database.Run("DELETE FROM balance_changes WHERE player = ? AND made_at < ?", player, now - ChangeLifetime);
    // For an id already there, made or voided, the insert is ignored and returns no row, which is
    // refused.
    if (!Secrets::IsToken(id) ||
        !database.Run("INSERT OR IGNORE INTO balance_changes VALUES (?, ?, ?, ?, ?) RETURNING 1", player, id,
                      after.medals - before.medals, after.rewardMedals - before.rewardMedals, now))
        throw Refusal(Protocol::Error::BadRequest);
}

void BalanceStore::ForgetOldChanges(AccountId player) {
    // `LIMIT -1` means no limit, so this picks all but the newest: of 260 records the oldest 4 go.
    database.Run("DELETE FROM balance_changes WHERE player = ?1 AND id IN (SELECT id FROM balance_changes "
                 "WHERE player = ?1 ORDER BY made_at DESC LIMIT -1 OFFSET ?2)",
                 player, ChangesPerPlayer);
}

void BalanceStore::Void(AccountId player, std::string_view id, Balances& balances, std::int64_t now) {
    if (!Secrets::IsToken(id))
        throw Refusal(Protocol::Error::BadRequest);
    if (SqlRows made =
            database.Query("SELECT medals, reward_medals FROM balance_changes WHERE player = ? AND id = ?", player, id);
        made.Next()) {
        // A debit of 30 was recorded as -30, so subtracting it gives the 30 back.
        balances.medals -= made.Integer(0);
        balances.rewardMedals -= made.Integer(1);
    }
    // Zeros replace the difference, so voiding the id again takes out nothing more, and `Record`
    // will refuse it.
    database.Run("INSERT OR REPLACE INTO balance_changes VALUES (?, ?, 0, 0, ?)", player, id, now);
}

} // namespace Tarvo
