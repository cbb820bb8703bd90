#include "backend/BackendService.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

namespace Tarvo {
namespace {

constexpr std::int64_t Players = 100'000;

/// A database file whose NORMAL board ranks the players by id, ten to a score.
struct CrowdedBoard {
    CrowdedBoard() {
        SqlDatabase database(file);
        AccountStore accounts(database);
        LeaderboardStore boards(database);
        database.Transact([&] {
            for (AccountId player = 1; player <= Players; ++player) {
                database.Run("INSERT INTO players (id, name) VALUES (?, ?)", player, fmt::format("Player {}", player));
                boards.Submit(LeaderboardStore::BoardOfMode("NORMAL", 0), player, (Players - player) / 10, player);
            }
        });
    }
    ~CrowdedBoard() { std::filesystem::remove(file); }

    std::string SessionOf(AccountId player) const {
        SqlDatabase database(file);
        return AccountStore(database).OpenSession(player);
    }

    std::filesystem::path file = std::filesystem::temp_directory_path() / fmt::format("tarvo-board-{}.db", getpid());
};

/// The whole request: parsing, the session's check, the queries and the answer's text.
void Leaderboard(benchmark::State& state, std::string_view type, AccountId rank) {
    static const CrowdedBoard board;
    const std::string request = fmt::format(
        R"({{"type":"{}","session":"{}","shortCode":"NORMAL","entryCount":50,"includeFirst":5,"includeLast":5}})", type,
        board.SessionOf(rank));
    BackendService service(board.file);
    if (service.Answer(request, 0).find(fmt::format("\"rank\":{},", rank)) == std::string::npos)
        state.SkipWithError("The answer lacks the player's row");
    for (auto _ : state)
        benchmark::DoNotOptimize(service.Answer(request, 0));
}

BENCHMARK_CAPTURE(Leaderboard, Top50, "leaderboard", 50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leaderboard, AroundMiddle, "aroundMeLeaderboard", Players / 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Leaderboard, AroundLast, "aroundMeLeaderboard", Players - 10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Tarvo
