#pragma once

namespace Tarvo {

class Playtest;

/// Plays the runner by swipes for so long, or until the game-over step shows. At skill 0 it never swipes; at 1 it
/// reacts to what comes on screen in 0.25 to 0.4 s and times its moves well.
void PlayRunnerBot(Playtest& playtest, float skill, float seconds);

} // namespace Tarvo
