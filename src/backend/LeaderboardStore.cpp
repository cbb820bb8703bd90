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
constexpr std::array LastingBoards{LastingBoard{"NORMAL", -1}, LastingBoard{"CHALLENGE", -2}};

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
    if (const auto timestamp = ParseDecimal(text))
        return *timestamp / Protocol::MillisecondsPerDay;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto part = [&](std::size_t from, std::size_t length) {
        return int(ParseDecimal(text.substr(from, length)).value_or(0));
    };
    const year_month_day date{year(part(0, 4)), month(unsigned(part(5, 2))), day(unsigned(part(8, 2)))};
    if (!date.ok() || date.year() < year(1970))
        return std::nullopt;
    return sys_days(date).time_since_epoch().count();
}

} // namespace

LeaderboardStore::LeaderboardStore(SqlDatabase& database) : database(database) {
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
}

LeaderboardStore::Board LeaderboardStore::BoardOfMode(std::string_view mode, std::int64_t today) {
    if (mode == DailyMode)
        return today;
    const auto lasting = std::ranges::find(LastingBoards, mode, &LastingBoard::mode);
    if (lasting == LastingBoards.end())
        throw Refusal(Protocol::Error::BadRequest);
    return lasting->board;
}

LeaderboardStore::Board LeaderboardStore::BoardOfShortCode(std::string_view shortCode, std::int64_t today) {
    constexpr auto npos = std::string_view::npos;
    for (const LastingBoard& lasting : LastingBoards)
        if (shortCode.find(lasting.mode) != npos)
            return lasting.board;

    if (const std::size_t mode = shortCode.find(DailyMode); mode != npos) {
        const std::size_t date = shortCode.find_first_of("0123456789", mode + DailyMode.size());
        if (const auto day = date == npos ? today : parseDay(shortCode.substr(date)))
            return *day;
    }
    throw Refusal(Protocol::Error::BadRequest);
}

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
    return page(board, std::max<std::int64_t>(0, sizeOf(board) - count), count);
}

std::vector<LeaderboardStore::Row> LeaderboardStore::Around(Board board, AccountId player, std::int64_t count) {
    const std::int64_t centred = rankOf(board, player).value_or(1) - 1 - count / 2;
    return page(board, std::max<std::int64_t>(0, std::min(centred, sizeOf(board) - count)), count);
}

std::int64_t LeaderboardStore::ClaimDailyRewards(AccountId player, std::int64_t today) {
    std::vector<Board> days;
    SqlRows claimed = database.Query("UPDATE scores SET rewarded = 1 WHERE player = ? AND board >= 0 AND board < ? "
                                     "AND score > 0 AND NOT rewarded RETURNING board",
                                     player, today);
    while (claimed.Next())
        days.push_back(claimed.Integer(0));

    std::int64_t medals = 0;
    for (const Board day : days)
        medals += medalsForRank(rankOf(day, player).value());
    return medals;
}

std::optional<std::int64_t> LeaderboardStore::rankOf(Board board, AccountId player) {
    return database.Run(R"(
        SELECT 1 + (SELECT count(*) FROM scores WHERE board = me.board AND score > me.score)
                 + (SELECT count(*) FROM scores WHERE board = me.board AND score = me.score
                                                  AND (reached_at, player) < (me.reached_at, me.player))
        FROM scores AS me WHERE player = ? AND board = ?)",
                        player, board);
}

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
    constexpr Sql fromBottom = R"(
        SELECT player, name, country, score
        FROM (SELECT player, score, reached_at FROM scores WHERE board = ?
              ORDER BY score, reached_at DESC, player DESC LIMIT ? OFFSET ?)
        JOIN players ON id = player ORDER BY score DESC, reached_at, player)";
    const std::int64_t below = sizeOf(board) - skipped - count;
    SqlRows found = below >= 0 && below < skipped ? database.Query(fromBottom, board, count, below)
                                                  : database.Query(fromTop, board, count, skipped);
    std::vector<Row> rows;
    for (std::int64_t rank = skipped + 1; found.Next(); ++rank)
        rows.push_back({rank, found.Integer(0), found.Text(1), found.Text(2), found.Integer(3)});
    return rows;
}

} // namespace Tarvo
