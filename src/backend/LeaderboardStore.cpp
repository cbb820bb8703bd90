/*
 * Ranks players on boards that last and on one board for each day, and pays medals for the places
 * reached on past days. A board is a number: a day since 1970, or a negative one if it lasts.
 * Everything relies on one order, by score from the highest, then by who reached it first, then by
 * player id; the index, the pages and `rankAt` must all agree on it. Triggers keep the size of
 * each board and the tallies of scores in step with `scores`, so sizes and ranks are found without
 * reading whole boards.
 */
#include "backend/LeaderboardStore.h"

#include "backend/Decimal.h"
#include "backend/Protocol.h"
#include "backend/Refusal.h"
#include "backend/SqlDatabase.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace Tarvo {
namespace {

constexpr std::string_view DailyMode = "SPECIAL_0";

struct LastingBoard {
    std::string_view mode;
    LeaderboardStore::Board board;
};
// The numbers are stored in the database, so they must not change. They are negative to stay apart
// from the days, and `ClaimDailyRewards` tells the two apart by that.
constexpr std::array LastingBoards{LastingBoard{"NORMAL", -1}, LastingBoard{"CHALLENGE", -2}};

// The tiers must stand in rising order, as the first that fits wins: rank 2 gives 4 medals, rank
// 11 gives 2 and rank 101 gives 1.
std::int64_t medalsForRank(std::int64_t rank) {
    struct Tier {
        std::int64_t lastRank;
        std::int64_t medals;
    };
    constexpr std::int64_t medalsForTakingPart = 1;
    for (const Tier tier : {Tier{1, 5}, Tier{3, 4}, Tier{10, 3}, Tier{100, 2}})
        if (rank <= tier.lastRank)
            return tier.medals;
    return medalsForTakingPart;
}

/// `text` starts with a digit.
std::optional<std::int64_t> parseDay(std::string_view text) {
    using namespace std::chrono;
    // Digits alone are a timestamp in milliseconds. "2024-01-05" fails here at its first dash and
    // is read as a date below.
    if (const auto timestamp = ParseDecimal(text))
        return *timestamp / Protocol::MillisecondsPerDay;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    // A part that is no number becomes 0, which the check below refuses as a year, a month or a
    // day.
    const auto part = [&](std::size_t from, std::size_t length) {
        return int(ParseDecimal(text.substr(from, length)).value_or(0));
    };
    const year_month_day date{year(part(0, 4)), month(unsigned(part(5, 2))), day(unsigned(part(8, 2)))};
    if (!date.ok() || date.year() < year(1970))
        return std::nullopt;
    // Counts from 1970-01-01, just as dividing a timestamp does, so both forms name the same
    // board: 2024-01-05 is day 19727.
    return sys_days(date).time_since_epoch().count();
}

} // namespace

