/*
 * Switches the scenery between the farm on earth and space as the game mode changes.
 * onGameModeSwitched decides what happens: a return to earth, a direct trip to space, or a cut
 * scene that is armed first and departs once the scene flow reaches the WORLD step. Movement runs
 * through interpolators that onFrame applies to the decor, the earth and the slingshot. The
 * slingshot's two resting places depend on the screen's shape and are worked out again when it
 * changes.
 */
#include "slingshot/zone/DecorSwitchAnimationComponent.h"

#include "engine/render/ParticleSystem.h"
#include "flow/api/ISceneFlowProvider.h"
#include "flow/api/SceneFlowEvent.h"
#include "presentation/api/CameraEvent.h"
#include "presentation/api/ICameraManager.h"
#include "presentation/audio/AudioManager.h"
#include "services/api/IBackupProvider.h"
#include "services/api/IGameModeProvider.h"

namespace Tarvo {

namespace {

using Self = DecorSwitchAnimationComponent;

constexpr std::array FARM_AMBIENCE{AudioGroups::FARM_SOUNDS_1, AudioGroups::FARM_SOUNDS_2, AudioGroups::WIND};
constexpr std::array SHAKEN_CAMERAS{GameCameraType::SHOP, GameCameraType::GAME_MAIN};

} // namespace

void DecorSwitchAnimationComponent::Describe(Fields& fields) {
    CoreGameScript::Describe(fields);
    fields("earthDecorRoot", earthDecorRoot);
    fields("spaceDecorRoot", spaceDecorRoot);
    fields("earthRoot", earthRoot);
    fields("transitionRoot", transitionRoot);
    fields("slingshotRoot", slingshotRoot);
    fields("cutSceneCowsRoot", cutSceneCowsRoot);
    fields("slingshotRotationRoot", slingshotRotationRoot);
    fields("slingshotRockets", slingshotRockets);
    fields("earthDecorPosition", earthDecorPosition);
    fields("spaceDecorPosition", spaceDecorPosition);
    fields("spaceEarthPositionInactive", spaceEarthPositionInactive);
    fields("spaceEarthPositionActive", spaceEarthPositionActive);
    fields("slingshotPositionEarth1", slingshotPositionEarth1);
    fields("slingshotPositionEarth2", slingshotPositionEarth2);
    fields("slingshotPositionSpace1", slingshotPositionSpace1);
    fields("slingshotPositionSpace2", slingshotPositionSpace2);
    fields("forceCutScene", forceCutScene);
    fields("travelSpeed", travelSpeed);
    fields("slingshotToSpaceCurve", slingshotToSpaceCurve);
    fields("smokeParticles", smokeParticles);
    fields("cutSceneTravelTime", cutSceneTravelTime);
    fields("cutSceneTravelCurve", cutSceneTravelCurve);
    fields("cutSceneSlingshotCurve", cutSceneSlingshotCurve);
    fields("cutSceneEarthPositioningTime", cutSceneEarthPositioningTime);
    fields("slingshotRotationMaxAngle", slingshotRotationMaxAngle);
    fields("airWall", airWall);
    fire.Describe(fields);
}

void DecorSwitchAnimationComponent::onWake() {
    CoreGameScript::onWake();
    decorPositionInterpolator.clampOutput = earthPositionInterpolator.clampOutput = true;
    if (airWall) {
        airWall->Stop();
        airWall->Owner().SetActive(false);
    }
    // Has to run before onStart, where setOnEarth places the slingshot at the position worked out
    // here.
    fitToScreen();
}

void DecorSwitchAnimationComponent::onCoreGameReady() {
    CoreGameScript::onCoreGameReady();
    gameModeProvider = coreGame->GetGameActor<IGameModeProvider>();
    backupProvider = coreGame->GetGameActor<IBackupProvider>();
    sceneFlowProvider = coreGame->GetGameActor<ISceneFlowProvider>();
    cameraProvider = coreGame->GetGameActor<ICameraProvider>();
    coreGameDispatcher = coreGame->CoreGameCommandDispatcher();
    // Last, because the handler uses the other providers fetched above.
    gameModeProvider->AddEventListener(GameModeEvent::EVT_DID_SWITCH_GAME_MODE, this, &Self::onGameModeSwitched);
}

void DecorSwitchAnimationComponent::onStart() {
    if (!gameModeProvider)
        return;
    // The earth state comes first even when the game starts in SPECIAL_0, so that a trip to space
    // has a defined starting point.
    setOnEarth();
    // A launch link can choose the mode before this scene is there to hear it.
    if (gameModeProvider->CurrentGameMode() == TarvoGameMode::SPECIAL_0)
        onGameModeSwitched();
}

void DecorSwitchAnimationComponent::onFrame() {
    if (!gameModeProvider)
        return;
    // Published for others to read, and refreshed in each frame from the decor's movement alone; a
    // moving earth or slingshot does not count.
    The<DecorState>().IS_ANIMATING = decorPositionInterpolator.isAnimated();
    if (decorPositionInterpolator.isAnimated())
        Owner().SetPosition(decorPositionInterpolator.value());
    if (earthPositionInterpolator.isAnimated())
        earthRoot->SetLocalPosition(earthPositionInterpolator.value());
    if (slingshotPositionInterpolator.isAnimated())
        slingshotRoot->SetLocalPosition(slingshotPositionInterpolator.value());
    else if (!decorPositionInterpolator.isAnimated() && !earthPositionInterpolator.isAnimated())
        followScreen();
    if (slingshotSpaceRotationInterpolator.isAnimated()) {
        // Only the x angle is animated; y and z are read back and kept.
        const Vec3 angles = slingshotRotationRoot->LocalEuler();
        slingshotRotationRoot->SetLocalEuler({slingshotSpaceRotationInterpolator.value(), angles.y, angles.z});
    }
    fire.Update(gameModeProvider->CurrentGameMode() == TarvoGameMode::CHALLENGE);
}

void DecorSwitchAnimationComponent::onDestroy() {
    // No onFrame will run again to clear the shared flag, which would stay true if the object went
    // away in mid-flight.
    The<DecorState>().IS_ANIMATING = false;
    CoreGameScript::onDestroy();
}

void DecorSwitchAnimationComponent::fitToScreen() {
    screenT = Engine::Current().screen.Wideness();
    // The ends are in opposite order for space and earth: a wideness of 0 gives Space2 and Earth1,
    // a wideness of 1 gives Space1 and Earth2.
    slingshotSpacePos = Lerp(slingshotPositionSpace2, slingshotPositionSpace1, screenT);
    slingshotEarthPos = Lerp(slingshotPositionEarth1, slingshotPositionEarth2, screenT);
}

void DecorSwitchAnimationComponent::followScreen() {
    if (screenT == Engine::Current().screen.Wideness())
        return;
    fitToScreen();
    slingshotRoot->SetLocalPosition(isOnEarth ? slingshotEarthPos : slingshotSpacePos);
}

void DecorSwitchAnimationComponent::setOnEarth() {
    isOnEarth = true;
    isInCutSceneMode = false;
    slingshotRoot->SetLocalPosition(slingshotEarthPos);
    Owner().SetPosition(earthDecorPosition);
    // Setting the transforms is not enough: an interpolator still under way would move them off
    // again in the next onFrame, so each one gets its resting value as well.
    decorPositionInterpolator.setTarget(earthDecorPosition);
    earthPositionInterpolator.setTarget(spaceEarthPositionInactive);
    slingshotPositionInterpolator.setTarget(slingshotEarthPos);
    slingshotSpaceRotationInterpolator.setTarget(0);
    smokeParticles->Stop();
    fire.HideNow();
    for (const auto& hidden : {cutSceneCowsRoot, spaceDecorRoot, transitionRoot, earthRoot, slingshotRockets})
        hidden->SetActive(false);
    earthDecorRoot->SetActive(true);
}

// Each step tests the old and new mode by itself, so their order matters. From SPECIAL_0 to
// CHALLENGE, for example, the farm sounds start, any armed cut scene is dropped, the decor returns
// to earth and the fire starts. From CHALLENGE to SPECIAL_0 the farm sounds fade, the fire stops,
// and the trip or the cut scene follows.
void DecorSwitchAnimationComponent::onGameModeSwitched() {
    using enum TarvoGameMode;
    const TarvoGameMode current = gameModeProvider->CurrentGameMode();
    const TarvoGameMode previous = gameModeProvider->PreviousGameMode();
    for (const std::string_view sound : FARM_AMBIENCE) {
        if (previous == SPECIAL_0)
            AudioManager::Instance()->PlaySound(sound);
        if (current == SPECIAL_0)
            AudioManager::Instance()->FadeOutAll(sound, 0.5f);
    }
    // Comes before armCutScene can run, so that a second switch to SPECIAL_0 does not register the
    // listeners twice.
    disarmCutScene();

    // NONE returns to earth from whatever mode came before.
    if (current == NONE || (previous == SPECIAL_0 && current != SPECIAL_0))
        backToEarth();
    if (current == CHALLENGE)
        fire.Start();
    else if (current == NONE || previous == CHALLENGE)
        fire.Stop();
    if (current != SPECIAL_0)
        return;
    // forceCutScene skips the saved flag, so the cut scene plays again for a player who has seen
    // it.
    if (!forceCutScene && backupProvider->LoadBoolFromBackup(UserBackupTags::USER_DID_SEE_SPACE_CUT_SCENE,
                                                             UserBackupFiles::USER_PROFILE_BACKUP))
        goToSpace();
    else
        armCutScene();
}

// Starts only the build-up of smoke, shaking and rumble. The departure itself comes from
// onStepArrival.
void DecorSwitchAnimationComponent::armCutScene() {
    isInCutSceneMode = true;
    smokeParticles->Play();
    for (const GameCameraType camera : SHAKEN_CAMERAS)
        sendCameraEvent(GameCameraEventType::CONTINUOUS_SHAKE_START, camera);
    AudioManager::Instance()->PlaySound(AudioGroups::EARTHQUAKE);
    sceneFlowProvider->AddEventListener(SceneFlowEvent::EVT_CTR_SCENEFLOW_DID_GO_TO_NEXT_STEP, this,
                                        &Self::onStepArrival);
    cameraProvider->AddEventListener(CameraEvent::EVT_WILL_SWITCH_CAMERA, this, &Self::onWillSwitchCamera);
}

// Runs on each mode switch, armed or not, and a listener may already have removed itself, so each
// step must also work when there is nothing to undo.
void DecorSwitchAnimationComponent::disarmCutScene() {
    sceneFlowProvider->RemoveEventListener(SceneFlowEvent::EVT_CTR_SCENEFLOW_DID_GO_TO_NEXT_STEP, this,
                                           &Self::onStepArrival);
    cameraProvider->RemoveEventListener(CameraEvent::EVT_WILL_SWITCH_CAMERA, this, &Self::onWillSwitchCamera);
    isInCutSceneMode = false;
    cutSceneCowsRoot->SetActive(false);
    smokeParticles->Stop();
    for (const GameCameraType camera : SHAKEN_CAMERAS)
        sendCameraEvent(GameCameraEventType::CONTINUOUS_SHAKE_STOP, camera);
    AudioManager::Instance()->FadeOutAll(AudioGroups::EARTHQUAKE, 0.2f);
}

// Acts once per arming: the first camera switch ends the shop camera's shake, while GAME_MAIN goes
// on shaking until disarmCutScene.
void DecorSwitchAnimationComponent::onWillSwitchCamera() {
    cameraProvider->RemoveEventListener(CameraEvent::EVT_WILL_SWITCH_CAMERA, this, &Self::onWillSwitchCamera);
    sendCameraEvent(GameCameraEventType::CONTINUOUS_SHAKE_STOP, GameCameraType::SHOP);
}

void DecorSwitchAnimationComponent::onStepArrival() {
    // It stays armed through any other step: the next game waits for the cut scene's end.
    if (sceneFlowProvider->CurrentStep() != SceneFlowStep::WORLD)
        return;
    // Removed at once, so a later arrival at WORLD cannot start the trip a second time.
    sceneFlowProvider->RemoveEventListener(SceneFlowEvent::EVT_CTR_SCENEFLOW_DID_GO_TO_NEXT_STEP, this,
                                           &Self::onStepArrival);
    // Saved at departure, not at the end, so a cut scene broken off halfway still counts as seen.
    backupProvider->SaveDataToBackup(true, UserBackupTags::USER_DID_SEE_SPACE_CUT_SCENE,
                                     UserBackupFiles::USER_PROFILE_BACKUP, true);
    // isInCutSceneMode is still true here, whereas the direct call in onGameModeSwitched comes
    // after disarmCutScene has cleared it.
    goToSpace();
}

void DecorSwitchAnimationComponent::sendCameraEvent(GameCameraEventType event, GameCameraType camera) {
    CameraEvent request;
    request.CameraEventType = event;
    request.CameraType = camera;
    coreGameDispatcher->DispatchEvent(CameraEvent::EVT_CTR_HANDLE_CAMERA_EVENT, request);
}

} // namespace Tarvo
