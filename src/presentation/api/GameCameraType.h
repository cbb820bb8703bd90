#pragma once

#include "engine/base/Enum.h"

namespace Tarvo {

// clang-format off
/// The roles of cameras. SHOP is the hub's; TRANSITION is active while one runs, and is never registered.
TARVO_ENUM(GameCameraType, NONE, GAME_MAIN, GAME_MAIN_ROOT, GAME_MAIN_ROTATION_ROOT, TOP_ORTHO, TRANSITION, GAME_OVER,
           SHOP, INTRO);

/// The moves, zooms and shakes that a camera root knows. NONE returns it to its default shot.
TARVO_ENUM(GameCameraEventType, NONE, SEGMENT_ARRIVAL, TURN_LEFT, TURN_RIGHT, BUMP_ON_TRAP, REPLACE_CAMERA_ROTATION,
           SHOW_ASSAILANTS_DANGER, SHOW_ASSAILANTS_GAME_OVER_IMMINENT, ENTER_CHALLENGE_ARRIVAL,
           SHOW_ASSAILANTS_DANGER_CHALLENGE, CAMERA_2D, LEAVE_CAMERA_2D, FALL_IN_VOID, MACHINE_GUN_SHOT, SHAKE_TREMLO,
           MEASURED_SHAKE, CONTINUOUS_SHAKE_START, CONTINUOUS_SHAKE_STOP);
// clang-format on

TARVO_ENUM(ProjectionMatrix, PERSPECTIVE, ORTHOGRAPHIC);

} // namespace Tarvo
