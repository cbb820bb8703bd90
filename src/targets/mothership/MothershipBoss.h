#pragma once

#include "engine/math/Curve.h"
#include "presentation/interpolation/Interpolators.h"
#include "targets/aliens/SlingshotTarget.h"

namespace Tarvo {

class ColorPingPong;
class Glow;
class LineRenderer;
class Renderer;

/// The one-eyed creature in the mothership. It hovers under the ship, dives about, and every 20 s tries to seize a cow.
/// It can only be hurt while its eye is open. The mothership decides when it is dead.
/// Its eye, its motion and its capture are each in a source file of their own.
class MothershipBoss final : public SlingshotTarget {
public:
    void EnterBoss(float time, float delay);
    void ExitBoss(float time, float delay);
    void Reset() override;
    void ReleaseMagnet(bool hard, bool forget) override;

    bool IsBossEntered() const { return bossEntered; }
    bool IsEyeOpen() const { return enableCollisionGameplay; }

    void Describe(Fields& fields) override;

    /// In this game. Each makes it harder, up to the fifth.
    int NbKills = 0;

private:
    struct Eyelid {
        Handle<SceneObject> object;
        Handle<SceneObject> openPose;
        Handle<SceneObject> closedPose;
        Quat start;
    };

    /// The body or the eye ball, with the ends of its slow rotation. All local.
    struct Turning {
        Handle<SceneObject> object;
        Quat rest;
        Quat whileDiving;
        Quat start;
        Quat target;
    };

    void onWake() override;
    void onFrame() override;
    void onPhysicsStep() override {}
    void updateColliderState() override {}
    void updateAI() override {}
    void onCollisionEnterEffects() override;
    void startAbductionRaySound() override;

    /// From the first value before any kill to the second from the fifth on.
    float byKills(float fresh, float veteran) const { return Lerp(fresh, veteran, static_cast<float>(NbKills) / 5); }
    bool isHealthy() const { return CurrentLifeRatio() > 0.5f; }
    void restoreLife();
    void enter(float time, float delay);
    void startMusic();
    void onArrived();
    void rest();
    void comeBack();
    Routine flashDamage();
    void setDamageColor(const Color& color);

    void openEye();
    void openEyeAfter(float delay);
    void closeEye();
    void forceEyeOpen();
    void moveEyelids(bool closing);
    void updateEyelids();
    void onEyeOpen();
    void startEyeCycle(float delay);
    void stopEyeCycle();
    Routine eyeCycle(float delay);
    RoutineHandle startBlinking(float delay, bool restartCycle);
    void stopBlinking();
    Routine blink(float delay, bool restartCycle);

    void initMotion();
    void updateMotion();
    void updateBreathing();
    void moveTo(const Vec3& localPosition, float time, float delay, Callback<> then);
    void scaleTo(float factor, float time);
    float drawRotationDelay() const;
    void scheduleRotation(float delay, const Quat& bodyTarget, const Quat& eyeBallTarget);
    void scheduleRestRotation(float delay);
    void scheduleRandomRotation(float delay);
    void startRotation() { isRotatingBoss = true; }
    void updateRotation();
    void startCrazySpin(bool slow);
    void updateCrazySpin();
    void scheduleDive();
    void moveAround();
    bool beginLeg();
    void nextEasyLeg();
    void nextHardLeg();
    void goBackToShip(float time);
    void endDive();

    bool isCapturing() const { return waitAndDisappearMagnetRoutine.IsRunning(); }
    void initCapture();
    void scheduleCaptureAttempts();
    void startTargetingMagnet();
    Routine capture();
    void seizeCow();
    Routine liftCow();
    Routine swallowCow();
    void drawCaptureLines(const Vec3& end, float sway, float strength);
    void showCaptureLines(bool show);
    Routine replaceMagnet();

    Handle<SceneObject> bossLocationInactive;
    Handle<SceneObject> bossLocationActive;
    Handle<SceneObject> globalRoot;
    std::vector<Handle<Renderer>> damageRenderers;
    /// The first is the colour at rest.
    Color damageColor1;
    Color damageColor2;
    bool isSetUp = false;
    bool bossEntered = false;

    std::array<Eyelid, 2> eyelids;
    /// Moves a second.
    float eyelidSpeed = 10;
    float eyelidsT = 0;
    bool isAnimatingEyelids = false;
    bool areEyelidsClosing = false;
    bool isBlinking = false;
    RoutineHandle eyeCycleRoutine;
    std::vector<RoutineHandle> blinkRoutines;

    Turning body;
    Turning eyeBall;
    Curve rotationSpeedCurve;
    Curve bodyRotationCurve;
    /// Slow rotations a second.
    float maxBossRotationSpeed = 2;
    float minBossRotationSpeed = 0.1f;
    float crazyBossRotationDuration = 2;
    float bossRotationT = 0;
    float crazyBossRotationCurrTime = 0;
    bool isRotatingBoss = false;
    bool isRotatingCrazy = false;
    bool crazyButSlow = false;

    Vector3_Interpolator bossPosition;
    Vector3_Interpolator globalScale;
    Vector3_Interpolator breatheInterpolator;
    Vec3 initialGlobalLocalScale;
    Vec3 initialGlobalLocalPosition;
    Vec3 initialBodyLocalScale;

    Curve moveAroundCurve;
    int targetMoveAroundCount = 6;
    int moveAroundCount = 0;
    Vec3 goDownLocation;
    bool isMovingAround = false;
    bool lockMoveAround = false;

    std::vector<Handle<LineRenderer>> captureLines;
    Handle<SceneObject> captureLineAnchor;
    Handle<Glow> eyeBallHalo;
    Handle<ColorPingPong> eyeBallCaptureColor;
    /// Units a second.
    float replaceMagnetSpeed = 8;
    Curve levitationCurve;
    Curve replaceCurve;
    std::vector<float> captureLinesInitialWidth;
    float eyeBallHaloRange = 0;
    Vec3 captureLineEnd;
    Vec3 startMagnetPosition;
    Quat startTargetMagnetLocalRot;
    RoutineHandle waitAndDisappearMagnetRoutine;
};

} // namespace Tarvo