LeaderboardStore::LeaderboardStore(SqlDatabase& database) : database(database) {
    // A player has one row on each board. The index holds the ranking order itself, so a page can
    // be read straight from it.
    database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS scores (
            player INTEGER NOT NULL REFERENCES players,
            board INTEGER NOT NULL,
            score INTEGER NOT NULL,
            reached_at INTEGER NOT NULL,
            rewarded INTEGER NOT NULL DEFAULT 0,
            PRIMARY KEY (player, board)) WITHOUT ROWID;
        CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (board, score DESC, reached_at, player);
        -- Counting a board's rows would read all of them.
        CREATE TABLE IF NOT EXISTS boards (id INTEGER PRIMARY KEY, size INTEGER NOT NULL);
        CREATE TRIGGER IF NOT EXISTS board_grows AFTER INSERT ON scores BEGIN
            INSERT INTO boards VALUES (new.board, 1) ON CONFLICT DO UPDATE SET size = size + 1;
        END;
        CREATE TRIGGER IF NOT EXISTS board_shrinks AFTER DELETE ON scores BEGIN
            UPDATE boards SET size = size - 1 WHERE id = old.board;
        END;)");

    // How many players have each score, and each run of 2^8, 2^16 and 2^24 scores: a rank adds up at most
    // 255 rows of each of the four levels, however many players there are.
    const bool hasTallies = database.Run("SELECT 1 FROM sqlite_schema WHERE name = 'score_tallies'").has_value();
    // A score of 1000 is counted in four rows: 1000 at level 0, 3 at level 1, and 0 at levels 2
    // and 3. A changed score leaves its old rows and joins its new ones. The `WHERE 1` is needed
    // by SQLite's parser, which would otherwise take `ON CONFLICT` for the condition of a join.
    database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS score_tallies (
            board INTEGER NOT NULL,
            level INTEGER NOT NULL,
            scores INTEGER NOT NULL,
            players INTEGER NOT NULL,
            PRIMARY KEY (board, level, scores)) WITHOUT ROWID;
        CREATE TRIGGER IF NOT EXISTS score_tallied AFTER INSERT ON scores BEGIN
            INSERT INTO score_tallies SELECT new.board, level, new.score >> (8 * level), 1
                FROM (SELECT 0 AS level UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3) WHERE 1
                ON CONFLICT DO UPDATE SET players = players + 1;
        END;
        CREATE TRIGGER IF NOT EXISTS score_untallied AFTER DELETE ON scores BEGIN
            UPDATE score_tallies SET players = players - 1 WHERE board = old.board
                AND ((level = 0 AND scores = old.score) OR (level = 1 AND scores = old.score >> 8)
                     OR (level = 2 AND scores = old.score >> 16) OR (level = 3 AND scores = old.score >> 24));
        END;
        CREATE TRIGGER IF NOT EXISTS score_retallied AFTER UPDATE OF score ON scores BEGIN
            UPDATE score_tallies SET players = players - 1 WHERE board = old.board
                AND ((level = 0 AND scores = old.score) OR (level = 1 AND scores = old.score >> 8)
                     OR (level = 2 AND scores = old.score >> 16) OR (level = 3 AND scores = old.score >> 24));
            INSERT INTO score_tallies SELECT new.board, level, new.score >> (8 * level), 1
                FROM (SELECT 0 AS level UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3) WHERE 1
                ON CONFLICT DO UPDATE SET players = players + 1;
        END;)");
    // The triggers count only what changes from now on, so scores from before the table existed
    // are tallied once. This was asked before the script above, which creates the table.
    if (!hasTallies)
        database.RunScript(R"(
            INSERT INTO score_tallies
                SELECT board, level, score >> (8 * level), count(*) FROM scores,
                    (SELECT 0 AS level UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3)
                GROUP BY board, level, score >> (8 * level);)");
}

LeaderboardStore::Board LeaderboardStore::BoardOfMode(std::string_view mode, std::int64_t today) {
    if (mode == DailyMode)
        return today;
    const auto lasting = std::ranges::find(LastingBoards, mode, &LastingBoard::mode);
    if (lasting == LastingBoards.end())
        throw Refusal(Protocol::Error::BadRequest);
    return lasting->board;
}

// Looks for a mode anywhere in the code. The lasting modes are tried first, and for them a date is
// ignored.
LeaderboardStore::Board LeaderboardStore::BoardOfShortCode(std::string_view shortCode, std::int64_t today) {
    constexpr auto npos = std::string_view::npos;
    for (const LastingBoard& lasting : LastingBoards)
        if (shortCode.find(lasting.mode) != npos)
            return lasting.board;

    if (const std::size_t mode = shortCode.find(DailyMode); mode != npos) {
        // The search starts behind the mode because the mode itself ends in a digit. Without a
        // later digit the board is today's. The date must run to the end of the code, or it is
        // refused.
        const std::size_t date = shortCode.find_first_of("0123456789", mode + DailyMode.size());
        if (const auto day = date == npos ? today : parseDay(shortCode.substr(date)))
            return *day;
    }
    throw Refusal(Protocol::Error::BadRequest);
}

// Only a better score replaces the old one. An equal one leaves `reached_at` alone, so the player
// keeps the place among those with the same score.
void LeaderboardStore::Submit(Board board, AccountId player, std::int64_t score, std::int64_t now) {
    database.Run("INSERT INTO scores (player, board, score, reached_at) VALUES (?, ?, ?, ?) "
                 "ON CONFLICT DO UPDATE SET score = excluded.score, reached_at = excluded.reached_at "
                 "WHERE excluded.score > score",
                 player, board, score, now);
}

