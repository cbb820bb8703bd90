#pragma once

namespace Tarvo {

class Playtest;

/// Seeded random taps, double taps, drags, holds and focus changes, biased to the controls that can be reached.
/// It leaves the game focused and untouched.
void PlayMonkey(Playtest& playtest, float seconds);

} // namespace Tarvo
