#include "flow/machine/SceneFlowManager.h"

#include "core/config/CoreGameConfig.h"
#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "flow/api/ITarvoSceneManager.h"
#include "flow/api/PreloadEvent.h"
#include "flow/api/SceneEvent.h"
#include "flow/api/SceneFlowEvent.h"
#include "presentation/api/CameraEvent.h"
#include "presentation/api/ICameraManager.h"
#include "services/api/ILevelProvider.h"

namespace Tarvo {
namespace {

constexpr int MAX_FRAMES_DELAY = 1000;
/// Of each frame behind the loading screen, which draws in a few more. With no graphics card a look whose code is not
/// in the driver's cache costs up to some tens of milliseconds; with the code cached, a few looks fit in a frame.
constexpr std::chrono::duration<double, std::milli> WARM_UP_PER_FRAME{10};

const SceneFlowSetting* settingsOf(SceneFlowStep step) {
    return CoreGameConfig::Instance()->GetStepLoadingSettings(step);
}

std::span<const SceneFlowScene> scenesOf(SceneFlowStep step) {
    const SceneFlowSetting* settings = settingsOf(step);
    return settings ? std::span(settings->scenes) : std::span<const SceneFlowScene>();
}

SceneFlowScene levelScene(std::string id) {
    SceneFlowScene scene;
    scene.SetLevelScene(std::move(id));
    return scene;
}

} // namespace

void SceneFlowManager::InitGameActor(Handle<ITarvoSceneProvider> scenes, Handle<ICameraProvider> cameras,
                                     Handle<ILevelProvider> levels) {
    if (std::exchange(isInit, true))
        return;
    sceneProvider = scenes;
    cameraProvider = cameras;
    levelProvider = levels;
    scenes->AddEventListener(SceneEvent::EVT_MAIN_SCENE_IS_READY, this, &SceneFlowManager::onMainSceneReady);
    scenes->AddEventListener(BasicEventTypes::ERROR, this, &SceneFlowManager::onSceneFailed);
    cameras->AddEventListener(CameraEvent::EVT_TRANSITION_OVER, this, &SceneFlowManager::onTransitionOver);
    setReadyForGameInit();
}

void SceneFlowManager::GoToStep(SceneFlowStep step, WaitTable awaited, int framesDelay) {
    if (IsTransitingToNextStep())
        return Log::Warning("Warning : trying to go to next step {} while process is already started ! ", NameOf(step));
    if (step == SceneFlowStep::NONE)
        return;
    previousStep = currentStep;
    nextStep = step;

    beginPhase(Stage::Loading, awaited, framesDelay);
    for (const SceneFlowScene& scene : scenesOf(step))
        await(sceneProvider,
              scene.setAsMain ? SceneEvent::EVT_MAIN_SCENE_IS_READY : SceneEvent::EVT_DID_LOAD_ADDITIONAL_SCENE);
    levelSceneId = step == SceneFlowStep::WORLD ? currentLevelScene() : "";
    if (!levelSceneId.empty())
        await(sceneProvider, SceneEvent::EVT_DID_LOAD_ADDITIONAL_SCENE);
    loadsScenes = !scenesOf(step).empty() || !levelSceneId.empty();
    const bool awaitsNothing = awaitedCount == 0;

    announce(SceneFlowEvent::EVT_CTR_SCENEFLOW_WILL_GO_TO_NEXT_STEP);
    for (const SceneFlowScene& scene : scenesOf(step))
        requestScene(SceneEvent::EVT_CTR_LOAD_SCENE, scene);
    if (awaitsNothing && stage == Stage::Loading) {
        DispatchEventToController(SceneFlowEvent::EVT_CTR_SCENEFLOW_LOADING_BEGAN);
        StartRoutine(endPhase());
    }
}

void SceneFlowManager::StartCleanupProcess(WaitTable awaited, int framesDelay) {
    if (!IsTransitingToNextStep())
        return;
    beginPhase(Stage::Cleanup, awaited, framesDelay);

    std::vector<SceneFlowScene> scenesToUnload;
    if (const SceneFlowSetting* next = settingsOf(nextStep)) {
        const std::optional<TransitionSetting> transition = next->GetTransitionSetting(currentStep);
        if (transition && transition->unloadPreviousStepMainScenes)
            std::ranges::copy_if(scenesOf(currentStep), std::back_inserter(scenesToUnload), &SceneFlowScene::setAsMain);
        if (std::string level = currentLevelScene(); next->unloadLevelScenes && !level.empty())
            scenesToUnload.push_back(levelScene(std::move(level)));
    }
    for (size_t i = 0; i < scenesToUnload.size(); ++i)
        await(sceneProvider, SceneEvent::EVT_DID_UNLOAD_SCENE);
    const bool awaitsNothing = awaitedCount == 0;

    announce(SceneFlowEvent::EVT_CTR_SCENEFLOW_WILL_START_CLEANUP);
    for (const SceneFlowScene& scene : scenesToUnload)
        requestScene(SceneEvent::EVT_CTR_UNLOAD_SCENE, scene);
    if (awaitsNothing && stage == Stage::Cleanup)
        StartRoutine(endPhase());
}

void SceneFlowManager::CancelFlow() {
    if (!IsTransitingToNextStep())
        return;
    stopAwaiting();
    stage = Stage::AtRest;
    nextTransition.reset();
    announce(SceneFlowEvent::EVT_CTR_SCENEFLOW_DID_CANCEL_FLOW);
    nextStep = SceneFlowStep::NONE;
}

void SceneFlowManager::AbandonFlow() {
    if (!IsTransitingToNextStep())
        return;
    CancelFlow();
    // At launch there is no step to fall back on.
    if (currentStep == SceneFlowStep::LAUNCH_GAME)
        return Engine::Current().RequestQuit(EXIT_FAILURE);
    DispatchEventToController(PreloadEvent::EVT_CTR_HIDE_LOADING_SCREEN);
    announce(SceneFlowEvent::EVT_CTR_SCENEFLOW_DID_GO_TO_NEXT_STEP);
}

void SceneFlowManager::OnGameInitStart() {
    DispatchEventToController(SceneFlowEvent::EVT_CTR_SCENEFLOW_LOADING_BEGAN);
}

void SceneFlowManager::OnGameInitProgress(float ratio, std::string_view text) {
    SceneFlowEvent progress;
    progress.ProgressRatio = ratio;
    progress.ProgressText = text;
    DispatchEventToController(SceneFlowEvent::EVT_CTR_SCENEFLOW_ON_LOADING_STEP, progress);
}

// Waiting, which the loading and the clean-up phase do alike.

void SceneFlowManager::beginPhase(Stage phase, const WaitTable& awaited, int framesDelay) {
    stopAwaiting();
    stage = phase;
    phaseEndDelay = std::clamp(framesDelay, 0, MAX_FRAMES_DELAY);
    for (const auto& [dispatcher, types] : awaited)
        for (const std::string& type : types)
            await(dispatcher, type);
}

void SceneFlowManager::await(IEventDispatcher* dispatcher, std::string_view type) {
    if (!dispatcher)
        return;
    CoreHelpers::AddEvents(dispatcher, awaitedEvents, {type});
    dispatcher->AddEventListener(type, this, &SceneFlowManager::onAwaitedEvent);
    remainingCount = ++awaitedCount;
}

void SceneFlowManager::stopAwaiting() {
    StopAllRoutines();
    for (const auto& [dispatcher, types] : std::exchange(awaitedEvents, {}))
        for (const std::string& type : types)
            if (dispatcher)
                dispatcher->RemoveEventListener(type, this, &SceneFlowManager::onAwaitedEvent);
    remainingCount = awaitedCount = 0;
}

void SceneFlowManager::onAwaitedEvent(std::string_view type, IEventDispatcher& source) {
    if (stage == Stage::Loading && std::cmp_equal(awaitedCount, awaitedEvents.size()))
        DispatchEventToController(SceneFlowEvent::EVT_CTR_SCENEFLOW_LOADING_BEGAN);

    const auto entry = std::ranges::find_if(
        awaitedEvents, [&](const AwaitedEvents& events) { return events.dispatcher.Get() == &source; });
    if (entry == awaitedEvents.end())
        return;
    const auto first = std::ranges::find(entry->types, type);
    if (first == entry->types.end())
        return;
    entry->types.erase(first);
    if (std::ranges::count(entry->types, type) == 0)
        source.RemoveEventListener(type, this, &SceneFlowManager::onAwaitedEvent);

    const bool wasLast = --remainingCount == 0;
    OnGameInitProgress(1 - static_cast<float>(remainingCount) / static_cast<float>(awaitedCount), type);
    if (wasLast)
        StartRoutine(endPhase());
}

Routine SceneFlowManager::endPhase() {
    for (int frame = 0; frame < phaseEndDelay; ++frame)
        co_await EndOfFrame{};
    if (stage == Stage::Loading)
        startTransition();
    else if (stage == Stage::Cleanup)
        arrive();
}

// Scenes.

void SceneFlowManager::requestScene(std::string_view request, const SceneFlowScene& scene) {
    SceneEvent event;
    event.Id = scene.sceneId;
    event.LoadAdditive = scene.loadAdditive;
    event.SetAsMain = scene.setAsMain;
    DispatchEventToController(request, event);
}

// It takes the data so that it runs before onAwaitedEvent counts the same notice.
void SceneFlowManager::onMainSceneReady(IEventData*) {
    std::string id = std::exchange(levelSceneId, {});
    if (nextStep == SceneFlowStep::WORLD && !id.empty())
        requestScene(SceneEvent::EVT_CTR_LOAD_SCENE, levelScene(std::move(id)));
}

void SceneFlowManager::onSceneFailed(IEventData* data) {
    const std::string& id = As<SceneEvent>(data)->Id;
    const bool isNeeded = std::ranges::count(scenesOf(nextStep), id, &SceneFlowScene::sceneId) > 0 ||
                          (nextStep == SceneFlowStep::WORLD && id == currentLevelScene());
    if (stage == Stage::Loading && isNeeded)
        AbandonFlow();
}

std::string SceneFlowManager::currentLevelScene() const {
    const Handle<LevelSetting> level = levelProvider ? levelProvider->CurrentLevelSettings() : nullptr;
    return level && level->LoadLevelScene() ? level->LevelSceneId() : "";
}

// The transition and the arrival.

void SceneFlowManager::startTransition() {
    stage = Stage::Transition;
    // The farm's world stands behind every step, so at launch nearly all that it will ever draw is loaded while the
    // first screen still hides it. A step that loads scenes of its own, such as the ministry's run with its road and
    // its joined decor, brings looks that the driver has not made code for: they are warmed up behind its loading
    // screen too, which costs a returning player two frames and a few milliseconds.
    if (currentStep == SceneFlowStep::LAUNCH_GAME || loadsScenes)
        StartRoutine(warmUpAndLeave());
    else
        leaveLoading();
}

Routine SceneFlowManager::warmUpAndLeave() {
    // Before each frame is drawn, so that what the warm-up draws is drawn over.
    Graphics& graphics = The<Graphics>();
    bool isLong = currentStep == SceneFlowStep::LAUNCH_GAME;
    while (!graphics.WarmUpWithin(WARM_UP_PER_FRAME)) {
        isLong = true;
        co_await NextFrame{};
    }
    // The last steps, the final WarmUp with its release of the driver's pages, and the first screen's first frame
    // each take a frame of their own: together they took 90 ms. A game that is not drawn has nothing to wait for, nor
    // a later warm-up that fitted in its first frame, which has nothing left to make.
    if (graphics.IsAttached() && isLong)
        co_await NextFrame{};
    graphics.WarmUp();
    if (graphics.IsAttached() && isLong)
        co_await NextFrame{};
    leaveLoading();
}

void SceneFlowManager::leaveLoading() {
    DispatchEventToController(PreloadEvent::EVT_CTR_HIDE_LOADING_SCREEN);
    requestCamera();
}

void SceneFlowManager::requestCamera() {
    const auto camerasAreBusy = [this] { return cameraProvider->ActiveCameraType() == GameCameraType::TRANSITION; };
    isCameraRequestPending = camerasAreBusy();
    if (isCameraRequestPending)
        return;

    const SceneFlowStep step = nextStep;
    if (const SceneFlowSetting* next = settingsOf(step)) {
        CameraEvent request;
        request.CameraType = next->cameraType;
        request.Transition =
            nextTransition ? std::exchange(nextTransition, std::nullopt) : next->GetTransitionSetting(currentStep);
        DispatchEventToController(CameraEvent::EVT_CTR_DO_CAMERA_TRANSITION, request);
    }
    // The cameras silently drop a transition to the one that is active, or to one that is missing.
    if (nextStep == step && !camerasAreBusy())
        onTransitionOver();
}

void SceneFlowManager::onTransitionOver() {
    if (stage != Stage::Transition)
        return;
    if (isCameraRequestPending)
        return requestCamera();
    stage = Stage::ExitCommand;
    const SceneFlowSetting* left = settingsOf(currentStep);
    if (left && !left->onExitCleanupCommand.empty())
        DispatchEventToController(left->onExitCleanupCommand);
    else
        StartCleanupProcess();
}

void SceneFlowManager::arrive() {
    stage = Stage::AtRest;
    currentStep = std::exchange(nextStep, SceneFlowStep::NONE);
    announce(SceneFlowEvent::EVT_CTR_SCENEFLOW_DID_GO_TO_NEXT_STEP);
}

void SceneFlowManager::announce(std::string_view type) {
    DispatchEvent(type);
    DispatchEventToController(type);
}

} // namespace Tarvo
