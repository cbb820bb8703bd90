/*
 * Restores each mode's scores from the backup, attaches the loaded scoring and multiplier
 * behaviours to their modes, and takes in new scores. SetLastScore is the main path: it compares
 * the score with the high score, announces the change, lets a final score into the recent list and
 * the high score, and on request saves and asks for the score to be posted. These steps share the
 * per-mode record reached through of(). InitGameActor has to run first, because saving and
 * achievements go through the providers it stores.
 */
#include "services/score/ScoreManager.h"

#include "core/config/CoreGameConfig.h"
#include "engine/base/Log.h"
#include "services/Numbers.h"
#include "services/api/IAchievementsProvider.h"
#include "services/api/IBackupProvider.h"
#include "services/score/MultiplierBehaviour.h"
#include "services/score/ScoreBehaviour.h"

namespace Tarvo {

namespace {

constexpr std::string_view FILE = UserBackupFiles::SCORING_BACKUP;
constexpr std::string_view SCORE_BEHAVIOURS_FOLDER = "DATA/BEHAVIOURS/ScoreBehaviour";
constexpr std::string_view MULTIPLIER_BEHAVIOURS_FOLDER = "DATA/BEHAVIOURS/MultiplierBehaviour";

/// The first behaviour to claim a place keeps it.
template <class Behaviour>
void adopt(Handle<Behaviour>& place, const Handle<Behaviour>& behaviour) {
    if (place)
        return;
    // Clears isInit, so that a score behaviour whose flag is still set doesn't log that it is
    // already init.
    behaviour->DeInit();
    behaviour->InitGameElement();
    place = behaviour;
}

} // namespace

void ScoreManager::InitGameActor(Handle<IAuthenticationProvider> authentication, Handle<IBackupProvider> backup,
                                 Handle<IPlayerStatsProvider> stats, Handle<IAchievementsProvider> achievements,
                                 Handle<IGameModeProvider> gameModes, Handle<IWalletProvider> wallet) {
    if (isInit)
        return;
    authProvider = authentication;
    backupProvider = backup;
    statsProvider = stats;
    achievementsProvider = achievements;
    gameModeProvider = gameModes;
    walletProvider = wallet;
    // The backup provider has to be stored by now, since this call and the next read through it.
    loadContinueState();
    getFromBackupPreload();
    loadBehaviours();
    finishInit();
}

void ScoreManager::Reset() {
    releaseLeaderboardEntries();
    Service::Reset();
}

void ScoreManager::getFromBackupPreload() {
    for (const auto& [id, name] : ENUM_ENTRIES<TarvoGameMode>) {
        Mode& mode = of(id);
        // The config comes first because the backup ids and the size of the recent list are taken
        // from it. Without a high score id, highScore stays empty and the mode's first score
        // counts as a raise.
        if (const GameModeScoreConfig* config = CoreGameConfig::Instance()->GetGameModeScoreConfig(id))
            mode.config = *config;
        if (!mode.config.highScoreBackupId.empty())
            mode.highScore = backupProvider->GetBackupPreloadedData(mode.config.highScoreBackupId, FILE, 0);
        if (!mode.config.KeepsRecentScores())
            continue;
        // With no saved list, the high score becomes its first entry, so the average has something
        // to start from. A high score of 0 adds nothing, as addToSavedScores skips it.
        if (auto saved =
                backupProvider->FindBackupPreloadedData<std::vector<int>>(mode.config.savedScoresBackupId, FILE))
            mode.recent.Load(std::move(*saved));
        else
            addToSavedScores(GetHighScore(id), id);
    }
}

void ScoreManager::loadBehaviours() {
    for (const auto& behaviour : The<Assets>().LoadFolder<ScoreBehaviour>(SCORE_BEHAVIOURS_FOLDER))
        adopt(of(behaviour->GameMode()).scoreBehaviour, behaviour);
    for (const auto& behaviour : The<Assets>().LoadFolder<MultiplierBehaviour>(MULTIPLIER_BEHAVIOURS_FOLDER))
        adopt(of(behaviour->GameMode()).multipliers[behaviour->ComponentType()], behaviour);
}

void ScoreManager::SetLastScore(TarvoGameMode id, int score, bool isEndGame, bool postScore) {
    for (const std::string_view achievement :
         {UserBackupTags::ACH_DILIGENT_TROOPER_0, UserBackupTags::ACH_DILIGENT_TROOPER_1,
          UserBackupTags::ACH_DILIGENT_TROOPER_2})
        achievementsProvider->SetCompletionValue(achievement, score);

    Mode& mode = of(id);
    // Both comparisons have to precede refreshHighScore, after which a raised score would look
    // merely equal. They also run in mid-game, when the high score itself doesn't move, so
    // successive scores above it each count as a raise.
    const bool isRaised = !mode.highScore || *mode.highScore < score;
    const bool isEqual = mode.highScore == score;
    mode.didIncreaseHighScore = isRaised;
    ScoreEvent event;
    // The exchange stores the new score and returns the old one: going from 120 to 150 gives an
    // increase of 30, and a lower score gives a negative one.
    event.ScoreIncrease = score - std::exchange(mode.score, score);
    DispatchEvent(ScoreEvent::EVT_DID_CHANGE_LAST_SCORE, event);

    if (isEndGame) {
        addToSavedScores(score, id);
        if (isRaised || isEqual)
            refreshHighScore(id, score);
    }
    if (isRaised)
        DispatchEventToControllerAndFromHere(ScoreEvent::EVT_DID_INCREASE_HIGH_SCORE);
    if (postScore) {
        // This also writes a final score that entered the recent list without reaching the high
        // score.
        saveAllToBackup();
        DispatchEventToController(ScoreEvent::EVT_CTR_POST_LEADERBOARD_SCORE);
    }
}

void ScoreManager::addToSavedScores(int score, TarvoGameMode id) {
    // Scores below 1 stay out, so a run without points doesn't pull the average down.
    if (Mode& mode = of(id); score >= 1 && mode.config.KeepsRecentScores())
        mode.recent.Add(score, mode.config.lastScoresSaveAmount);
}

void ScoreManager::refreshHighScore(TarvoGameMode id, int score) {
    // Taking the greater one matters for leaderboard answers, which may carry a lower score than
    // the local one.
    of(id).highScore = std::max(of(id).highScore.value_or(score), score);
    saveAllToBackup();
}

void ScoreManager::ResetHighScore(TarvoGameMode id) {
    // With 0 instead of an empty value, a following score of 0 counts as equal and not as a raise.
    of(id).highScore = 0;
    saveAllToBackup();
    // The new period's end is saved in another file. Were only that one written, a crash would revive the old score.
    if (const std::string& tag = of(id).config.highScoreBackupId; !tag.empty())
        backupProvider->SaveDataToBackup(0, tag, FILE, true);
}

void ScoreManager::saveAllToBackup() {
    for (const Mode& mode : modes) {
        if (!mode.config.highScoreBackupId.empty())
            backupProvider->SaveDataToBackup(mode.highScore.value_or(0), mode.config.highScoreBackupId, FILE);
        // A list that the outlier filter has emptied is written too, replacing the longer one
        // saved before.
        if (mode.recent.HasList())
            backupProvider->SaveDataToBackup(mode.recent.Scores(), mode.config.savedScoresBackupId, FILE);
    }
}

void ScoreManager::SetLastScoreData(int coins, int time, int distance, std::string chronoString, int previousHighScore,
                                    bool hasPreviousHighScore, bool hasBet) {
    if (!lastScoreData)
        lastScoreData.emplace();
    // Distance goes before time here, unlike in this method's own parameters. Both are ints, so a
    // swap would still compile.
    lastScoreData->SetData(coins, distance, time, std::move(chronoString), previousHighScore, hasPreviousHighScore,
                           hasBet);
}

void ScoreManager::SetLastScoreEnding(GameEnding ending) {
    // The ending may arrive before the other data, so either setter creates the object.
    if (!lastScoreData)
        lastScoreData.emplace();
    lastScoreData->SetEnding(std::move(ending));
}

int ScoreManager::EvaluateScore(TarvoGameMode id, ScoreComponentType type, float value, float referenceMin,
                                float referenceMax) {
    Mode& mode = of(id);
    if (!mode.scoreBehaviour) {
        Log::Error("ScoreManager : no score behaviour was found for {}. Returning 0", NameOf(id));
        return 0;
    }
    // The result is stored as well as returned, so that GetLastEval can repeat it later. A mode
    // without a behaviour returns earlier and leaves the stored value as it was.
    return mode.lastEvaluation[type] = mode.scoreBehaviour->GetScore(type, value, referenceMin, referenceMax);
}

int ScoreManager::GetLastEval(TarvoGameMode mode, ScoreComponentType type) const {
    return ValueOrZero(of(mode).lastEvaluation, type);
}

IMultiplierBehaviour* ScoreManager::GetMultiplier(TarvoGameMode mode, ScoreComponentType type) const {
    return GetMultiplierMutable(mode, type);
}

MultiplierBehaviour* ScoreManager::GetMultiplierMutable(TarvoGameMode mode, ScoreComponentType type) const {
    return ValueOrZero(of(mode).multipliers, type);
}

// Logs a warning when nothing matches but still returns null, so each caller has to check before
// using the result.
MultiplierBehaviour* ScoreManager::expectMultiplier(TarvoGameMode mode, ScoreComponentType type) const {
    MultiplierBehaviour* multiplier = GetMultiplierMutable(mode, type);
    if (!multiplier)
        Log::Warning("ScoreManager : couldn't find a behaviour for mode {} and scoring type {}", NameOf(mode),
                     NameOf(type));
    return multiplier;
}

void ScoreManager::SetCountToMultiplier(TarvoGameMode mode, ScoreComponentType type, int count) {
    if (MultiplierBehaviour* multiplier = expectMultiplier(mode, type))
        multiplier->SetCount(count);
}

IMultiplierBehaviour* ScoreManager::IncrementCountInMultiplier(TarvoGameMode mode, ScoreComponentType type) {
    MultiplierBehaviour* multiplier = expectMultiplier(mode, type);
    if (multiplier)
        multiplier->IncrementCount();
    return multiplier;
}

void ScoreManager::CancelMultiplier(TarvoGameMode mode, ScoreComponentType type) {
    if (MultiplierBehaviour* multiplier = expectMultiplier(mode, type))
        multiplier->Cancel();
}

void ScoreManager::ResetScoreObjects() {
    // The handles need no null check: entries are inserted only by loadBehaviours, which fills
    // each one at once.
    for (const Mode& mode : modes)
        for (const auto& [type, multiplier] : mode.multipliers)
            multiplier->ResetInternals();
}

} // namespace Tarvo
