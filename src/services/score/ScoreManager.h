/*
 * Gathers scores, the leaderboard and continues in one object behind three interfaces. They share
 * the providers and the per-mode records, so a leaderboard answer can raise the same high score
 * and extend the same recent list as a finished run. Backend answers come in through call handlers
 * bound to private methods, and listeners hear of changes through dispatched ScoreEvents.
 * InitGameActor has to run before anything that needs a provider, and ResetContinueCycle before
 * the first continue is priced.
 */
#pragma once

#include "services/Service.h"
#include "services/SharedPool.h"
#include "services/api/IContinueProvider.h"
#include "services/api/ILeaderboardProvider.h"
#include "services/api/ScoreConfig.h"
#include "services/backend/BackendCallhandler.h"
#include "services/score/LastScoreData.h"
#include "services/score/RecentScores.h"

namespace Tarvo {

// Declared only by name to keep their headers out of whatever includes this one. A source that
// calls into one of them has to include its header.
class IAchievementsProvider;
class IAuthenticationProvider;
class IBackupProvider;
class IGameModeProvider;
class IPlayerStatsProvider;
class IWalletProvider;
class MultiplierBehaviour;
class ScoreBehaviour;

using LeaderboardDataEntryPool = SharedPool<LeaderboardDataEntry>;

/// Keeps each mode's scores, the rows of the last leaderboard answer, and the price of the next continue.
class ScoreManager final : public Service, public IScoreManager, public ILeaderboardManager, public IContinueManager {
public:
    // Does nothing while isInit is set, so a repeated call can't replace the providers or load the
    // backup over newer scores.
    void InitGameActor(Handle<IAuthenticationProvider> authentication, Handle<IBackupProvider> backup,
                       Handle<IPlayerStatsProvider> stats, Handle<IAchievementsProvider> achievements,
                       Handle<IGameModeProvider> gameModes, Handle<IWalletProvider> wallet);
    void Reset() override;

    int GetLastScoreForCurrentSession(TarvoGameMode mode) const override { return of(mode).score; }
    int GetAverageScoreEval(TarvoGameMode mode) const override { return of(mode).recent.Average(); }
    int GetHighScore(TarvoGameMode mode) const override { return of(mode).highScore.value_or(0); }
    bool DidIncreaseHighScore(TarvoGameMode mode) const override { return of(mode).didIncreaseHighScore; }
    // The two flags are independent: isEndGame lets the score into the recent list and the high
    // score, while postScore saves and asks the controller to post it.
    void SetLastScore(TarvoGameMode mode, int score, bool isEndGame, bool postScore) override;
    void ResetHighScore(TarvoGameMode mode) override;
    // Null until one of the two setters below has run. Later calls update the same object in
    // place, so the pointer stays the same.
    const ILastScoreData* LastScoreData() const override { return lastScoreData ? &*lastScoreData : nullptr; }
    void SetLastScoreData(int coins, int time, int distance, std::string chronoString, int previousHighScore,
                          bool hasPreviousHighScore, bool hasBet) override;
    void SetLastScoreEnding(GameEnding ending) override;

    int EvaluateScore(TarvoGameMode mode, ScoreComponentType type, float value, float referenceMin,
                      float referenceMax) override;
    int GetLastEval(TarvoGameMode mode, ScoreComponentType type) const override;
    IMultiplierBehaviour* GetMultiplier(TarvoGameMode mode, ScoreComponentType type) const override;
    // Gives the concrete class, whose count can be changed, where GetMultiplier gives the
    // interface. Null when the mode has no multiplier of that type.
    MultiplierBehaviour* GetMultiplierMutable(TarvoGameMode mode, ScoreComponentType type) const;
    void SetCountToMultiplier(TarvoGameMode mode, ScoreComponentType type, int count) override;
    IMultiplierBehaviour* IncrementCountInMultiplier(TarvoGameMode mode, ScoreComponentType type) override;
    void CancelMultiplier(TarvoGameMode mode, ScoreComponentType type) override;
    void ResetScoreObjects() override;

