#pragma once

#include "core/actors/BasicComponentGameActor.h"
#include "core/commands/CoreGameCommand.h"
#include "core/elements/GameElement.h"
#include "flow/api/GameOverEvent.h"
#include "runner/api/ITensionManager.h"
#include "services/api/TarvoGameMode.h"

#include <string_view>

namespace Tarvo {

class ICameraManager;
class IDifficultyProvider;
class IGameModeProvider;
class IRunnerChallengeProvider;
class IRunnersManager;

/// The chase's tuning, from DATA/TENSION/. Distances in run-distance units, times in seconds.
class TensionLogicData final : public AssetGameElement {
public:
    void Describe(Fields& fields) override;
    void Dispose() override;

    float DANGER_DISTANCE = 1.5f;
    /// The tension ratio is 0 from here on, and the follower runs at its top speed beyond it.
    float MAX_DISTANCE = 20;
    float DANGER_TIME = 3;
    float DANGER_TIME_CHALLENGE = 5;
    float GAME_OVER_IMMINENT_TIME = 3;
};

struct TensionEvent : IEventData {
    static constexpr std::string_view EVT_CTR_TENSION_PHASE_CHANGED = "EVT_CTR_TENSION_PHASE_CHANGED";
};

/// Turns the chase into danger. In NORMAL the follower's distance opens DANGER, which runs out into
/// GAME_OVER_IMMINENT, which ends the run with ASSAILANTS_REACH; in CHALLENGE the road's starts and slow-downs open
/// DANGER for a time and speeders close it. Each frame it also raises both runners' speed with the difficulty and keeps
/// the follower at the main runner's speed. Nothing of it works without a follower type. Main thread only.
class TensionManager final : public BasicComponentGameActor, public virtual ITensionManager {
public:
    static constexpr std::string_view tensionDataPath = "DATA/TENSION/";
    static constexpr int INIT_RANK = 900;

    /// Once.
    void InitGameActor(Handle<IDifficultyProvider> difficultyProvider, Handle<IGameModeProvider> gameModeProvider,
                       Handle<IRunnerChallengeProvider> challengeProvider);
    int OnGameInitHandlingRank() const override { return INIT_RANK; }
    void Reset() override;
    void Dispose() override;
    void onFrame() override;

    // ITensionProvider
    TensionPhase CurrentTensionPhase() const override { return currentPhase; }
    float CurrentPhaseRemainingTime() const override { return remainingTime; }
    float CurrentPhaseTotalTime() const override;
    float CurrentPhaseTimeRatio() const override;
    float DistanceToRunner() const override { return distance; }
    float TensionBarRatio() const override { return currentTension; }
    void SetDistance(float currentDistance) override;
    void SetAssailantsLogicActive(bool active) override { isActive = active; }
    float DangerDistance() const override;
    float MaxDistance() const override;

    // ITensionManager
    void SetGameplayBehaviours(const Handle<IRunnerGameplayProvider>& mainRunner,
                               const Handle<IRunnerGameplayProvider>& assailants) override;
    void MoveToNextPhase() override;
    void CancelDanger() override;

    bool IsAssailantsLogicActive() const { return isActive; }
    Handle<TensionLogicData> Data() const { return data; }

private:
    using BasicComponentGameActor::InitGameActor;

    bool hasFollowerType() const;
    TarvoGameMode gameMode() const;
    void moveToNextPhase();
    void cancelDanger();
    void updateTimer();
    void updateTension();

    Handle<IDifficultyProvider> difficultyProvider;
    Handle<IGameModeProvider> gameModeProvider;
    /// Kept for the challenge's own rules; not read yet.
    Handle<IRunnerChallengeProvider> challengeProvider;
    TensionPhase currentPhase = TensionPhase::NONE;
    float distance = 0;
    /// Seconds left while the timer runs.
    float remainingTime = 0;
    bool hasTimer = false;
    /// The run's end was asked for: one run ends once.
    bool didRequestGameOver = false;
    GameOverEvent goEvt;
    bool isActive = false;
    Handle<TensionLogicData> data;
    float overallSpeedIncrease = 0;
    Handle<IRunnerGameplayProvider> mainRunnerGp;
    Handle<IRunnerGameplayProvider> assailantsGp;
    /// 0 to 1.
    float currentTension = 0;
};

/// Shows each phase change with the camera; in CHALLENGE it also slides the chasing crowd in and out.
class CmdOnChangeTensionPhase final : public CoreGameCommand {
public:
    CmdOnChangeTensionPhase(Handle<ITensionProvider> assailantsLogic, Handle<ICameraManager> cameraManager,
                            Handle<IRunnersManager> runners, Handle<IGameModeProvider> gameModeProvider)
        : assailantsLogic(assailantsLogic), cameraManager(cameraManager), runners(runners),
          gameModeProvider(gameModeProvider) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    Handle<ITensionProvider> assailantsLogic;
    Handle<ICameraManager> cameraManager;
    Handle<IRunnersManager> runners;
    Handle<IGameModeProvider> gameModeProvider;
};

} // namespace Tarvo
