/*
 * Turns camera events into calls on the camera manager. CameraCommand checks the data once and
 * passes references on, so the handlers need not test for a missing event or manager. Registration
 * is the one with rules of its own, as it compares the component with the settings of the step
 * that owns it.
 */
#include "presentation/camera/CameraCommands.h"

#include "core/config/CoreGameConfig.h"
#include "engine/base/Log.h"
#include "flow/api/IStepScene.h"
#include "flow/api/SceneFlowSetting.h"
#include "presentation/camera/CameraRootComponent.h"

namespace Tarvo {

void CameraCommand::HandleEvent(std::string_view, IEventData* data) {
    if (const auto* event = As<CameraEvent>(data); event && cameraManager)
        handle(*event, *cameraManager);
}

void CameraCommand::Dispose() {
    CoreGameCommand::Dispose();
    // From here on HandleEvent finds no manager and ignores its events.
    cameraManager = nullptr;
}

void CmdHandleCameraEvent::handle(const CameraEvent& event, ICameraManager& cameras) {
    cameras.HandleCameraEvent(event.CameraEventType, event.CameraType, event.Ratio);
}

// Nothing is changed until the event is complete, the step has settings and the camera's role
// equals the one they name. Each failure logs its reason and leaves the step without a new camera.
void CmdRegisterCamera::handle(const CameraEvent& event, ICameraManager& cameras) {
    if (!event.CameraComponent || !event.Parent)
        return Log::Error("Camera register failed - incomplete event data");

    const SceneFlowStep step = event.Parent->GetSceneFlowStep();
    const SceneFlowSetting* settings = CoreGameConfig::Instance()->GetStepLoadingSettings(step);
    if (!settings)
        return Log::Error("Camera register failed - could not get settings config for step {}", NameOf(step));

    const GameCameraType type = event.CameraComponent->CameraType();
    if (type != settings->cameraType)
        return Log::Error("Camera register failed - camera type in settings doesn't match type in component. "
                          "Type in component is {} while type in settings is {}",
                          NameOf(type), NameOf(settings->cameraType));

    // GetCamera is called through ICameraProvider, so a manager without that interface is refused
    // before anything is registered. The final `false` registers the camera without switching to
    // it.
    const auto* provider = dynamic_cast<ICameraProvider*>(&cameras);
    if (!provider || !cameras.RegisterCamera(event.CameraComponent, &event.Parent->StepObject(), false))
        return Log::Error("Camera register failed - unknown error...");
    // The camera is asked for again instead of taken from the event: if the role already had a
    // root, CameraManager keeps that one and destroys the newcomer.
    event.Parent->SetCamera(provider->GetCamera(type));
}

// Only the role is passed on, so the root registered under it is removed, whichever component the
// event carries.
void CmdUnregisterCamera::handle(const CameraEvent& event, ICameraManager& cameras) {
    if (event.CameraComponent)
        cameras.UnregisterCamera(event.CameraComponent->CameraType());
}

void CmdDoCameraTransition::handle(const CameraEvent& event, ICameraManager& cameras) {
    // A missing setting becomes a duration of 0, with the other fields at their defaults.
    const TransitionSetting setting = event.Transition.value_or(TransitionSetting{.transitionDuration = 0});
    cameras.StartTransition(event.CameraType, setting.transitionDuration, setting.transitionDelay,
                            setting.transitionEffect, setting.color, setting.transitionHold);
}

} // namespace Tarvo
