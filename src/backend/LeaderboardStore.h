#pragma once

#include "backend/AccountStore.h"

#include <vector>

namespace Tarvo {

/// Each player's best score on each board. Equal scores rank by who got there first.
class LeaderboardStore {
public:
    /// The day of a daily board, counted from 1970, or a negative number for a board that never closes.
    using Board = std::int64_t;

    struct Row {
        std::int64_t rank = 0;
        AccountId player = 0;
        std::string name;
        std::string country;
        std::int64_t score = 0;
    };

    explicit LeaderboardStore(SqlDatabase& database);

    /// The board that a score of this game mode goes to today.
    static Board BoardOfMode(std::string_view mode, std::int64_t today);

    /// A short code contains its mode's name. The daily mode's may go on with a date (2026-03-05) or a
    /// timestamp in milliseconds; without either it means today.
    static Board BoardOfShortCode(std::string_view shortCode, std::int64_t today);

    void Submit(Board board, AccountId player, std::int64_t score, std::int64_t now);

    std::vector<Row> Top(Board board, std::int64_t count);
    std::vector<Row> Bottom(Board board, std::int64_t count);

    /// `count` rows with the player as near their middle as the board's ends allow; the top rows for a
    /// player who is not on the board.
    std::vector<Row> Around(Board board, AccountId player, std::int64_t count);

    /// The medals that the player has earned on days before `today` and not been given yet.
    std::int64_t ClaimDailyRewards(AccountId player, std::int64_t today);

private:
    /// Where a player's best score stands: what the board's order sorts by.
    struct Place {
        AccountId player;
        std::int64_t score;
        std::int64_t reachedAt;
    };

    std::optional<Place> placeOf(Board board, AccountId player);
    std::int64_t rankAt(Board board, const Place& place);
    std::int64_t sizeOf(Board board);
    std::vector<Row> page(Board board, std::int64_t skipped, std::int64_t count);

    SqlDatabase& database;
};

} // namespace Tarvo
