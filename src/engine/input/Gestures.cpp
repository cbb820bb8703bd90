/*
 * After each input update every recogniser is shown the touches. It takes up a new one that no
 * control has claimed, and follows it until the touch is over or the gesture has ended or failed.
 * The subclasses judge the touch in `follow` and report through setState, whose handlers run at
 * once, in the middle of the pass.
 */
#include "engine/input/Gestures.h"

#include "engine/scene/Engine.h"

namespace Tarvo {

void Gesture::Reset() {
    finger.reset();
    state = GestureState::Possible;
}

void Gesture::setState(GestureState next) {
    state = next;
    stateChanged.CallGuarded(*this);
}

// On a screen 1600 pixels high, 320 pixels are one unit, and a swipe's least distance of 0.2 is 64
// pixels.
Vec2 Gesture::toUnits(Vec2 pixels) {
    constexpr float UNITS_PER_SCREEN_HEIGHT = 5;
    return pixels * UNITS_PER_SCREEN_HEIGHT / Engine::Current().screen.Size().y;
}

void Gesture::update(std::span<const Touch> touches) {
    for (const Touch& touch : touches) {
        if (touch.finger == finger) {
            age += Time().realDelta;
            follow(touch);
            // A finger that is still down is not taken up again after this, since only a touch in
            // its first phase is.
            if (touch.IsOver() || state == GestureState::Ended || state == GestureState::Failed)
                Reset();
        } else if (!finger && touch.phase == TouchPhase::Began && !touch.isClaimed) {
            // Controls claim touches during `touched`, which Input sends before `updated`, so a
            // claim is known by now.
            finger = touch.finger;
            start = position = touch.position;
            age = 0;
            onTouchBegan();
        }
    }
}

void LongPressGesture::follow(const Touch& touch) {
    if (State() == GestureState::Possible) {
        // Time is judged before distance: a finger that has flown far in one frame was still held long enough.
        if (age >= minimumDuration && touch.phase != TouchPhase::Cancelled)
            setState(GestureState::Began);
        else if (touch.IsOver() || Length(toUnits(touch.position - start)) > movementThreshold)
            setState(GestureState::Failed);
    }
    // The state is read anew, so a press that began just above goes on. If the finger lifts in
    // that same frame, Began is followed by Ended.
    if (State() != GestureState::Began && State() != GestureState::Changed)
        return;
    // Until now `position` was the pressed point, which is what handlers of Began see.
    const bool hasMoved = std::exchange(position, touch.position) != touch.position;
    if (touch.IsOver())
        setState(GestureState::Ended);
    else if (hasMoved)
        setState(GestureState::Changed);
}

void SwipeGesture::onTouchBegan() {
    direction = SwipeDirection::None;
    restartStroke();
}

void SwipeGesture::restartStroke() {
    strokeStart = position;
    strokeStartAge = age;
}

void SwipeGesture::follow(const Touch& touch) {
    position = touch.position;
    if (touch.phase == TouchPhase::Cancelled || The<Input>().Touches().size() > 1)
        return setState(GestureState::Failed);
    if (endMode == SwipeEndMode::WhenTouchEnds && !touch.IsOver())
        return;

    const Vec2 stroke = toUnits(position - strokeStart);
    // A stroke of 0.3 units in 0.2 seconds is fast at a minimum speed of 1, which asks for 0.2.
    const bool isFast = Length(stroke) >= minimumSpeed * (age - strokeStartAge);
    const Vec2 extent = glm::abs(stroke);
    // At a threshold of 1.5, (0.3, 0.1) is horizontal, while (0.3, 0.25) has no direction, as 0.3
    // is less than 0.375.
    const bool isHorizontal = extent.x > extent.y * directionThreshold;
    const bool isVertical = extent.y > extent.x * directionThreshold;
    if (isFast && Length(stroke) >= minimumDistance && (isHorizontal || isVertical)) {
        if (isHorizontal)
            direction = stroke.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
        else
            direction = stroke.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
        setState(GestureState::Ended);
        if (endMode == SwipeEndMode::Continuously) {
            restartStroke();
            // Left at Ended, the base class would drop the touch, and one touch could not give
            // several swipes.
            setState(GestureState::Possible);
        }
    } else if (touch.IsOver()) {
        setState(GestureState::Failed);
    } else if (!isFast) {
        // A finger that rests and then flicks is measured from where it was last slow.
        restartStroke();
    }
}

Gestures::Gestures() {
    The<Input>().updated.Add({this, &Gestures::update});
}

void Gestures::Add(Gesture& gesture) {
    // Keeps a recogniser from being listed, and so updated, twice.
    Remove(gesture);
    gestures.emplace_back(&gesture);
}

void Gestures::Remove(Gesture& gesture) {
    gesture.Reset();
    for (Handle<Gesture>& entry : gestures)
        if (entry == &gesture)
            entry = nullptr;
}

void Gestures::ResetState() {
    for (const Handle<Gesture>& gesture : gestures)
        if (gesture)
            gesture->Reset();
}

void Gestures::SetActive(bool active) {
    isActive = active;
    if (!active)
        ResetState();
}

std::span<const Touch> Gestures::Touches() const {
    return isActive ? The<Input>().Touches() : std::span<const Touch>();
}

void Gestures::update() {
    std::erase_if(gestures, [](const Handle<Gesture>& gesture) { return !gesture; });
    // Handlers may add recognisers, which can move the vector's storage, hence the index. The
    // count is fixed first, so new ones wait for the next frame.
    for (size_t i = 0, count = gestures.size(); i < count; ++i)
        if (Gesture* gesture = gestures[i])
            gesture->update(Touches());
}

} // namespace Tarvo
