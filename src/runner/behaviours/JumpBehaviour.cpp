/*
 * Works out a jump's height and the body's squash, one physics step at a time. A jump rises to
 * allowedJump, turns into a fall by itself and goes on falling until StopFall is called, since
 * nothing here knows where the ground is. UpdateBehaviour drives the steps, an interpolator eases
 * the speed between them, and events tell listeners when a phase begins or ends. InitGameElement
 * has to run first: without it jumps and updates are ignored.
 */
#include "runner/behaviours/JumpBehaviour.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Engine.h"

namespace Tarvo {

namespace {

/// The share of the rise at which the body stops stretching and starts to squash.
constexpr float MID_JUMP_RATIO = 0.4f;

} // namespace

void JumpBehaviour::Describe(Fields& fields) {
    AssetGameElement::Describe(fields);
    fields("behaviourType", behaviourType);
    fields("allowedJump", allowedJump);
    fields("jumpSpeed", jumpSpeed);
    fields("fallSpeed", fallSpeed);
    fields("acceleratedFallSpeed", acceleratedFallSpeed);
    fields("deltaJumpSpeed", deltaJumpSpeed);
    fields("deltaTimeJump", deltaTimeJump);
    fields("deltaTimeFall", deltaTimeFall);
    fields("jumpSpeedCurve", jumpSpeedCurve);
    fields("fallSpeedCurve", fallSpeedCurve);
    fields("squashAndStretchFactor", squashAndStretchFactor);
}

void JumpBehaviour::InitGameElement(JumpBehaviourType type, float allowed, float speed, float fall, float deltaSpeed,
                                    float deltaTime, float deltaFall, float acceleratedFall) {
    if (isInit)
        return;
    behaviourType = type;
    allowedJump = allowed;
    jumpSpeed = speed;
    fallSpeed = fall;
    deltaJumpSpeed = deltaSpeed;
    deltaTimeJump = deltaTime;
    deltaTimeFall = deltaFall;
    acceleratedFallSpeed = acceleratedFall;
    if (!jumpSpeedInterpolator)
        jumpSpeedInterpolator.emplace(0.0f, Tarvo::UpdateType::FIXED_UPDATE);
    // Must follow the assignments, because the current speeds are copied from jumpSpeed and
    // fallSpeed.
    resetValues();
    AssetGameElement::InitGameElement();
}

void JumpBehaviour::Reset() {
    ResetInternals();
    AssetGameElement::Reset();
}

void JumpBehaviour::Dispose() {
    Reset();
    AssetGameElement::Dispose();
}

std::string JumpBehaviour::Name() const {
    return std::string(NameOf(BehaviourType()));
}

void JumpBehaviour::ResetInternals() {
    if (jumpSpeedInterpolator)
        jumpSpeedInterpolator->setTarget(0);
    resetValues();
}

void JumpBehaviour::resetValues() {
    currJumpSpeed = jumpSpeed;
    currFallSpeed = fallSpeed;
    jumpRatio = 0;
    jumpVector = Vec3(0);
    squashAndStretch = 0;
    squashAndStretchMidJump = 0;
    currJump = 0;
    isJumping = false;
    isFalling = false;
    isFallingFast = false;
    didSetSquashAndStretchMidJump = false;
}

void JumpBehaviour::easeSpeed(float from, float to, float time, const std::optional<Curve>& curve) {
    if (!jumpSpeedInterpolator)
        return;
    // Set to `from` without a time first, so that the easing starts there and not at the value the
    // last one left.
    jumpSpeedInterpolator->setTarget(from);
    if (curve)
        jumpSpeedInterpolator->setTarget(to, time, 0, *curve);
    else
        jumpSpeedInterpolator->setTarget(to, time, AnimatedInterpolationMode::EaseInOut);
}

void JumpBehaviour::jump() {
    if (!isInit || isJumping || isFalling)
        return;
    // With a jumpSpeed of 27, a deltaJumpSpeed of 8 and a deltaTimeJump of 1, the rise slows from
    // 27 to 19.
    easeSpeed(jumpSpeed, jumpSpeed - deltaJumpSpeed, deltaTimeJump, jumpSpeedCurve);
    currJump = 0;
    jumpRatio = 0;
    isJumping = true;
    updateJump();
    DispatchEvent(GameBehaviourEvent::EVT_JUMP_BEGAN);
}

void JumpBehaviour::accelerateFall() {
    if (!isInit || (!isJumping && !isFalling))
        return;
    // Works in the rise as well as in the fall, so a jump that already turned at the top sends
    // EVT_FALL_BEGAN a second time.
    isFallingFast = true;
    isJumping = false;
    isFalling = true;
    if (jumpSpeedInterpolator)
        jumpSpeedInterpolator->setTarget(acceleratedFallSpeed);
    currFallSpeed = acceleratedFallSpeed;
    updateFall();
    DispatchEvent(GameBehaviourEvent::EVT_FALL_BEGAN);
}

void JumpBehaviour::StopFall() {
    isJumping = false;
    isFalling = false;
    // Sent before the reset, while currJump and jumpVector still hold the landing's values; both
    // flags are already false.
    DispatchEvent(GameBehaviourEvent::EVT_FALL_ENDED);
    resetValues();
}

void JumpBehaviour::UpdateBehaviour() {
    if (!isInit)
        return;
    if (isJumping && !isFalling)
        updateJump();
    else if (isFalling && !isJumping)
        updateFall();

    // Comes after the step, so an eased speed counts from the next step on. A fast fall ignores
    // the interpolator.
    if (isFallingFast) {
        currFallSpeed = acceleratedFallSpeed;
    } else if (jumpSpeedInterpolator && jumpSpeedInterpolator->isAnimated()) {
        if (isJumping)
            currJumpSpeed = jumpSpeedInterpolator->value();
        else if (isFalling)
            currFallSpeed = jumpSpeedInterpolator->value();
    }
    updateSquashAndStretch();
}

void JumpBehaviour::updateJump() {
    const float dt = Time().physicsStep;
    const float h = dt * currJumpSpeed;
    currJump = Clamp(currJump + h, 0, allowedJump);
    // allowedJump must be above 0, as it divides here. With a step of 0.02, a speed of 27 and an
    // allowedJump of 11, the first step gives a height of 0.54 and a ratio of about 0.05.
    jumpRatio = currJump / allowedJump;
    if (currJump < allowedJump) {
        jumpVector += Axis::UP * (h * dt * currJumpSpeed);
        return;
    }

    isJumping = false;
    isFalling = true;
    if (isFallingFast)
        currFallSpeed = acceleratedFallSpeed;
    else
        easeSpeed(currJumpSpeed, fallSpeed, deltaTimeFall, fallSpeedCurve);
    // The step that reaches the top also takes the first step down, before listeners hear of the
    // fall.
    updateFall();
    DispatchEvent(GameBehaviourEvent::EVT_FALL_BEGAN);
}

void JumpBehaviour::updateFall() {
    const float dt = Time().physicsStep;
    jumpRatio = 1;
    const float h = dt * currFallSpeed;
    // There is no lower limit: the height goes below 0 if StopFall comes late.
    currJump -= h;
    jumpVector -= Axis::UP * (h * dt * currFallSpeed);
}

void JumpBehaviour::updateSquashAndStretch() {
    const float f = squashAndStretchFactor;
    const float r = currJump / allowedJump;
    if (isJumping) {
        if (r < MID_JUMP_RATIO) {
            // At r = 0.2, halfway to the ratio, the stretch is half of f.
            squashAndStretch = Lerp(0.0f, f, r / MID_JUMP_RATIO);
        } else {
            if (!didSetSquashAndStretchMidJump) {
                // Keeps the stretch actually reached, so that the squash sets out from there; a
                // step seldom lands exactly on the ratio.
                squashAndStretchMidJump = squashAndStretch;
                didSetSquashAndStretchMidJump = true;
            }
            squashAndStretch = Lerp(squashAndStretchMidJump, -f, (r - MID_JUMP_RATIO) / MID_JUMP_RATIO);
        }
    } else if (isFalling) {
        // Runs from 0 at the top to -f when the height is back at 0.
        squashAndStretch = Lerp(-f, 0.0f, r);
    } else {
        squashAndStretch = 0;
        squashAndStretchMidJump = 0;
        didSetSquashAndStretchMidJump = false;
    }
}

} // namespace Tarvo
