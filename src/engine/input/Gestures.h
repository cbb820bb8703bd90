#pragma once

#include "engine/input/Input.h"

namespace Tarvo {

enum class GestureState { Possible, Began, Changed, Ended, Failed };

/// A recogniser that follows one touch at a time. Recognisers work side by side: none takes a touch from another.
/// Thresholds are in units of a fifth of the screen's height, which is about an inch on a phone.
class Gesture : public virtual Object {
public:
    GestureState State() const { return state; }
    /// Pixels. These keep their values after the gesture has ended.
    Vec2 Position() const { return position; }
    Vec2 Distance() const { return position - start; }

    Signal<Gesture&> stateChanged;

    /// Forgets the touch, without a notice.
    void Reset();

protected:
    /// Each frame after the first, for as long as the touch lasts and the gesture has neither ended nor failed.
    virtual void follow(const Touch& touch) = 0;
    virtual void onTouchBegan() {}
    void setState(GestureState next);
    static Vec2 toUnits(Vec2 pixels);

    Vec2 start;
    Vec2 position;
    /// Real seconds since the touch began.
    float age = 0;

private:
    friend class Gestures;

    void update(std::span<const Touch> touches);

    GestureState state = GestureState::Possible;
    std::optional<int> finger;
};

/// Press, then drag. It begins at the point that was pressed, and once begun it always ends.
class LongPressGesture final : public Gesture {
public:
    float minimumDuration = 0.6f;
    /// It fails when the finger strays farther than this before the time is up.
    float movementThreshold = 0.35f;

private:
    void follow(const Touch& touch) override;
};

TARVO_ENUM(SwipeEndMode, Immediately, Continuously, WhenTouchEnds);
TARVO_ENUM(SwipeDirection, None, Left, Right, Up, Down);

/// A quick stroke of a single finger.
class SwipeGesture final : public Gesture {
public:
    /// How many times longer the stroke must be along one axis than along the other to have a direction.
    float directionThreshold = 1.5f;
    SwipeEndMode endMode = SwipeEndMode::Immediately;
    float minimumDistance = 0.2f;
    /// Units a second.
    float minimumSpeed = 1;

    SwipeDirection EndDirection() const { return direction; }

private:
    void onTouchBegan() override;
    void follow(const Touch& touch) override;
    void restartStroke();

    Vec2 strokeStart;
    float strokeStartAge = 0;
    SwipeDirection direction = SwipeDirection::None;
};

/// Feeds the touches that no control has claimed to the recognisers, which belong to whoever adds them.
class Gestures final : public virtual Object {
public:
    Gestures();

    void Add(Gesture& gesture);
    void Remove(Gesture& gesture);
    void ResetState();

    void SetActive(bool active);
    bool IsActive() const { return isActive; }
    /// None while it is inactive.
    std::span<const Touch> Touches() const;

private:
    void update();

    /// Removed ones leave a gap until the next frame, so that a handler may remove any.
    std::vector<Handle<Gesture>> gestures;
    bool isActive = true;
};

} // namespace Tarvo
