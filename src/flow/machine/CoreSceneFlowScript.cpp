/*
 * Ties one scene to the step machine. Once the core game is ready, it registers the scene's camera
 * and listens for step changes. Arrival at its own step hands the camera and the level to the step
 * logic and then runs the arrival hook; the start of the next change runs the leaving hook and
 * resets the logic. Destruction undoes the registrations and resets the level before the logic's
 * last hook.
 */
#include "flow/machine/CoreSceneFlowScript.h"

#include "engine/base/Log.h"
#include "flow/api/ISceneFlowProvider.h"
#include "flow/api/MemoryEvent.h"
#include "flow/api/SceneFlowEvent.h"
#include "flow/machine/StepLogic.h"
#include "presentation/api/CameraEvent.h"
#include "presentation/camera/CameraRootComponent.h"
#include "presentation/interpolation/InterpolationClock.h"
#include "services/levels/CoreLevelScriptBase.h"

namespace Tarvo {
namespace {

constexpr std::string_view WILL_GO = SceneFlowEvent::EVT_CTR_SCENEFLOW_WILL_GO_TO_NEXT_STEP;
constexpr std::string_view DID_GO = SceneFlowEvent::EVT_CTR_SCENEFLOW_DID_GO_TO_NEXT_STEP;

} // namespace

void CoreSceneFlowScript::Describe(Fields& fields) {
    CoreGameScript::Describe(fields);
    fields("sceneFlowStep", sceneFlowStep);
    fields("cameraComponent", cameraComponent);
    fields("levelScript", levelScript);
    fields("stepLogic", stepLogic);
}

void CoreSceneFlowScript::onCoreGameReady() {
    CoreGameScript::onCoreGameReady();
    if (coreGame) {
        commandDispatcher = coreGame->CoreGameCommandDispatcher();
        sceneFlowProvider = coreGame->GetGameActor<ISceneFlowProvider>();
    } else {
        Log::Error("Error : trying to get core game managers too early in scene flow step");
    }
    registerCamera();

    if (!sceneFlowProvider)
        return Log::Error("Error : trying to register scene flow callabcks too realy in scene flow step");
    sceneFlowProvider->AddEventListener(WILL_GO, this, &CoreSceneFlowScript::onWillGoToStep);
    // If the step is already current, waiting for DID_GO could miss its arrival, so the arrival is
    // handled directly.
    if (sceneFlowProvider->CurrentStep() == sceneFlowStep)
        onDidGoToStep();
    else
        sceneFlowProvider->AddEventListener(DID_GO, this, &CoreSceneFlowScript::onDidGoToStep);
}

void CoreSceneFlowScript::registerCamera() {
    if (!cameraComponent || !commandDispatcher)
        return;
    // Kept before the request goes out, because SetCamera hangs the root under this parent and may
    // be called inside the dispatch.
    cameraParent = cameraComponent->Owner().Parent();
    CameraEvent request;
    request.CameraComponent = cameraComponent;
    request.Parent = this;
    commandDispatcher->DispatchEvent(CameraEvent::EVT_CTR_REGISTER_CAMERA, request);
}

// A null root also forgets the remembered parent, so a root set after that hangs under none.
void CoreSceneFlowScript::SetCamera(Handle<CameraRootComponent> root) {
    cameraComponent = root;
    stepCamera = root ? root->EngineCamera() : nullptr;
    if (root)
        root->SetParent(cameraParent, false);
    else
        cameraParent = nullptr;
}

void CoreSceneFlowScript::onDidGoToStep() {
    // DID_GO is announced for arrivals at other steps too.
    if (sceneFlowProvider->CurrentStep() != sceneFlowStep)
        return;
    if (!stepLogic)
        return Log::Warning("Step logic was not set for {}", NameOf(sceneFlowStep));
    // The logic is initialised first because the level receives it next; the arrival hook then
    // finds both ready.
    stepLogic->InitGameElement(this, levelScript, cameraComponent);
    if (levelScript)
        levelScript->InitLevel(stepLogic);
    stepLogic->OnDidGoToSceneFlowStep();
}

void CoreSceneFlowScript::onWillGoToStep() {
    // After a cancelled change the step has been left already.
    if (sceneFlowProvider->CurrentStep() != sceneFlowStep || !stepLogic || !stepLogic->IsInit())
        return;
    stepLogic->OnWillLeaveStep();
    stepLogic->Reset();
}

// Only hides the step; the leaving hook and the reset stay with onWillGoToStep.
void CoreSceneFlowScript::Leave(bool animate) {
    if (stepLogic)
        stepLogic->Disappear(animate);
}

void CoreSceneFlowScript::onFrame() {
    if (!startCoreGameOnWake)
        The<AnimatedInterpolatorManager>().update(static_cast<float>(Time().now));
    if (stepLogic)
        stepLogic->Update();
}

void CoreSceneFlowScript::onDestroy() {
    if (commandDispatcher) {
        CameraEvent request;
        request.CameraComponent = cameraComponent;
        commandDispatcher->DispatchEvent(CameraEvent::EVT_CTR_UNREGISTER_CAMERA, request);
    }
    if (sceneFlowProvider) {
        sceneFlowProvider->RemoveEventListener(WILL_GO, this, &CoreSceneFlowScript::onWillGoToStep);
        sceneFlowProvider->RemoveEventListener(DID_GO, this, &CoreSceneFlowScript::onDidGoToStep);
    }
    // The level is reset before OnDestroyStep, so the logic's last hook runs after the level has
    // let go of the step's state.
    if (levelScript)
        levelScript->ResetLevel();
    if (commandDispatcher)
        commandDispatcher->DispatchEvent(MemoryEvent::EVT_CTR_CLEAN_MEMORY);
    if (stepLogic)
        stepLogic->OnDestroyStep();
    CoreGameScript::onDestroy();
}

} // namespace Tarvo
