/*
 * Plays the drag sound with two thresholds: a change above 0.25 starts it, and it goes on until
 * the change falls below 0.1. With a single threshold it would stutter around that value.
 */
#include "slingshot/game/DragSound.h"

#include "presentation/audio/AudioManager.h"

namespace Tarvo {

void DragSound::Follow(float speed, float change) {
    constexpr float CHANGE_TO_START = 0.25f;
    constexpr float CHANGE_TO_GO_ON = 0.1f;
    constexpr float SPEED_OF_HIGHEST_PITCH = 17;

    const float pitch = Lerp(2.0f, 3.0f, speed / SPEED_OF_HIGHEST_PITCH);
    if (!sound) {
        if (std::abs(change) > CHANGE_TO_START)
            sound = AudioManager::Instance()->PlayAndGetSound(AudioGroups::SLINGSHOT_DRAG, 0, {}, 1, pitch);
    } else if (std::abs(change) < CHANGE_TO_GO_ON) {
        Stop();
    } else {
        // The glide is relative, so it takes the difference from the pitch of the last call.
        sound.GlidePitchBy(pitch - currentDragPitch, 0);
    }
    currentDragPitch = pitch;
}

void DragSound::Stop() {
    std::exchange(sound, {}).Stop();
}

} // namespace Tarvo
