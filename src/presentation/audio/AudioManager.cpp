/*
 * Turns sound requests made by name into calls on the one SoundMixer, which holds the groups,
 * buses and playlist controllers. Pauses, mutes, solos and volumes pass straight through. A later
 * fade, pause or stop goes through after(), which waits in real time and then calls the overload
 * without a delay. Playing an effect instead hands its delay to the mixer. The manager's own
 * playback state is currentController: StartPlaylist sets it, FadeCurrentPlaylistToVolume reads it
 * and FadeOutPlaylist clears it when it stops that controller.
 */
#include "presentation/audio/AudioManager.h"

#include "engine/audio/SoundMixer.h"
#include "engine/render/Camera.h"
#include "presentation/LazySingleton.h"

namespace Tarvo {

namespace {

SoundMixer& mixer() {
    return The<SoundMixer>();
}

// The action is taken by value so that it lives in the coroutine's frame during the wait; a
// reference could outlast what the caller passed.
Routine runAfter(float delay, std::function<void()> action) {
    co_await RealSeconds{delay};
    action();
}

// The list is taken by value because the loop refers to its strings across many frames. A group
// for which nothing plays gives a false sound, so the loop moves on to the next group without
// waiting a frame.
Routine playInTurn(std::vector<std::string> groups) {
    for (const std::string& group : groups) {
        const PlayingSound sound = mixer().Play(group);
        while (sound)
            co_await NextFrame{};
    }
}

/// From -1 at the view's left edge to 1 at its right; 0 for what the player cannot face.
float panOf(const Vec3& position) {
    // Without a main camera the zero vector stands in, and its z of 0 fails the test below, so the
    // sound is centred.
    const Handle<Camera> camera = Camera::Main();
    const Vec3 seen = camera ? camera->WorldToViewport(position) : Vec3(0);
    // The viewport's x runs from 0 to 1 across the screen, so 0.75 gives a pan of 0.5. A source
    // off to the right at 1.3 gives 1.6, which is clamped to 1.
    return seen.z > 0 ? Clamp(seen.x * 2 - 1, -1, 1) : 0;
}

} // namespace

Handle<AudioManager> AudioManager::Instance() {
    return &The<LazySingleton<AudioManager>>().Get();
}

void AudioManager::onWake() {
    Owner().KeepAcrossLoads();
}

void AudioManager::Dispose() {
    The<LazySingleton<AudioManager>>().Forget();
    ComponentDispatcher::Dispose();
}

// With `align` the manager moves to the parent's origin; otherwise its position is whatever the
// change of parent leaves.
void AudioManager::SetParent(SceneObject* parent, bool align) {
    Owner().SetParent(parent);
    if (align)
        Owner().SetLocalPosition(Vec3(0));
}

// For a delay of zero or less the action has already run when this returns. For a longer one it
// runs from a routine of this component, so an action must own what it captures: callers copy each
// string_view into a std::string first.
void AudioManager::after(float delay, std::function<void()> action) {
    if (delay > 0)
        StartRoutine(runAfter(delay, std::move(action)));
    else
        action();
}

// The callback is added to the sound that comes back, because PlayAndGetSound ignores the one in
// its own parameter list.
void AudioManager::PlaySound(std::string_view group, float delay, Callback<> finished, float volume,
                             std::optional<float> pitch, std::string_view variation) {
    PlayAndGetSound(group, delay, {}, volume, pitch, variation).AddFinished(std::move(finished));
}

// The delay is given to the mixer and not to after(), so the caller has the sound in hand at once
// and can add callbacks or fade it.
PlayingSound AudioManager::PlayAndGetSound(std::string_view group, float delay, const Callback<>&, float volume,
                                           std::optional<float> pitch, std::string_view variation) {
    return mixer().Play(group, {.volume = volume, .pitch = pitch, .delay = delay, .variation = std::string(variation)});
}

void AudioManager::PlaySound3DAtTransformAndForget(std::string_view group, const SceneObject& source, float delay,
                                                   const Callback<>&, float volume, std::optional<float> pitch,
                                                   std::string_view variation) {
    // The pan is worked out once, from where the source is at this call. It does not follow a
    // source that moves later, even during the delay.
    mixer().Play(group, {volume, pitch, delay, std::string(variation), panOf(source.Position())});
}

void AudioManager::ChainSounds(std::vector<std::string> groups) {
    StartRoutine(playInTurn(std::move(groups)));
}

void AudioManager::StopAll(std::string_view group) {
    mixer().StopGroup(group);
}

void AudioManager::FadeOutAll(std::string_view group, float fadeTime) {
    mixer().FadeOutGroup(group, std::max(fadeTime, 0.0f));
}

// The lambda calls the overload with two arguments, so the delay is not applied a second time.
void AudioManager::FadeOutAll(std::string_view group, float fadeTime, float delay) {
    after(delay, [this, name = std::string(group), fadeTime] { FadeOutAll(name, fadeTime); });
}

// Whether the sound is live is checked at the call, not after the delay. The lambda keeps its own
// copy of the handle, as the caller's may be gone by then.
void AudioManager::FadeOutVariation(const PlayingSound& variation, float time, float delay) {
    // It is stopped once it is silent, or a looping sound would hold its voice for good.
    if (variation)
        after(delay, [variation, time] { variation.FadeOut(time); });
}

void AudioManager::PauseGroup(std::string_view group) {
    mixer().SetGroupPaused(group, true);
}

void AudioManager::PauseGroup(std::string_view group, float delay) {
    after(delay, [this, name = std::string(group)] { PauseGroup(name); });
}

void AudioManager::PauseBus(std::string_view bus) {
    mixer().SetBusPaused(bus, true);
}

void AudioManager::UnpauseBus(std::string_view bus) {
    mixer().SetBusPaused(bus, false);
}

// Muting sets a flag apart from the group's volume, so unmuting needs no remembered level.
void AudioManager::MuteGroup(std::string_view group) {
    mixer().Group(group).isMuted = true;
}

void AudioManager::UnmuteGroup(std::string_view group) {
    mixer().Group(group).isMuted = false;
}

// This sets one flag on the bus and leaves the groups' own mute flags as they are. A group muted
// by MuteGroup therefore still has its flag set after UnmuteAllGroups.
void AudioManager::MuteAllGroups(std::string_view bus) {
    mixer().Bus(bus).isMuted = true;
}

void AudioManager::UnmuteAllGroups(std::string_view bus) {
    mixer().Bus(bus).isMuted = false;
}

void AudioManager::SoloGroup(std::string_view group) {
    mixer().Group(group).isSoloed = true;
}

void AudioManager::UnsoloGroup(std::string_view group) {
    mixer().Group(group).isSoloed = false;
}

float AudioManager::MasterVolume() const {
    return mixer().master.Volume();
}

void AudioManager::SetMasterVolume(float volume) {
    mixer().master.SetVolume(volume);
}

float AudioManager::GetGroupVolume(std::string_view group) const {
    return mixer().Group(group).Volume();
}

void AudioManager::SetGroupVolume(std::string_view group, float volume) {
    mixer().Group(group).SetVolume(volume);
}

// The argument names a group, whose bus is then looked up, whereas SetBusVolume takes the name of
// the bus itself.
float AudioManager::GetBusVolume(std::string_view group) const {
    const SoundGroup* found = mixer().FindGroup(group);
    return found ? mixer().Bus(found->BusName()).Volume() : 0;
}

void AudioManager::SetBusVolume(std::string_view bus, float volume) {
    mixer().Bus(bus).SetVolume(volume);
}

// Without `setAsCurrent` the earlier current controller stays current, even though another one has
// been started.
void AudioManager::StartPlaylist(std::string_view controller, std::string_view playlist, bool setAsCurrent) {
    mixer().StartPlaylist(controller, playlist);
    if (setAsCurrent)
        currentController = controller;
}

void AudioManager::StopPlaylist(std::string_view controller) {
    mixer().StopPlaylist(controller);
}

// No name is passed, so the mixer decides which playlist is meant; currentController is neither
// read nor cleared.
void AudioManager::StopCurrentPlaylist() {
    mixer().StopPlaylist();
}

void AudioManager::StopAllPlaylists() {
    mixer().StopAllPlaylists();
}

void AudioManager::MuteAllPlaylists() {
    mixer().music.isMuted = true;
}

void AudioManager::UnmuteAllPlaylists() {
    mixer().music.isMuted = false;
}

void AudioManager::FadeAllPlaylistsToVolume(float volume, float fadeTime) {
    mixer().FadeAllPlaylists(volume, std::max(fadeTime, 0.0f));
}

void AudioManager::FadePlaylistToVolume(std::string_view controller, float volume, float fadeTime) {
    mixer().Controller(controller).FadeTo(volume, std::max(fadeTime, 0.0f));
}

void AudioManager::FadePlaylistToVolume(std::string_view controller, float volume, float fadeTime, float delay) {
    after(delay,
          [this, name = std::string(controller), volume, fadeTime] { FadePlaylistToVolume(name, volume, fadeTime); });
}

void AudioManager::FadeCurrentPlaylistToVolume(float volume, float fadeTime) {
    if (!currentController.empty())
        FadePlaylistToVolume(currentController, volume, fadeTime);
}

// With `stop`, two timers start together. For a delay of 2 and a fade of 3, the fade begins after
// 2 seconds and the controller is stopped after 5.
void AudioManager::FadeOutPlaylist(std::string_view controller, float fadeTime, float delay, bool stop) {
    FadePlaylistToVolume(controller, 0, fadeTime, delay);
    if (!stop)
        return;
    // Each part is raised to zero on its own, as the fade treats them. A delay of -1 with a fade
    // of 3 must stop after 3 seconds, not 2.
    const float silentAfter = std::max(delay, 0.0f) + std::max(fadeTime, 0.0f);
    after(silentAfter, [this, name = std::string(controller)] { StopPlaylist(name); });
    // The name is cleared now and not at the stop, so that FadeCurrentPlaylistToVolume cannot
    // raise a playlist that is on its way out. It comes last because `controller` may be a view of
    // currentController itself.
    if (controller == currentController)
        currentController.clear();
}

} // namespace Tarvo
