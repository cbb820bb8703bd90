/*
 * Names the swipe, tap and drag notices. As they carry no data, a listener that needs positions
 * has to poll IInputProvider for them.
 */
#pragma once

#include <string_view>

namespace Tarvo {

/// What the input service announces on itself, without data.
struct InputEvent {
    static constexpr std::string_view EVT_INPUT_SWIPE_LEFT = "EVT_INPUT_SWIPE_LEFT";
    static constexpr std::string_view EVT_INPUT_SWIPE_RIGHT = "EVT_INPUT_SWIPE_RIGHT";
    static constexpr std::string_view EVT_INPUT_SWIPE_UP = "EVT_INPUT_SWIPE_UP";
    static constexpr std::string_view EVT_INPUT_SWIPE_DOWN = "EVT_INPUT_SWIPE_DOWN";
    static constexpr std::string_view EVT_INPUT_TAP_LEFT = "EVT_INPUT_TAP_LEFT";
    static constexpr std::string_view EVT_INPUT_TAP_RIGHT = "EVT_INPUT_TAP_RIGHT";
    // Also the beginning of the two sided tap names, so compare whole strings.
    static constexpr std::string_view EVT_INPUT_TAP = "EVT_INPUT_TAP";
    // Between this and the ended notice, DragScreenX() and DragScreenY() tell how far the finger
    // has moved.
    static constexpr std::string_view EVT_INPUT_DRAG_BEGAN = "EVT_INPUT_DRAG_BEGAN";
    static constexpr std::string_view EVT_INPUT_DRAG_ENDED = "EVT_INPUT_DRAG_ENDED";
};

} // namespace Tarvo
