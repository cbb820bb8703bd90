#pragma once

#include "core/game/CoreGameScript.h"
#include "presentation/api/GameCameraType.h"
#include "slingshot/api/DecorState.h"
#include "slingshot/zone/FarmFire.h"

namespace Tarvo {

class IBackupProvider;
class ICameraProvider;
class IGameModeProvider;
class ISceneFlowProvider;

/// Follows the game mode: it sets the farm on fire, or slides the whole decor, which hangs under its object, between
/// the Earth and space. A player's first trip is a cut scene: the mode switch only starts an earthquake, and the
/// slingshot lifts off on arrival at the World step. EVT_SPACE_CUT_SCENE_ENDED tells when that game may start.
class DecorSwitchAnimationComponent final : public CoreGameScript {
public:
    void Describe(Fields& fields) override;
    void onWake() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

    /// The cut scene is armed or playing.
    bool IsInCutSceneMode() const { return isInCutSceneMode; }

private:
    void onCoreGameReady() override;
    void fitToScreen();
    void followScreen();
    void setOnEarth();
    void onGameModeSwitched();

    // The wait for the cut scene
    void armCutScene();
    void disarmCutScene();
    void onWillSwitchCamera();
    void onStepArrival();
    void sendCameraEvent(GameCameraEventType event, GameCameraType camera = GameCameraType::NONE);

    // DecorSwitchTrips.cpp
    void goToSpace();
    void playCutScene();
    void takeOff(float time, float delay, float widestOvershoot, const Curve& curve);
    void arriveInSpace();
    void rock();
    void endCutScene();
    void backToEarth();
    void travelDown();
    void land();
    void showTransition();
    void playAirWall();
    void stopAirWall();
    float travelTimeTo(const Vec3& position) const;
    float rockingAngle() const;

    Handle<SceneObject> earthDecorRoot;
    Handle<SceneObject> spaceDecorRoot;
    /// The planet, as seen from space.
    Handle<SceneObject> earthRoot;
    /// Shown only during a trip.
    Handle<SceneObject> transitionRoot;
    Handle<SceneObject> slingshotRoot;
    Handle<SceneObject> cutSceneCowsRoot;
    /// Rocks in space.
    Handle<SceneObject> slingshotRotationRoot;
    /// Shown from take-off to landing.
    Handle<SceneObject> slingshotRockets;
    /// In the world.
    Vec3 earthDecorPosition{0};
    Vec3 spaceDecorPosition{0};
    Vec3 spaceEarthPositionInactive{0};
    Vec3 spaceEarthPositionActive{0};
    /// On the Earth 1 is for the tallest screen and 2 for the widest; in space it is the other way round.
    Vec3 slingshotPositionEarth1{0};
    Vec3 slingshotPositionEarth2{0};
    Vec3 slingshotPositionSpace1{0};
    Vec3 slingshotPositionSpace2{0};
    bool forceCutScene = false;
    /// A trip takes the square of its distance over this, in seconds.
    float travelSpeed = 2;
    Curve slingshotToSpaceCurve;
    Handle<ParticleSystem> smokeParticles;
    float cutSceneTravelTime = 5;
    Curve cutSceneTravelCurve;
    Curve cutSceneSlingshotCurve;
    float cutSceneEarthPositioningTime = 0.5f;
    float earthPositioningTime = 0.3f;
    float slingshotRotationMaxAngle = 6;
    Handle<ParticleSystem> airWall;
    FarmFire fire;

    Handle<IGameModeProvider> gameModeProvider;
    Handle<IBackupProvider> backupProvider;
    Handle<IEventDispatcher> coreGameDispatcher;
    Handle<ISceneFlowProvider> sceneFlowProvider;
    Handle<ICameraProvider> cameraProvider;

    Vector3_Interpolator decorPositionInterpolator;
    Vector3_Interpolator earthPositionInterpolator;
    Vector3_Interpolator slingshotPositionInterpolator;
    FloatInterpolator slingshotSpaceRotationInterpolator;
    Vec3 slingshotSpacePos{0};
    Vec3 slingshotEarthPos{0};
    /// 0 on the tallest screens, 1 on the widest.
    float screenT = 0;
    bool isOnEarth = true;
    bool isInCutSceneMode = false;
};

} // namespace Tarvo
