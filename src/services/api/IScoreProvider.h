#pragma once

#include "core/events/IEventDispatcher.h"
#include "flow/api/GameOverEvent.h"
#include "services/api/TarvoGameMode.h"

namespace Tarvo {

TARVO_ENUM(ScoreComponentType, NONE, DISTANCE, COINS, TIME);

struct ScoreEvent : IEventData {
    static constexpr std::string_view EVT_CTR_POST_LEADERBOARD_SCORE = "EVT_CTR_POST_LEADERBOARD_SCORE";
    static constexpr std::string_view EVT_CTR_REFRESH_LEADERBOARD = "EVT_CTR_REFRESH_LEADERBOARD";
    static constexpr std::string_view EVT_CTR_OPEN_LEADERBOARD_POPUP = "EVT_CTR_OPEN_LEADERBOARD_POPUP";
    static constexpr std::string_view EVT_DID_REFRESH_LEADERBOARD = "EVT_DID_REFRESH_LEADERBOARD";
    static constexpr std::string_view EVT_DID_INCREASE_HIGH_SCORE = "EVT_DID_INCREASE_HIGH_SCORE";
    static constexpr std::string_view EVT_DID_CHANGE_MULTIPLIER_STEP = "EVT_DID_CHANGE_MULTIPLIER_STEP";
    static constexpr std::string_view EVT_DID_INCREASE_MULTIPLIER_STEP = "EVT_DID_INCREASE_MULTIPLIER_STEP";
    static constexpr std::string_view EVT_DID_CHANGE_LAST_SCORE = "EVT_DID_CHANGE_LAST_SCORE";
    static constexpr std::string_view EVT_DID_APPLY_CONTINUE = "EVT_DID_APPLY_CONTINUE";
    static constexpr std::string_view EVT_DID_REFRESH_LEADERBOARD_CELLS = "EVT_DID_REFRESH_LEADERBOARD_CELLS";
    static constexpr std::string_view EVT_DID_DID_UPDATE_PLAYER_RANK = "EVT_DID_DID_UPDATE_PLAYER_RANK";
    static constexpr std::string_view EVT_WILL_CANCEL_MULTIPLIER = "EVT_WILL_CANCEL_MULTIPLIER";

    int ScoreIncrease = 0;
    bool ClearLeaderboardData = false;
};

/// What the report tells of a game's end beyond the last score's figures.
struct GameEnding {
    GameOverReason reason = GameOverReason::NONE;
    /// The trap that ended a run, if one did.
    std::string trapId;
    /// The mode's high score from before this game's score was stored: 0 when it had none.
    int earlierHighScore = 0;
    /// How long the run lasted; 0 outside a run.
    float runSeconds = 0;
};

/// The summary of the last game, for the game-over screen.
class ILastScoreData {
public:
    virtual ~ILastScoreData() = default;
    virtual int Score() const = 0;
    virtual int Distance() const = 0;
    virtual int Time() const = 0;
    virtual const std::string& TimeString() const = 0;
    virtual int PreviousHighScore() const = 0;
    virtual bool HasPreviousHighScore() const = 0;
    virtual bool HasBet() const = 0;
    virtual const GameEnding& Ending() const = 0;
    /// The run got to the end of its course: the exit of a run to the exit.
    bool ReachedEnd() const { return Ending().reason == GameOverReason::CHALLENGE_ARRIVAL; }
    /// The score is above a best from an earlier game. A first game beats nothing.
    bool BeatsEarlierBest() const { return Ending().earlierHighScore > 0 && Score() > Ending().earlierHighScore; }
};

/// Turns a measured value into points.
class IScoreBehaviour : public virtual Object {
public:
    virtual int GetScore(ScoreComponentType type, float value, float referenceMin, float referenceMax) const = 0;
};

/// A counter that climbs through multiplier steps.
class IMultiplierBehaviour : public virtual IEventDispatcher {
public:
    virtual int MultiplierValue() const = 0;
    virtual int NextMultiplierValue() const = 0;
    virtual int CounterValue() const = 0;
    virtual int CurrentStepStart() const = 0;
    virtual int CurrentStepEnd() const = 0;
    virtual int CountInCurrentStep() const = 0;
    virtual int CurrentStepLength() const = 0;
    /// NaN without a step.
    virtual float CurrentStepRatio() const = 0;
    virtual bool HasNextStep() const = 0;
    virtual std::string_view IncrString() const = 0;
};

/// Each mode's running score, high score and recent scores. What a mode has none of reads 0.
class IScoreProvider : public virtual IEventDispatcher {
public:
    virtual int EvaluateScore(TarvoGameMode mode, ScoreComponentType type, float value, float referenceMin,
                              float referenceMax) = 0;
    virtual int GetLastScoreForCurrentSession(TarvoGameMode mode) const = 0;
    virtual int GetAverageScoreEval(TarvoGameMode mode) const = 0;
    virtual int GetHighScore(TarvoGameMode mode) const = 0;
    virtual bool DidIncreaseHighScore(TarvoGameMode mode) const = 0;
    virtual IMultiplierBehaviour* GetMultiplier(TarvoGameMode mode, ScoreComponentType type) const = 0;
    virtual int GetLastEval(TarvoGameMode mode, ScoreComponentType type) const = 0;
    /// Null before the first SetLastScoreData.
    virtual const ILastScoreData* LastScoreData() const = 0;
};

class IScoreManager : public virtual IScoreProvider {
public:
    /// Only a score that ends a game can become the high score.
    virtual void SetLastScore(TarvoGameMode mode, int score, bool isEndGame, bool postScore) = 0;
    virtual void ResetHighScore(TarvoGameMode mode) = 0;
    virtual void SetCountToMultiplier(TarvoGameMode mode, ScoreComponentType type, int count) = 0;
    virtual IMultiplierBehaviour* IncrementCountInMultiplier(TarvoGameMode mode, ScoreComponentType type) = 0;
    virtual void CancelMultiplier(TarvoGameMode mode, ScoreComponentType type) = 0;
    virtual void ResetScoreObjects() = 0;
    virtual void SetLastScoreData(int coins, int time, int distance, std::string chronoString, int previousHighScore,
                                  bool hasPreviousHighScore, bool hasBet) = 0;
    /// Kept apart from the rest of the last score's data, which a later SetLastScoreData leaves as it is.
    virtual void SetLastScoreEnding(GameEnding ending) = 0;
};

} // namespace Tarvo
