#pragma once

#include "playtest/Ballistics.h"

namespace Tarvo {

class Playtest;

/// Plays by drags for so long, or until the continue popup or the game-over step shows, and dismisses story toasts.
/// At skill 0 it never shoots; at 1 it aims well, at a human's pace.
void PlayBot(Playtest& playtest, float skill, float seconds);

/// Where a finger has to go, from where it pressed, to draw the pouch by so much. In pixels.
Vec2 FingerTravelFor(Vec2 pull);

} // namespace Tarvo
