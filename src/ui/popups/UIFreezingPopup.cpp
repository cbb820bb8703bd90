/*
 * Holds the game's time from waking until thaw() or destruction, and keeps sound effects paused
 * and the music low until destruction. Several such popups may overlap, so the sound returns when
 * the last holder goes.
 */
#include "ui/popups/UIFreezingPopup.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "presentation/api/AudioNames.h"
#include "presentation/audio/AudioManager.h"
#include "ui/framework/GameFreeze.h"

namespace Tarvo {

namespace {

constexpr float MUSIC_RETURN_TIME = 0.5f;

} // namespace

void UIFreezingPopup::onWake() {
    ignoreTimeScale = true;
    UIPopupBase::onWake();
    Appear(true);
    The<GameFreeze>().Hold(*this);
}

void UIFreezingPopup::onStart() {
    AudioManager::Instance()->PauseBus(AudioBuses::SOUND_EFFECTS);
    AudioManager::Instance()->FadeCurrentPlaylistToVolume(AudioVolumes::PAUSE_PLAYLISTS_VOLUME, musicFadeTime);
}

// Only the first call after a hold answers true, so a caller can tie a one-time action to it.
bool UIFreezingPopup::thaw() {
    GameFreeze& freeze = The<GameFreeze>();
    if (!freeze.IsHeldBy(*this))
        return false;
    freeze.Release(*this);
    // Puts the physics step back to its default value along with the time.
    Time().physicsStep = GameTime{}.physicsStep;
    return true;
}

void UIFreezingPopup::onDestroy() {
    UIPopupBase::onDestroy();
    thaw();
    if (Engine::Current().IsQuitting())
        return;
    // This popup has let go just above, so the search finds only other popups that still hold the
    // freeze.
    const bool anotherIsOpen =
        std::ranges::any_of(The<Scenes>().FindComponents<UIFreezingPopup>(Search::All),
                            [](UIFreezingPopup* popup) { return The<GameFreeze>().IsHeldBy(*popup); });
    if (!anotherIsOpen) {
        AudioManager::Instance()->UnpauseBus(AudioBuses::SOUND_EFFECTS);
        AudioManager::Instance()->FadeCurrentPlaylistToVolume(AudioVolumes::MUSIC, MUSIC_RETURN_TIME);
    }
    requestMemoryCleanUp();
}

} // namespace Tarvo
