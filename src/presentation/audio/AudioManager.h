#pragma once

#include "core/events/ComponentDispatcher.h"
#include "engine/audio/PlayingSound.h"
#include "presentation/api/AudioNames.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvo {

/// The game's one entry to sound, by the names of AudioNames.h. It is made on first use and survives scene loads.
/// Times and delays are real seconds, so they run on under a pause. Volumes are clamped to 0..1.
class AudioManager final : public ComponentDispatcher {
public:
    static Handle<AudioManager> Instance();

    void Dispose() override;
    void SetParent(SceneObject* parent, bool align);

    // Effects

    /// `finished` is called when the sound has played to its end.
    void PlaySound(std::string_view group, float delay = 0, Callback<> finished = {}, float volume = 1,
                   std::optional<float> pitch = {}, std::string_view variation = {});
    /// The answer is false when nothing plays. `finished` is not used: add it to the answer.
    PlayingSound PlayAndGetSound(std::string_view group, float delay = 0, const Callback<>& finished = {},
                                 float volume = 1, std::optional<float> pitch = {}, std::string_view variation = {});
    /// Heard from the side of the screen that `source` is on. `finished` is not used.
    void PlaySound3DAtTransformAndForget(std::string_view group, const SceneObject& source, float delay = 0,
                                         const Callback<>& finished = {}, float volume = 1,
                                         std::optional<float> pitch = {}, std::string_view variation = {});
    /// Plays the groups one after another.
    void ChainSounds(std::vector<std::string> groups);

    void StopAll(std::string_view group);
    void FadeOutAll(std::string_view group, float fadeTime);
    void FadeOutAll(std::string_view group, float fadeTime, float delay);
    void FadeOutVariation(const PlayingSound& variation, float time, float delay = 0);

    void PauseGroup(std::string_view group);
    void PauseGroup(std::string_view group, float delay);
    void PauseBus(std::string_view bus);
    void UnpauseBus(std::string_view bus);
    void MuteGroup(std::string_view group);
    void UnmuteGroup(std::string_view group);
    void MuteAllGroups(std::string_view bus);
    void UnmuteAllGroups(std::string_view bus);
    void SoloGroup(std::string_view group);
    void UnsoloGroup(std::string_view group);

    float MasterVolume() const;
    void SetMasterVolume(float volume);
    float GetGroupVolume(std::string_view group) const;
    void SetGroupVolume(std::string_view group, float volume);
    /// Of the bus that the group is on; 0 when there is no such group.
    float GetBusVolume(std::string_view group) const;
    void SetBusVolume(std::string_view bus, float volume);

    // Music

    /// Empty when there is none.
    const std::string& CurrentController() const { return currentController; }
    void StartPlaylist(std::string_view controller, std::string_view playlist, bool setAsCurrent);
    void StopPlaylist(std::string_view controller);
    void StopCurrentPlaylist();
    void StopAllPlaylists();
    void MuteAllPlaylists();
    void UnmuteAllPlaylists();
    void FadeAllPlaylistsToVolume(float volume, float fadeTime);
    void FadePlaylistToVolume(std::string_view controller, float volume, float fadeTime);
    void FadePlaylistToVolume(std::string_view controller, float volume, float fadeTime, float delay);
    void FadeCurrentPlaylistToVolume(float volume, float fadeTime);
    void FadeOutPlaylist(std::string_view controller, float fadeTime, float delay, bool stop);

    // The player's choices. These only record them: the mute requests of AudioEvent apply and store them.

    bool IsSoundFXMute() const { return isSoundFXMute; }
    void SetSoundFXMute(bool mute) { isSoundFXMute = mute; }
    bool IsMusicMute() const { return isMusicMute; }
    void SetMusicMute(bool mute) { isMusicMute = mute; }

private:
    void onWake() override;
    /// At once for no delay.
    void after(float delay, std::function<void()> action);

    std::string currentController;
    bool isSoundFXMute = false;
    bool isMusicMute = false;
};

} // namespace Tarvo
