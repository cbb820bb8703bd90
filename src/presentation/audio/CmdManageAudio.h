#pragma once

#include "core/commands/CoreGameCommand.h"

namespace Tarvo {

class IBackupProvider;
class ITarvoSceneManager;

/// Loads the sound scene, and applies and stores the player's mute choices.
class CmdManageAudio final : public CoreGameCommand {
public:
    CmdManageAudio(Handle<ITarvoSceneManager> sceneManager, Handle<IBackupProvider> backupManager);

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    void loadAudio();
    void onSceneLoaded(IEventData* data);
    void stopListening();

    Handle<ITarvoSceneManager> sceneManager;
    Handle<IBackupProvider> backupManager;
    bool didLoadAudio = false;
};

} // namespace Tarvo
