/*
 * Brings in the sound scene on request and keeps the player's two mute choices in step between
 * AudioManager, the stored preferences and the mixer. An init request loads the scene, and its
 * arrival restores the stored choices. A mute request records one choice and stores it. Both paths
 * end in applyMute, which reads the flags from AudioManager, so these must be set first.
 */
#include "presentation/audio/CmdManageAudio.h"

#include "flow/api/ITarvoSceneManager.h"
#include "flow/api/SceneEvent.h"
#include "presentation/api/AudioEvent.h"
#include "presentation/audio/AudioManager.h"
#include "services/api/IBackupProvider.h"
#include "services/api/UserBackupTags.h"

namespace Tarvo {

namespace {

constexpr std::string_view AUDIO_SCENE = "audio";

// Each flag is applied in both directions, so this can be repeated at will and also undoes an
// earlier mute. The one effects choice covers two buses, sound effects and UI.
void applyMute(AudioManager& audio) {
    if (audio.IsMusicMute())
        audio.MuteAllPlaylists();
    else
        audio.UnmuteAllPlaylists();

    for (const std::string_view bus : {AudioBuses::SOUND_EFFECTS, AudioBuses::UI}) {
        if (audio.IsSoundFXMute())
            audio.MuteAllGroups(bus);
        else
            audio.UnmuteAllGroups(bus);
    }
}

} // namespace

CmdManageAudio::CmdManageAudio(Handle<ITarvoSceneManager> sceneManager, Handle<IBackupProvider> backupManager)
    : sceneManager(std::move(sceneManager)), backupManager(std::move(backupManager)) {}

void CmdManageAudio::HandleEvent(std::string_view type, IEventData* data) {
    if (type == AudioEvent::EVT_CTR_INIT_AUDIO)
        return loadAudio();

    const auto* event = As<AudioEvent>(data);
    const bool isMusic = type == AudioEvent::EVT_CTR_MUTE_MUSIC;
    // Past this test a type that is not music must be the sound effects request, which is why the
    // code below tests only isMusic.
    if (!event || (!isMusic && type != AudioEvent::EVT_CTR_MUTE_SOUND_FX))
        return;

    AudioManager& audio = *AudioManager::Instance();
    if (isMusic)
        audio.SetMusicMute(event->Mute);
    else
        audio.SetSoundFXMute(event->Mute);
    // Without a backup provider the choice still takes effect, but it is not stored.
    if (backupManager)
        backupManager->SaveToPrefs(event->Mute,
                                   isMusic ? PlayerPrefKeys::IS_MUSIC_MUTE : PlayerPrefKeys::IS_SOUND_FX_MUTE);
    applyMute(audio);
}

void CmdManageAudio::loadAudio() {
    if (didLoadAudio || !sceneManager)
        return;
    // The listener is added before the load starts, so that even a load that finishes at once is
    // heard.
    sceneManager->AddEventListener(SceneEvent::EVT_DID_LOAD_ADDITIONAL_SCENE, this, &CmdManageAudio::onSceneLoaded);
    sceneManager->LoadSceneAdditive(AUDIO_SCENE, false);
}

void CmdManageAudio::onSceneLoaded(IEventData* data) {
    const auto* event = As<SceneEvent>(data);
    // Other additional scenes raise the same event. They are passed over and the listener stays
    // until the audio scene arrives.
    if (!event || event->Id != AUDIO_SCENE)
        return;
    didLoadAudio = true;
    AudioManager& audio = *AudioManager::Instance();
    if (backupManager) {
        // A choice that was never stored reads as false, so sound starts unmuted.
        audio.SetMusicMute(backupManager->LoadBoolFromPrefs(PlayerPrefKeys::IS_MUSIC_MUTE, false));
        audio.SetSoundFXMute(backupManager->LoadBoolFromPrefs(PlayerPrefKeys::IS_SOUND_FX_MUTE, false));
    }
    applyMute(audio);
    stopListening();
}

void CmdManageAudio::stopListening() {
    if (sceneManager)
        sceneManager->RemoveEventListener(SceneEvent::EVT_DID_LOAD_ADDITIONAL_SCENE, this,
                                          &CmdManageAudio::onSceneLoaded);
}

void CmdManageAudio::Dispose() {
    CoreGameCommand::Dispose();
    // This needs sceneManager, so it must come before the handles are cleared. It covers the case
    // where the audio scene never arrived.
    stopListening();
    sceneManager = nullptr;
    backupManager = nullptr;
}

} // namespace Tarvo