    // In ScoreManagerLeaderboard.cpp.
    void RefreshLeaderboard() override { DispatchEventToController(ScoreEvent::EVT_CTR_REFRESH_LEADERBOARD); }
    // The span looks straight into the vector, so don't keep it across a new answer, a clear or a
    // reset.
    std::span<const Handle<LeaderboardDataEntry>> LeaderboardData() const override { return leaderboardEntries; }
    // False in three cases: no rank was ever known, the ranks were cleared, or this mode has none.
    bool HasPlayerRank(TarvoGameMode mode) const override { return playerRanks && playerRanks->contains(mode); }
    // 0 stands for no rank.
    int GetPlayerRank(TarvoGameMode mode) const override { return HasPlayerRank(mode) ? playerRanks->at(mode) : 0; }
    IBackendCallhandler* LeaderboardHandler() override { return &leaderboardCallhandler; }
    IBackendCallhandler* AroundMeLeaderboardHandler() override { return &aroundMeLeaderboardCallhandler; }
    IBackendCallhandler* SubmitScoreHandler() override { return &postScoreHandler; }
    void ClearLeaderboardData() override;

    // In ScoreManagerContinue.cpp.
    int CurrentContinuePrice() const override { return currentContinuePrice; }
    bool CanPayContinue() const override;
    bool CanUseContinueInCycle() const override { return remainingContinuesInCycle > 0; }
    int RemainingContinuesInCycle() const override { return remainingContinuesInCycle; }
    int TotalContinuesInCycle() const override { return totalContinuesInCycle; }
    bool DidUseContinueOnce() const override { return didUseContinueOnce; }
    void UseContinue() override;
    void ResetContinueCycle() override;

private:
    struct Mode {
        // A copy that keeps its default values when the game config has no entry for the mode.
        GameModeScoreConfig config;
        // The latest score given to SetLastScore, whether or not the run was over.
        int score = 0;
        /// While there is none, every score counts as raising it.
        std::optional<int> highScore;
        // Tells the outcome of the latest SetLastScore only. A leaderboard answer that raises the
        // high score leaves it alone.
        bool didIncreaseHighScore = false;
        RecentScores recent;
        Handle<ScoreBehaviour> scoreBehaviour;
        std::map<ScoreComponentType, Handle<MultiplierBehaviour>> multipliers;
        std::map<ScoreComponentType, int> lastEvaluation;
    };

    // The enum's numeric value is the index, so the values have to run from 0 without gaps. A
    // value beyond the array makes at() throw.
    Mode& of(TarvoGameMode mode) { return modes.at(static_cast<size_t>(mode)); }
    const Mode& of(TarvoGameMode mode) const { return modes.at(static_cast<size_t>(mode)); }
    void getFromBackupPreload();
    void loadBehaviours();
    void addToSavedScores(int score, TarvoGameMode mode);
    void refreshHighScore(TarvoGameMode mode, int score);
    void saveAllToBackup();
    MultiplierBehaviour* expectMultiplier(TarvoGameMode mode, ScoreComponentType type) const;

    void onTopEntries(const BackendResponse& response);
    void onEntries(const BackendResponse& response);
    // The new score may have changed the ranking, so the rows are asked for again.
    void onScorePosted(const BackendResponse&) { RefreshLeaderboard(); }
    void processLeaderboardDataResult(const BackendLeaderboardRow& row, std::string_view shortCode);
    void releaseLeaderboardEntries();

    void loadContinueState();

    Handle<IAuthenticationProvider> authProvider;
    Handle<IBackupProvider> backupProvider;
    Handle<IPlayerStatsProvider> statsProvider;
    Handle<IAchievementsProvider> achievementsProvider;
    Handle<IGameModeProvider> gameModeProvider;
    Handle<IWalletProvider> walletProvider;

    std::array<Mode, ENUM_ENTRIES<TarvoGameMode>.size()> modes;
    std::optional<Tarvo::LastScoreData> lastScoreData;

    std::vector<Handle<LeaderboardDataEntry>> leaderboardEntries;
    std::optional<std::map<TarvoGameMode, int>> playerRanks; ///< Nothing until a first rank is known.
    // The handlers are built with this object's address and handed out by pointer, so the manager
    // has to stay at one place in memory while they are in use.
    BackendCallhandler leaderboardCallhandler{this, {this, &ScoreManager::onTopEntries}};
    BackendCallhandler aroundMeLeaderboardCallhandler{this, {this, &ScoreManager::onEntries}};
    BackendCallhandler postScoreHandler{this, {this, &ScoreManager::onScorePosted}};

    std::string continueCurrencyId;
    // This and the next two values apply when the game config has no continue settings; otherwise
    // loadContinueState overwrites them.
    int continueBasicPrice = 3;
    int totalContinuesInCycle = 3;
    int continueCycleMultiplier = 2;
    // Price and remaining count take on the configured values only in ResetContinueCycle. Until
    // then the price is 0 and the count is the default.
    int currentContinuePrice = 0;
    int remainingContinuesInCycle = 3;
    bool didUseContinueOnce = false;
};

} // namespace Tarvo