std::vector<LeaderboardStore::Row> LeaderboardStore::Top(Board board, std::int64_t count) {
    return page(board, 0, count);
}

std::vector<LeaderboardStore::Row> LeaderboardStore::Bottom(Board board, std::int64_t count) {
    // Of 10 players the last 3 follow 7 skipped rows. A board with fewer than `count` players is
    // given whole.
    return page(board, std::max<std::int64_t>(0, sizeOf(board) - count), count);
}

std::vector<LeaderboardStore::Row> LeaderboardStore::Around(Board board, AccountId player, std::int64_t count) {
    const auto me = placeOf(board, player);
    // A player who has no score on this board sees its top instead.
    if (!me || count == 0)
        return Top(board, count);
    const std::int64_t rank = rankAt(board, *me);
    // Rank 50 with 5 rows skips 47 and shows ranks 48 to 52.
    const std::int64_t centred = rank - 1 - count / 2;
    // Near an end the window shifts instead of shrinking: with 51 players the same request skips
    // 46 and shows 47 to 51.
    const std::int64_t skipped = std::max<std::int64_t>(0, std::min(centred, sizeOf(board) - count));

    // From the player's row outwards, along the index: no row is counted or skipped on the way.
    constexpr Sql above = R"(
        SELECT player, name, country, score FROM (
            SELECT * FROM (SELECT player, score, reached_at FROM scores
                           WHERE board = ?1 AND score = ?2 AND (reached_at, player) < (?3, ?4)
                           ORDER BY reached_at DESC, player DESC LIMIT ?5)
            UNION ALL
            SELECT * FROM (SELECT player, score, reached_at FROM scores WHERE board = ?1 AND score > ?2
                           ORDER BY score, reached_at DESC, player DESC LIMIT ?5)
            ORDER BY score, reached_at DESC, player DESC LIMIT ?5)
        JOIN players ON id = player ORDER BY score DESC, reached_at, player)";
    // `>=` makes the player's own row the first of this half. Each inner query is limited too, so
    // neither reads more than the rows that could be needed.
    constexpr Sql below = R"(
        SELECT player, name, country, score FROM (
            SELECT * FROM (SELECT player, score, reached_at FROM scores
                           WHERE board = ?1 AND score = ?2 AND (reached_at, player) >= (?3, ?4)
                           ORDER BY reached_at, player LIMIT ?5)
            UNION ALL
            SELECT * FROM (SELECT player, score, reached_at FROM scores WHERE board = ?1 AND score < ?2
                           ORDER BY score DESC, reached_at, player LIMIT ?5)
            ORDER BY score DESC, reached_at, player LIMIT ?5)
        JOIN players ON id = player ORDER BY score DESC, reached_at, player)";
    // For rank 50 with 47 skipped, 2 rows come from above, and the other 3 of 5 are the player and
    // those below.
    const std::int64_t rowsAbove = rank - 1 - skipped;
    std::vector<Row> rows;
    // Runs on through both queries, so the rows above must be taken first.
    std::int64_t next = skipped + 1;
    const auto take = [&](SqlRows found) {
        while (found.Next())
            rows.push_back({next++, found.Integer(0), found.Text(1), found.Text(2), found.Integer(3)});
    };
    take(database.Query(above, board, me->score, me->reachedAt, player, rowsAbove));
    take(database.Query(below, board, me->score, me->reachedAt, player, count - rowsAbove));
    return rows;
}

std::int64_t LeaderboardStore::ClaimDailyRewards(AccountId player, std::int64_t today) {
    std::vector<Board> days;
    // Only days that are over count, as today's ranks can still change. Setting `rewarded` in the
    // same statement means that a day is paid once, and a score of 0 earns nothing.
    SqlRows claimed = database.Query("UPDATE scores SET rewarded = 1 WHERE player = ? AND board >= 0 AND board < ? "
                                     "AND score > 0 AND NOT rewarded RETURNING board",
                                     player, today);
    while (claimed.Next())
        days.push_back(claimed.Integer(0));

    std::int64_t medals = 0;
    // The place exists, since the update has just returned its row. Rank 2 on one day and rank 150
    // on another give 4 + 1 = 5 medals.
    for (const Board day : days)
        medals += medalsForRank(rankAt(day, placeOf(day, player).value()));
    return medals;
}

