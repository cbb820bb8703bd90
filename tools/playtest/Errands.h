#pragma once

namespace Tarvo {

class Playtest;

/// From wherever the player is: closes what is open and gives up the game, until the hub has been clear for a while.
void ReturnToHub(Playtest& playtest, float patience);

/// Shoots no more and declines to continue, until the game is at rest at the game-over step.
void LoseGame(Playtest& playtest, float patience);

} // namespace Tarvo
