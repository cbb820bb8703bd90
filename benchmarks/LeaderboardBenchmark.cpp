#include "backend/BackendService.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <map>

namespace Tarvo {
namespace {

/// A database file whose NORMAL board ranks `players` players by id, ten to a score.
struct CrowdedBoard {
    explicit CrowdedBoard(std::int64_t players)
        : players(players),
          file(std::filesystem::temp_directory_path() / fmt::format("tarvo-board-{}-{}.db", getpid(), players)) {
        SqlDatabase database(file);
        const AccountStore accounts(database, Protocol::MillisecondsPerDay);
        LeaderboardStore boards(database);
        database.Transact([&] {
            for (AccountId player = 1; player <= players; ++player) {
                database.Run("INSERT INTO players (id, name) VALUES (?, ?)", player, fmt::format("Player {}", player));
                boards.Submit(LeaderboardStore::BoardOfMode("NORMAL", 0), player, (players - player) / 10, player);
            }
        });
    }
    ~CrowdedBoard() {
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(file.string() + suffix);
    }
    CrowdedBoard(const CrowdedBoard&) = delete;
    CrowdedBoard& operator=(const CrowdedBoard&) = delete;

    std::string SessionOf(AccountId player) const {
        SqlDatabase database(file);
        return AccountStore(database, Protocol::MillisecondsPerDay).OpenSession(player, 0);
    }

    std::int64_t players;
    std::filesystem::path file;
};

/// Each size is filled once, as the first benchmark that needs it starts.
const CrowdedBoard& boardOf(std::int64_t players) {
    static std::map<std::int64_t, std::unique_ptr<CrowdedBoard>> boards;
    auto& board = boards[players];
    if (!board)
        board = std::make_unique<CrowdedBoard>(players);
    return *board;
}

/// Where on the board the asking player stands.
enum class Place { Top, Middle, Last };

AccountId playerAt(Place place, std::int64_t players) {
    switch (place) {
    case Place::Top:
        return 50;
    case Place::Middle:
        return players / 2;
    case Place::Last:
        return players - 10;
    }
    return 1;
}

/// The whole request: parsing, the session's check, the queries and the answer's text. With several threads,
/// they share one service, as a server's do; the time is that of one request, the rate that of all together.
void Leaderboard(benchmark::State& state, std::string_view type, Place place) {
    static std::unique_ptr<BackendService> shared;
    static std::string request;
    const std::int64_t players = state.range(0);
    if (state.thread_index() == 0) {
        const CrowdedBoard& board = boardOf(players);
        const AccountId player = playerAt(place, players);
        request = fmt::format(
            R"({{"type":"{}","session":"{}","shortCode":"NORMAL","entryCount":50,"includeFirst":5,"includeLast":5}})",
            type, board.SessionOf(player));
        shared = std::make_unique<BackendService>(board.file);
        if (shared->Answer(request, 0).find(fmt::format("\"rank\":{},", player)) == std::string::npos)
            state.SkipWithError("The answer lacks the player's row");
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(shared->Answer(request, 0));
    state.SetItemsProcessed(state.iterations());
    state.counters["players"] = benchmark::Counter(double(players), benchmark::Counter::kAvgThreads);
}

void onBoards(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK_CAPTURE(Leaderboard, Top50, "leaderboard", Place::Top)->Apply(onBoards);
BENCHMARK_CAPTURE(Leaderboard, AroundMiddle, "aroundMeLeaderboard", Place::Middle)->Apply(onBoards);
BENCHMARK_CAPTURE(Leaderboard, AroundLast, "aroundMeLeaderboard", Place::Last)->Apply(onBoards);
BENCHMARK_CAPTURE(Leaderboard, AroundMiddle8Threads, "aroundMeLeaderboard", Place::Middle)->Apply(onBoards)->Threads(8);

} // namespace
} // namespace Tarvo