std::optional<LeaderboardStore::Place> LeaderboardStore::placeOf(Board board, AccountId player) {
    SqlRows found =
        database.Query("SELECT score, reached_at FROM scores WHERE player = ? AND board = ?", player, board);
    if (!found.Next())
        return std::nullopt;
    return Place{player, found.Integer(0), found.Integer(1)};
}

// For a score of 1000, level 0 covers 1001 to 1023, level 1 the runs 4 to 255, which are the
// scores 1024 to 65535, level 2 those up to 16777215, and level 3 the rest. Each higher score is
// thus counted once. The leading 1 makes the best player rank 1.
std::int64_t LeaderboardStore::rankAt(Board board, const Place& place) {
    // The players above in score, from the tallies of the runs of scores beside the player's, level by level;
    // then those of the same score who got there first.
    return database
        .Run(R"(
        SELECT 1 + (SELECT coalesce(sum(players), 0) FROM score_tallies
                    WHERE board = ?1 AND level = 0 AND scores > ?2 AND scores <= (?2 | 255))
                 + (SELECT coalesce(sum(players), 0) FROM score_tallies
                    WHERE board = ?1 AND level = 1 AND scores > ?2 >> 8 AND scores <= ((?2 >> 8) | 255))
                 + (SELECT coalesce(sum(players), 0) FROM score_tallies
                    WHERE board = ?1 AND level = 2 AND scores > ?2 >> 16 AND scores <= ((?2 >> 16) | 255))
                 + (SELECT coalesce(sum(players), 0) FROM score_tallies
                    WHERE board = ?1 AND level = 3 AND scores > ?2 >> 24)
                 + (SELECT count(*) FROM scores
                    WHERE board = ?1 AND score = ?2 AND (reached_at, player) < (?3, ?4)))",
             board, place.score, place.reachedAt, place.player)
        .value();
}

// A board gets its row with its first score, so one without a row is empty.
std::int64_t LeaderboardStore::sizeOf(Board board) {
    return database.Run("SELECT size FROM boards WHERE id = ?", board).value_or(0);
}

std::vector<LeaderboardStore::Row> LeaderboardStore::page(Board board, std::int64_t skipped, std::int64_t count) {
    // Rows are skipped in the index alone, before any join, and from whichever end is nearer.
    constexpr Sql fromTop = R"(
        SELECT player, name, country, score
        FROM (SELECT player, score, reached_at FROM scores WHERE board = ?
              ORDER BY score DESC, reached_at, player LIMIT ? OFFSET ?)
        JOIN players ON id = player ORDER BY score DESC, reached_at, player)";
    // Reads the index backwards, and the outer `ORDER BY` turns the page round again.
    constexpr Sql fromBottom = R"(
        SELECT player, name, country, score
        FROM (SELECT player, score, reached_at FROM scores WHERE board = ?
              ORDER BY score, reached_at DESC, player DESC LIMIT ? OFFSET ?)
        JOIN players ON id = player ORDER BY score DESC, reached_at, player)";
    // How many rows follow the page. With 1000 rows, 900 skipped and 50 wanted, 50 follow, so
    // reading from the bottom skips 50 instead of 900. If it is negative, the page reaches past
    // the end, and a read from the bottom would bring in rows from before the page, so it is read
    // from the top.
    const std::int64_t below = sizeOf(board) - skipped - count;
    SqlRows found = below >= 0 && below < skipped ? database.Query(fromBottom, board, count, below)
                                                  : database.Query(fromTop, board, count, skipped);
    std::vector<Row> rows;
    // The rank is just the position in the shared order, so it matches what `rankAt` works out for
    // the same player.
    for (std::int64_t rank = skipped + 1; found.Next(); ++rank)
        rows.push_back({rank, found.Integer(0), found.Text(1), found.Text(2), found.Integer(3)});
    return rows;
}

} // namespace Tarvo
