/*
 * Measures how near the chasers are and runs the danger they bring as a small state machine: NONE,
 * DANGER, GAME_OVER_IMMINENT. SetDistance stores the distance and derives the tension from it;
 * onFrame matches the runners' speeds, then lets the distance or a countdown change the phase. In
 * NORMAL the phases lead to a game over, while in CHALLENGE the danger passes by itself. Changes
 * made by moveToNextPhase and cancelDanger are dispatched, and CmdOnChangeTensionPhase turns the
 * current phase into a camera event and the follower's moves.
 */
#include "runner/tension/TensionManager.h"

#include "engine/assets/Assets.h"
#include "presentation/api/ICameraManager.h"
#include "runner/api/IRunnerGameplayManager.h"
#include "runner/api/IRunnersManager.h"
#include "runner/api/RunnerSettings.h"
#include "runner/manager/RunnersManager.h"
#include "services/api/IDifficultyProvider.h"
#include "services/api/IGameModeProvider.h"

namespace Tarvo {

void TensionLogicData::Describe(Fields& fields) {
    AssetGameElement::Describe(fields);
    fields("DANGER_DISTANCE", DANGER_DISTANCE);
    fields("MAX_DISTANCE", MAX_DISTANCE);
    fields("DANGER_TIME", DANGER_TIME);
    fields("DANGER_TIME_CHALLENGE", DANGER_TIME_CHALLENGE);
    fields("GAME_OVER_IMMINENT_TIME", GAME_OVER_IMMINENT_TIME);
}

void TensionLogicData::Dispose() {
    Reset();
    AssetGameElement::Dispose();
}

void TensionManager::InitGameActor(Handle<IDifficultyProvider> difficulty, Handle<IGameModeProvider> gameModes,
                                   Handle<IRunnerChallengeProvider> challenge) {
    if (isInit)
        return;
    // Only the first asset of the folder is used. Without one, data stays null, and the distances
    // and phase times read as 0.
    const std::vector<Handle<TensionLogicData>> loaded =
        The<Assets>().LoadFolder<TensionLogicData>(std::string(tensionDataPath));
    data = loaded.empty() ? nullptr : loaded.front();
    difficultyProvider = std::move(difficulty);
    gameModeProvider = std::move(gameModes);
    challengeProvider = std::move(challenge);
    goEvt = GameOverEvent();
    setReadyForGameInit();
    BasicComponentGameActor::InitGameActor();
}

// Lets go of the two runners, so onFrame leaves the speeds alone until SetGameplayBehaviours is
// called again; the loaded data and the providers stay.
void TensionManager::Reset() {
    currentPhase = TensionPhase::NONE;
    distance = 0;
    remainingTime = 0;
    hasTimer = false;
    didRequestGameOver = false;
    isActive = false;
    overallSpeedIncrease = 0;
    currentTension = 0;
    mainRunnerGp = nullptr;
    assailantsGp = nullptr;
    BasicComponentGameActor::Reset();
}

void TensionManager::Dispose() {
    Reset();
    difficultyProvider = nullptr;
    gameModeProvider = nullptr;
    challengeProvider = nullptr;
    closeDispatcher();
}

// Without a follower type there is no one to bring danger: onFrame stops before the phases, and
// MoveToNextPhase and CancelDanger do nothing.
bool TensionManager::hasFollowerType() const {
    const Handle<RunnersGlobalSettings> settings = RunnersManager::Settings();
    return settings && settings->MainFollowerRunnerType() != RunnerType::NONE;
}

TarvoGameMode TensionManager::gameMode() const {
    return gameModeProvider ? gameModeProvider->CurrentGameMode() : TarvoGameMode::NONE;
}

void TensionManager::onFrame() {
    if (!RunnersManager::Settings())
        return;
    // Comes before the follower and isActive checks, so the speeds are kept up even while the
    // tension logic is off.
    if (difficultyProvider && mainRunnerGp) {
        overallSpeedIncrease =
            difficultyProvider->GetFactorEvolutionValue(DifficultyFactorType::OVERALL_SPEED_INCREASE);
        if (const Handle<ISpeeder> speeder = mainRunnerGp->SpeedBehaviour())
            speeder->IncreaseOverall(overallSpeedIncrease);
        if (assailantsGp) {
            if (const Handle<ISpeeder> speeder = assailantsGp->SpeedBehaviour()) {
                speeder->IncreaseOverall(overallSpeedIncrease);
                // The chasing crowd keeps to the runner's pace; only the distance opens the danger.
                speeder->SetFixedSpeedValue(mainRunnerGp->Speed());
                if (!speeder->HasFixedSpeed())
                    speeder->SetFixedSpeedMode(true);
            }
        }
    }
    if (!hasFollowerType())
        return;
    // While inactive the phase is cleared each frame without an event, so a phase started from
    // outside does not outlast the next frame.
    if (!isActive) {
        remainingTime = 0;
        hasTimer = false;
        currentPhase = TensionPhase::NONE;
        return;
    }
    // Only NORMAL lets the distance start or end the danger; at exactly DangerDistance neither
    // happens. In CHALLENGE, MoveToNextPhase starts it and the countdown ends it.
    if (gameMode() == TarvoGameMode::NORMAL) {
        if (currentPhase == TensionPhase::NONE) {
            if (distance < DangerDistance())
                moveToNextPhase();
            updateTimer();
            return;
        }
        if (distance > DangerDistance())
            cancelDanger();
    }
    updateTimer();
}

void TensionManager::updateTimer() {
    if (!hasTimer) {
        remainingTime = 0;
        return;
    }
    // With DANGER_TIME 3 and GAME_OVER_IMMINENT_TIME 2, a runner in NORMAL whose chasers stay too
    // near gets the game over about 5 s after the danger began.
    remainingTime -= Time().delta;
    if (remainingTime <= 0)
        moveToNextPhase();
}

void TensionManager::MoveToNextPhase() {
    if (hasFollowerType())
        moveToNextPhase();
}

void TensionManager::CancelDanger() {
    if (hasFollowerType())
        cancelDanger();
}

void TensionManager::moveToNextPhase() {
    switch (currentPhase) {
    case TensionPhase::GAME_OVER_IMMINENT:
        // The run ends once: the expired timer stays stopped until the runners stop the logic.
        hasTimer = false;
        if (!std::exchange(didRequestGameOver, true)) {
            goEvt.Reason = GameOverReason::ASSAILANTS_REACH;
            DispatchEventToController(GameOverEvent::EVT_CTR_START_GAME_OVER, goEvt);
        }
        return;
    case TensionPhase::DANGER:
        if (gameMode() == TarvoGameMode::NORMAL)
            currentPhase = TensionPhase::GAME_OVER_IMMINENT;
        else if (gameMode() == TarvoGameMode::CHALLENGE) {
            // The end of a challenge's danger, whether its time ran out or MoveToNextPhase was
            // called again. cancelDanger sends the event itself, hence the return before a timer
            // is started.
            cancelDanger();
            return;
        }
        break;
    case TensionPhase::NONE:
        currentPhase = TensionPhase::DANGER;
        break;
    }
    // Read after the phase was changed, as the time is that of the new phase; the event goes last,
    // so its handlers see phase and timer set.
    remainingTime = CurrentPhaseTotalTime();
    hasTimer = true;
    DispatchEventToController(TensionEvent::EVT_CTR_TENSION_PHASE_CHANGED);
}

void TensionManager::cancelDanger() {
    remainingTime = 0;
    hasTimer = false;
    currentPhase = TensionPhase::NONE;
    DispatchEventToController(TensionEvent::EVT_CTR_TENSION_PHASE_CHANGED);
}

float TensionManager::CurrentPhaseTotalTime() const {
    if (!data)
        return 0;
    switch (currentPhase) {
    case TensionPhase::GAME_OVER_IMMINENT:
        return data->GAME_OVER_IMMINENT_TIME;
    case TensionPhase::DANGER:
        return gameMode() == TarvoGameMode::CHALLENGE ? data->DANGER_TIME_CHALLENGE : data->DANGER_TIME;
    case TensionPhase::NONE:
        break;
    }
    return 0;
}

// Falls from 1 as a phase starts towards 0; a total of 0, as in NONE or without data, gives 0
// instead of a division by zero.
float TensionManager::CurrentPhaseTimeRatio() const {
    const float total = CurrentPhaseTotalTime();
    return total == 0 ? 0 : remainingTime / total;
}

void TensionManager::SetDistance(float currentDistance) {
    distance = currentDistance;
    updateTension();
}

void TensionManager::updateTension() {
    if (currentPhase != TensionPhase::NONE) {
        currentTension = 1;
        return;
    }
    // Without a range between the two distances there is nothing to measure: the ratio stays where it was.
    const float range = MaxDistance() - DangerDistance();
    if (range == 0)
        return;
    // With DANGER_DISTANCE 5 and MAX_DISTANCE 25, a distance of 15 gives 1 - 10 / 20 = 0.5; at 25
    // or more it is 0, at 5 or less 1.
    currentTension = 1 - Clamp((distance - DangerDistance()) / range, 0.0f, 1.0f);
}

float TensionManager::DangerDistance() const {
    return data ? data->DANGER_DISTANCE : 0;
}

float TensionManager::MaxDistance() const {
    return data ? data->MAX_DISTANCE : 0;
}

void TensionManager::SetGameplayBehaviours(const Handle<IRunnerGameplayProvider>& mainRunner,
                                           const Handle<IRunnerGameplayProvider>& assailants) {
    mainRunnerGp = mainRunner;
    assailantsGp = assailants;
}

// Takes the phase from assailantsLogic, not from the event, whose arguments are not read. The
// follower is moved only in CHALLENGE: forward as the danger starts, and back as it ends.
void CmdOnChangeTensionPhase::HandleEvent(std::string_view, IEventData*) {
    if (!assailantsLogic)
        return;
    const TarvoGameMode mode = gameModeProvider ? gameModeProvider->CurrentGameMode() : TarvoGameMode::NONE;
    const Handle<IRunnerGameplayManager> follower = runners ? runners->MainFollowerGameplayMutable() : nullptr;
    const auto camera = [&](GameCameraEventType event) {
        if (cameraManager)
            cameraManager->HandleCameraEvent(event, GameCameraType::NONE, 0);
    };
    switch (assailantsLogic->CurrentTensionPhase()) {
    case TensionPhase::NONE:
        camera(GameCameraEventType::NONE);
        if (mode == TarvoGameMode::CHALLENGE && follower)
            follower->GoBackwards();
        break;
    case TensionPhase::DANGER:
        if (mode == TarvoGameMode::NORMAL)
            camera(GameCameraEventType::SHOW_ASSAILANTS_DANGER);
        else if (mode == TarvoGameMode::CHALLENGE) {
            camera(GameCameraEventType::SHOW_ASSAILANTS_DANGER_CHALLENGE);
            if (follower)
                follower->MoveForward();
        }
        break;
    case TensionPhase::GAME_OVER_IMMINENT:
        camera(GameCameraEventType::SHOW_ASSAILANTS_GAME_OVER_IMMINENT);
        break;
    }
}

void CmdOnChangeTensionPhase::Dispose() {
    assailantsLogic = nullptr;
    cameraManager = nullptr;
    runners = nullptr;
    gameModeProvider = nullptr;
    CoreGameCommand::Dispose();
}

} // namespace Tarvo
