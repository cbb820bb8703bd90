/*
 * Runs the intro step: init() builds the slideshow and listens for its EVT_WILL_DISAPPEAR, and
 * that event leads to loadShop(), which asks for the hub through the command dispatcher. When
 * there are no slides, OnDidGoToSceneFlowStep() calls loadShop() itself. Both managers must be set
 * by then, or the flow stops with a logged error. On leaving, a camera move is set up that
 * Update() carries out frame by frame.
 */
#include "flow/intro/CoreIntroScript.h"

#include "core/game/CoreGame.h"
#include "engine/base/Log.h"
#include "flow/api/HubEvent.h"
#include "flow/intro/UIIntro.h"
#include "presentation/camera/CameraRootComponent.h"
#include "services/api/IPlayerStatsProvider.h"
#include "ui/api/UIEvent.h"
#include "ui/framework/UITemplates.h"

namespace Tarvo {
namespace {

constexpr float PARTING_CAMERA_HEIGHT = 4.94f;
constexpr float PARTING_CAMERA_SECONDS = 2.5f;

} // namespace

void CoreIntroScript::getCoreGameManagers() {
    const Handle<CoreGame> game = CoreGame::Instance();
    playerStatsManager = game->GetGameActor<IPlayerStatsManager>();
    commandDispatcher = game->CoreGameCommandDispatcher();
}

void CoreIntroScript::init() {
    if (CurrentCamera())
        cameraPositionInterpolator.setTarget(CurrentCamera()->Owner().Position());
    // Left over when the way to the hub was abandoned.
    if (uiIntro)
        uiIntro->Owner().Destroy();
    // A game that tells no story has a template without slides: the way goes on to the hub at once.
    const Handle<SceneObject> made = InstantiateUI("UIIntro");
    uiIntro = made ? made->Get<UIIntro>() : nullptr;
    if (!uiIntro) {
        // An object was made but carries no UIIntro, so it is removed here, as no handle to it is
        // kept.
        if (made)
            made->Destroy();
        return;
    }
    AddToMainCanvas(*uiIntro);
    uiIntro->AddEventListener(UIEvent::EVT_WILL_DISAPPEAR, this, &CoreIntroScript::loadShop);
}

void CoreIntroScript::OnDidGoToSceneFlowStep() {
    Appear(true);
    // Without its slides there is nothing to wait for.
    if (!uiIntro)
        loadShop();
}

void CoreIntroScript::appearUI(bool) {
    if (uiIntro)
        uiIntro->Appear(true);
}

void CoreIntroScript::onAppear() {
    // Noted as the step appears, not when the slides end, so a skipped story counts as seen too.
    if (playerStatsManager)
        playerStatsManager->SetHasSeenIntro(true);
}

void CoreIntroScript::Update() {
    if (cameraPositionInterpolator.isAnimated() && CurrentCamera())
        CurrentCamera()->Owner().SetPosition(cameraPositionInterpolator.value());
}

void CoreIntroScript::OnWillLeaveStep() {
    if (!CurrentCamera())
        return;
    const Vec3 position = CurrentCamera()->Owner().Position();
    cameraPositionInterpolator.setTarget(position);
    // The call before set the start, this one the end: x and z stay, and the height goes to 4.94
    // within 2.5 seconds.
    cameraPositionInterpolator.setTarget(Vec3(position.x, PARTING_CAMERA_HEIGHT, position.z), PARTING_CAMERA_SECONDS);
}

void CoreIntroScript::OnDestroyStep() {
    if (uiIntro)
        uiIntro->Owner().Destroy();
    uiIntro = nullptr;
    playerStatsManager = nullptr;
    commandDispatcher = nullptr;
}

void CoreIntroScript::loadShop() {
    if (!commandDispatcher || !playerStatsManager) {
        Log::Error("Intro error : failed getting managers. Couldn't continue game flow");
        return;
    }
    // Removed before the hub is asked for, so a further announcement by the slideshow cannot ask
    // again.
    if (uiIntro)
        uiIntro->RemoveEventListener(UIEvent::EVT_WILL_DISAPPEAR, this, &CoreIntroScript::loadShop);
    commandDispatcher->DispatchEvent(HubEvent::EVT_CTR_GO_TO_HUB);
}

} // namespace Tarvo
