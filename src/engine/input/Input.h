#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Signal.h"
#include "engine/math/Math.h"

#include <bitset>
#include <functional>
#include <span>
#include <variant>
#include <vector>

namespace Tarvo {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger on the screen; the mouse is one while its button is down. Pixels, from the bottom left.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 start;
    /// Since the frame before.
    Vec2 delta;
    /// A control has taken it, so the gesture recognisers leave it alone.
    bool isClaimed = false;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

// clang-format off
TARVO_ENUM(Key, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
           F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
           Escape, Return, Space, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, Shift, Control, Alt);
// clang-format on

/// What the player is doing. The window or a script feeds it at any time, and the game sees the result from the next
/// Phase::Input on. A finger changes its phase at most once a frame, so even the quickest drag begins, moves and ends.
class Input final : public virtual Object {
public:
    static constexpr int MOUSE = 0;

    Input();

    /// In the order in which they began. A touch is listed for the last time in the frame in which it ends.
    std::span<const Touch> Touches() const { return touches; }
    /// Where the mouse or the latest finger is, pressed or not.
    Vec2 Pointer() const { return pointer; }
    /// Until that touch ends.
    void Claim(int finger);

    bool IsHeld(Key key) const { return held[static_cast<size_t>(key)]; }
    /// In this frame.
    bool WasPressed(Key key) const { return pressed[static_cast<size_t>(key)]; }
    /// This frame's notches, positive away from the player.
    float Wheel() const { return wheel; }

    /// Each touch that began, moved or ended in this frame.
    Signal<const Touch&> touched;
    /// Also for each repeat of a held key.
    Signal<Key> keyPressed;
    /// UTF-8.
    Signal<const std::string&> typed;
    /// Once a frame, after all of the above.
    Signal<> updated;

    /// Set by a text field while it has the cursor, so that the host can offer a keyboard.
    bool wantsText = false;

    /// Set by a host that has an accelerometer, in units of gravity.
    Vec3 acceleration;

    /// The desktop's clipboard where there is a window, else one of the game's own.
    std::string Clipboard() const { return readClipboard ? readClipboard() : ownClipboard; }
    void SetClipboard(const std::string& text);

    // For the host.

    void Press(Vec2 position, int finger = MOUSE);
    void Move(Vec2 position, int finger = MOUSE);
    void Release(Vec2 position, int finger = MOUSE);
    void PressKey(Key key) { keyboardQueue.emplace_back(KeyChange{key, true}); }
    void ReleaseKey(Key key) { keyboardQueue.emplace_back(KeyChange{key, false}); }
    void Type(std::string text) { keyboardQueue.emplace_back(std::move(text)); }
    void Scroll(float notches) { queuedWheel += notches; }
    /// Passes it on to the engine. A change also cancels every touch and lets go of every key.
    void SetFocus(bool focused);

    std::function<std::string()> readClipboard;
    std::function<void(const std::string&)> writeClipboard;

private:
    struct FingerChange {
        int finger;
        TouchPhase phase;
        Vec2 position;
    };

    struct KeyChange {
        Key key;
        bool isDown;
    };

    void update();
    /// False when the change has to wait for the next frame.
    bool apply(const FingerChange& change);
    void updateKeyboard();

    std::vector<Touch> touches;
    std::vector<FingerChange> fingerQueue;
    std::vector<std::variant<KeyChange, std::string>> keyboardQueue;
    std::bitset<ENUM_ENTRIES<Key>.size()> held;
    std::bitset<ENUM_ENTRIES<Key>.size()> pressed;
    Vec2 pointer;
    float wheel = 0;
    float queuedWheel = 0;
    std::string ownClipboard;
};

} // namespace Tarvo
