#pragma once

#include "core/actors/BasicComponentGameActor.h"
#include "core/game/IGameInitProgressAware.h"
#include "flow/api/ISceneFlowManager.h"
#include "flow/api/SceneFlowSetting.h"

namespace Tarvo {

class ICameraProvider;
class ILevelProvider;
class ITarvoSceneProvider;

/// The step machine. A change loads the next step, plays the camera transition, cleans up the step that it leaves, and
/// arrives. Requests may be answered inside the call, so each phase files all that it awaits before it asks for any.
class SceneFlowManager final : public BasicComponentGameActor, public ISceneFlowManager, public IGameInitProgressAware {
public:
    void InitGameActor(Handle<ITarvoSceneProvider> scenes, Handle<ICameraProvider> cameras,
                       Handle<ILevelProvider> levels);
    int OnGameInitHandlingRank() const override { return 10; }

    void GoToStep(SceneFlowStep step, WaitTable awaited = {}, int framesDelay = 0) override;
    void ShowNextChangeWith(const TransitionSetting& transition) override { nextTransition = transition; }
    void StartCleanupProcess(WaitTable awaited = {}, int framesDelay = 0) override;
    void CancelFlow() override;
    void AbandonFlow() override;

    SceneFlowStep CurrentStep() const override { return currentStep; }
    SceneFlowStep NextStep() const override { return nextStep; }
    SceneFlowStep PreviousStep() const override { return previousStep; }
    bool IsTransitingToNextStep() const override { return nextStep != SceneFlowStep::NONE; }

    void OnGameInitStart() override;
    void OnGameInitProgress(float ratio, std::string_view text) override;
    void OnGameInitEnd() override {}

private:
    enum class Stage { AtRest, Loading, Transition, ExitCommand, Cleanup };

    void beginPhase(Stage phase, const WaitTable& awaited, int framesDelay);
    void await(IEventDispatcher* dispatcher, std::string_view type);
    void stopAwaiting();
    void onAwaitedEvent(std::string_view type, IEventDispatcher& source);
    Routine endPhase();

    void requestScene(std::string_view request, const SceneFlowScene& scene);
    void onMainSceneReady(IEventData*);
    void onSceneFailed(IEventData* data);
    std::string currentLevelScene() const;

    void startTransition();
    /// Lets the driver make its code behind the loading screen, for part of each frame, so that the screen keeps
    /// moving.
    Routine warmUpAndLeave();
    void leaveLoading();
    void requestCamera();
    void onTransitionOver();
    void arrive();
    /// To the machine's own listeners, and then to the commands.
    void announce(std::string_view type);

    SceneFlowStep previousStep = SceneFlowStep::NONE;
    SceneFlowStep currentStep = SceneFlowStep::LAUNCH_GAME;
    SceneFlowStep nextStep = SceneFlowStep::NONE;
    Stage stage = Stage::AtRest;

    /// What the loading or the clean-up phase still awaits, how many that is, and how many it was at first.
    WaitTable awaitedEvents;
    int remainingCount = 0;
    int awaitedCount = 0;
    int phaseEndDelay = 0;
    /// To be loaded once the world step's main scene is ready.
    std::string levelSceneId;
    /// The step being gone to loads scenes, whose looks the warm-up then draws before the loading screen leaves.
    bool loadsScenes = false;
    /// The cameras were busy with another transition, whose end is not this change's.
    bool isCameraRequestPending = false;
    std::optional<TransitionSetting> nextTransition;

    Handle<ITarvoSceneProvider> sceneProvider;
    Handle<ICameraProvider> cameraProvider;
    Handle<ILevelProvider> levelProvider;
};

} // namespace Tarvo
