/*
 * Presses, moves and releases are queued as they arrive and applied once a frame, in the engine's
 * input phase. A touch shows one phase a frame, so changes that do not fit wait for the next. Then
 * `touched` is sent for the touches that changed, the keyboard's signals follow, and `updated`
 * comes last.
 */
#include "engine/input/Input.h"

#include "engine/scene/Engine.h"

namespace Tarvo {

Input::Input() {
    Engine::Current().On(Phase::Input).Add({this, &Input::update});
}

void Input::Claim(int finger) {
    if (const auto touch = std::ranges::find(touches, finger, &Touch::finger); touch != touches.end())
        touch->isClaimed = true;
}

void Input::SetClipboard(const std::string& text) {
    ownClipboard = text;
    if (writeClipboard)
        writeClipboard(text);
}

void Input::Press(Vec2 position, int finger) {
    fingerQueue.push_back({finger, TouchPhase::Began, position});
}

void Input::Move(Vec2 position, int finger) {
    fingerQueue.push_back({finger, TouchPhase::Moved, position});
}

void Input::Release(Vec2 position, int finger) {
    // The last stretch is reported as a move of its own. For a resting finger released 20 pixels
    // away, one frame shows Moved and the next Ended. Without a change of position the move has no
    // effect.
    Move(position, finger);
    fingerQueue.push_back({finger, TouchPhase::Ended, position});
}

void Input::SetFocus(bool focused) {
    if (focused == Engine::Current().HasFocus())
        return;
    // Whatever was queued is dropped, and each current touch is cancelled in the next update
    // instead.
    fingerQueue.clear();
    for (const Touch& touch : touches)
        fingerQueue.push_back({touch.finger, TouchPhase::Cancelled, touch.position});
    keyboardQueue.clear();
    held.reset();
    queuedWheel = 0;
    Engine::Current().SetFocus(focused);
}

void Input::update() {
    // A touch that is over stays in the list for the rest of its last frame.
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    auto next = fingerQueue.begin();
    // Stops at the first change that does not fit, even if later ones belong to other fingers,
    // which keeps them all in order.
    while (next != fingerQueue.end() && apply(*next))
        ++next;
    fingerQueue.erase(fingerQueue.begin(), next);
    wheel = std::exchange(queuedWheel, 0.0f);

    for (const Touch& touch : touches)
        if (touch.phase != TouchPhase::Stationary)
            touched.CallGuarded(touch);
    updateKeyboard();
    updated.CallGuarded();
}

bool Input::apply(const FingerChange& change) {
    const auto touch = std::ranges::find(touches, change.finger, &Touch::finger);
    if (touch == touches.end()) {
        if (change.phase == TouchPhase::Began)
            touches.push_back({.finger = change.finger, .position = change.position, .start = change.position});
    } else if (touch->IsOver()) {
        return false;
    } else if (change.phase != TouchPhase::Moved || change.position != touch->position) {
        // A second press means that the release was lost: the old touch goes first.
        if (change.phase == TouchPhase::Began) {
            if (touch->phase == TouchPhase::Stationary)
                touch->phase = TouchPhase::Cancelled;
            // The press stays queued and starts a new touch once the old one has been removed.
            return false;
        }
        if (touch->phase != TouchPhase::Stationary && touch->phase != change.phase)
            return false;
        touch->phase = change.phase;
        // Moves within one frame add up: from x = 10 to 14 and on to 20 gives a delta of 10.
        touch->delta += change.position - touch->position;
        touch->position = change.position;
    }
    pointer = change.position;
    return true;
}

void Input::updateKeyboard() {
    pressed.reset();
    // The queue is emptied first, so that what a handler adds to it waits for the next frame.
    for (const auto& entry : std::exchange(keyboardQueue, {})) {
        if (const auto* change = std::get_if<KeyChange>(&entry)) {
            const auto index = static_cast<size_t>(change->key);
            // A repeated key-down of a held key still sends keyPressed but is not a new press.
            if (change->isDown && !held[index])
                pressed.set(index);
            held[index] = change->isDown;
            if (change->isDown)
                keyPressed.CallGuarded(change->key);
        } else {
            typed.CallGuarded(std::get<std::string>(entry));
        }
    }
}

} // namespace Tarvo
