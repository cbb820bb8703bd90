/*
 * Checks that medals, scores and rankings stay right while the backend answers late, loses its
 * data, crashes or serves two players. The tests change the wallet with Transact and Collect or
 * end a game with finishGame, let Settle bring in the answers, and compare the totals with sums
 * worked out by hand. Most use the backend inside the game, while the last starts a BackendProcess
 * that several games reach by its URL. Balances build on the 3 medals that a new player starts
 * with.
 */
#include "services/ServicesGame.h"
#include "services/api/IBackendCallsProvider.h"
#include "services/api/IGameModeProvider.h"
#include "services/api/ILeaderboardProvider.h"
#include "support/BackendProcess.h"

#include <fstream>
#include <thread>

namespace Tarvo {

namespace {

using enum TarvoGameMode;
using testing::ElementsAre;

// The first true marks the end of the game, without which the score would not become the high
// score. Switching the mode first also decides which ranking a later call to board reads.
void finishGame(ServicesGame& game, TarvoGameMode mode, int score) {
    game.Get<IGameModeProvider>()->SwitchToMode(mode);
    game.Get<IScoreManager>()->SetLastScore(mode, score, true, true);
    game.Settle();
}

// Stream buffer iterators skip no whitespace, and the empty braces are the end-of-stream iterator,
// so the result is the file byte for byte. A file that cannot be opened gives an empty string.
std::string contentOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Writes each row as rank and score, with " me" added to the player's own, as in "2 700 me".
std::vector<std::string> board(ServicesGame& game) {
    std::vector<std::string> rows;
    for (const auto& row : game.Get<ILeaderboardProvider>()->LeaderboardData())
        rows.push_back(fmt::format("{} {}{}", row->Rank(), row->Score(), row->IsPlayer() ? " me" : ""));
    return rows;
}

TEST(Wallet, CountsEachAmountOnceHoweverSyncsOverlap) {
    const ScratchFolder data;
    ServicesGame game(data);
    game.LogIn();
    const auto wallets = game.Get<IWalletManager>();
    game.Transact(0, 10, true);
    game.Transact(2, 0, true);
    // These requests go out before the answers to the two transactions are in. The sum must still
    // be 3 + 10 - 2 = 11, with no debit left waiting.
    wallets->RequestRewards();
    wallets->SyncPlayerCurrency(CurrencyIds::MEDALS);
    game.Settle();
    EXPECT_EQ(game.Medals(), 11);
    EXPECT_THAT(wallets->GetPlayerCurrencyDebits(), ElementsAre(0));

    game.Transact(0, 1, true);
    // Not synced, so this debit is made while the credit of 1 is on its way. The answer may clear
    // only that credit: 11 + 1 - 5 = 7, with the 5 still saved as a debit.
    game.Transact(5, 0, false);
    game.Settle();
    EXPECT_EQ(game.Medals(), 7);
    const SaveEntries saved = game.OnDisk(UserBackupFiles::USER_PROFILE_BACKUP);
    EXPECT_EQ(FindSaved<int>(saved, "MEDALS_CREDIT"), 0);
    EXPECT_EQ(FindSaved<int>(saved, "MEDALS_DEBIT"), 5) << "it was not sent, so the answer did not confirm it";

    // More than the player owns: the balance stops at 0 instead of going to -93.
    game.Transact(100, 0, false);
    wallets->SyncPlayerCurrency(CurrencyIds::MEDALS);
    game.Settle();
    EXPECT_EQ(game.Medals(), 0);
    EXPECT_THAT(wallets->GetPlayerCurrencyDebits(), ElementsAre(0));
}

TEST(Wallet, KeepsItsSavedBalanceWhenTheBackendsDatabaseIsDamagedOrEmpty) {
    constexpr std::size_t Page = 4096;
    const std::vector<std::pair<std::string_view, std::function<void(std::string&)>>> damages{
        {"empty", [](std::string& bytes) { bytes.clear(); }},
        {"first page", [](std::string& bytes) { std::fill_n(bytes.begin(), Page, '\xFF'); }},
        // Opening reads only the first page, and sees nothing wrong.
        {"a later page", [](std::string& bytes) { std::fill_n(bytes.begin() + 3 * Page, 2 * Page, '\x5A'); }},
    };
    for (const auto& [what, damage] : damages) {
        const ScratchFolder data;
        const std::filesystem::path file = data.Path() / "backend.db";
        {
            // The inner scope closes this game before its database file is read and overwritten: 3
            // + 10 = 13 medals are saved by then.
            ServicesGame game(data);
            game.LogIn();
            game.Transact(0, 10, true);
            game.Settle();
            ASSERT_EQ(game.Medals(), 13);
        }
        std::string bytes = contentOf(file);
        ASSERT_GT(bytes.size(), 6 * Page);
        damage(bytes);
        data.Write(file.filename(), bytes);

        ServicesGame game(data, {.hoursLater = 1});
        game.LogIn();
        EXPECT_EQ(game.Medals(), 13) << what;
        EXPECT_EQ(game.platform->dataFolder.TakeNotice(), "ERROR_BACKEND_DAMAGED") << what;
        // The damaged file is kept under another name with its bytes unchanged.
        EXPECT_EQ(contentOf(data.Path() / "backend.db.damaged"), bytes) << what;
        // The new database holds the saved balance: what it answers is what the wallet shows.
        game.Transact(4, 0, true);
        game.Settle();
        EXPECT_EQ(game.Medals(), 9) << what;
        EXPECT_THAT(game.log.TakeWarnings(), testing::Contains(testing::HasSubstr("backend.db is damaged"))) << what;
    }
}

TEST(Wallet, EndsACollectionThatCannotSucceed) {
    const ScratchFolder data;
    ServicesGame game(data);
    const auto wallets = game.Get<IWalletManager>();
    const EventLog events(*wallets);
    // Three collections fail for different reasons: one before the sign-in, one of 0 medals, and
    // one whose answer carries no balances. Each must announce an error, and none may leave the
    // wallet collecting.
    game.Collect(1);
    game.LogIn();
    game.Collect(0);
    game.Collect(1);
    const BackendResponse withoutBalances;
    // Handed over without a Settle after the last Collect, so the collection is still open when
    // this answer arrives.
    wallets->CollectRewardsHandler()->OnCallActionSuccess(&withoutBalances);
    EXPECT_EQ(events.Count(CurrencyEvent::EVT_COLLECT_REWARD_ERROR), 3);
    EXPECT_FALSE(wallets->IsCollectingReward());
}

TEST(Leaderboard, KeepsItsRowsWhenAnAnswerHoldsNone) {
    const ScratchFolder data;
    ServicesGame game(data);
    game.LogIn();
    finishGame(game, NORMAL, 700);
    ASSERT_THAT(board(game), ElementsAre("1 700 me"));
    // As from a backend whose answer lost its rows on the way: a warning, and no error.
    const BackendResponse withoutRows;
    const auto boards = game.Get<ILeaderboardManager>();
    for (IBackendCallhandler* handler : {boards->LeaderboardHandler(), boards->AroundMeLeaderboardHandler()})
        handler->OnCallActionSuccess(&withoutRows);
    EXPECT_THAT(board(game), ElementsAre("1 700 me"));
    EXPECT_THAT(game.log.TakeWarnings(), testing::Contains(testing::HasSubstr("holds no ranking")));
}

TEST(SharedBackend, RanksTwoPlayersRewardsThemOnceAndIsCaughtUpWithAfterACrash) {
    const ScratchFolder files;
    const auto ann = files.Path() / "ann";
    const auto bob = files.Path() / "bob";
    BackendProcess server(files.Path() / "shared.db");
    // The server runs on the real clock: put it in the middle of its day.
    const int toNoon = 12 - static_cast<int>(SystemUtcNow() / 3'600'000 % 24);
    server.Restart(toNoon);
    const Launch online{.backendUrl = server.Url()};
    {
        ServicesGame game(ann, online);
        game.LogIn();
        finishGame(game, SPECIAL_0, 700);
        EXPECT_THAT(board(game), ElementsAre("1 700 me"));
        game.Transact(3, 0, true);
        game.Settle();
    }
    {
        ServicesGame game(bob, online);
        game.LogIn();
        finishGame(game, SPECIAL_0, 900);
        EXPECT_THAT(board(game), ElementsAre("1 900 me", "2 700"));

        // The frozen server leaves the transaction unanswered, so the game cannot know whether it
        // was counted. The kill comes from a second thread because RunUntil keeps this one busy
        // running frames.
        server.Freeze();
        game.Transact(1, 4, true);
        std::jthread crash([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            server.Kill();
        });
        game.RunUntil([&] { return !game.Get<IBackendCallsProvider>()->IsConnected(); });
        crash.join();
        // Played without a connection, so the score has to wait for the restart. The medals
        // already show 3 - 1 + 4 = 6.
        finishGame(game, NORMAL, 1200);
        EXPECT_EQ(game.Medals(), 6);

        server.Restart(toNoon);
        game.RunUntil([&] { return game.Get<ILeaderboardProvider>()->HasPlayerRank(NORMAL); });
        game.Settle();
        EXPECT_THAT(board(game), ElementsAre("1 1200 me"));
        // The unanswered credit is still pending after the reconnection and goes only with the
        // next wallet sync, which must not add it a second time.
        EXPECT_THAT(game.Get<IWalletManager>()->GetPlayerCurrencyCredits(), ElementsAre(4));
        game.Get<IWalletManager>()->SyncPlayerWallet();
        game.Settle();
        EXPECT_THAT(game.Get<IWalletManager>()->GetPlayerCurrencyCredits(), ElementsAre(0));
        EXPECT_EQ(game.Medals(), 6);
    }
    {
        ServicesGame game(ann, online);
        game.LogIn();
        // A 10 does not replace the 700 that Ann scored earlier, so she stays second.
        finishGame(game, SPECIAL_0, 10);
        EXPECT_THAT(board(game), ElementsAre("1 900", "2 700 me"));
        EXPECT_EQ(game.Get<ILeaderboardProvider>()->GetPlayerRank(SPECIAL_0), 2);
    }

    // The server moves on by a day while the games keep their own clock, so the end of the ranking
    // has to come from the server.
    server.Restart(toNoon + 24);
    // Ann spent her 3 medals and ends with 0 + 4 = 4, Bob with 6 + 5 = 11. Ann's second visit
    // finds no reward.
    for (const auto& [player, reward, medals] : {std::tuple(ann, 4, 4), {bob, 5, 11}, {ann, 0, 4}}) {
        ServicesGame game(player, online);
        game.LogIn();
        EXPECT_EQ(game.Get<IScoreProvider>()->GetHighScore(SPECIAL_0), 0) << "though the device's day has not ended";
        EXPECT_EQ(game.Get<IWalletProvider>()->GetRewardAmount(CurrencyIds::MEDALS), reward);
        for (int attempt = 0; attempt < 2; ++attempt) {
            // Asks for at least 1 medal, so that a collection is tried even where no reward is
            // left. The second attempt must change nothing.
            game.Collect(std::max(reward, 1));
            game.Settle();
            EXPECT_EQ(game.Medals(), medals);
            EXPECT_FALSE(game.Get<IWalletProvider>()->HasRewards());
        }
    }
}

} // namespace

} // namespace Tarvo
