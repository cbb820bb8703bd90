#pragma once

#include "core/commands/CoreGameCommand.h"

namespace Tarvo {

class IAchievementsManager;
class IAuthenticationProvider;
class ICameraManager;
class ISceneFlowProvider;
class ITarvoSceneManager;
class IWagerlyManager;
class IWalletManager;

/// Tells the configured commands that a change has begun.
class CmdWillGoToSceneFlowStep final : public CoreGameCommand {
public:
    void HandleEvent(std::string_view type, IEventData* data) override { redispatchToGame(type, data); }
};

/// On arrival at a menu, brings the account and the wallet up to date. Tells the configured commands of every arrival.
class CmdDidGoToSceneFlowStep final : public CoreGameCommand {
public:
    CmdDidGoToSceneFlowStep(Handle<ISceneFlowProvider> flow, Handle<IAuthenticationProvider> authentication,
                            Handle<IAchievementsManager> achievements, Handle<IWalletManager> wallet,
                            Handle<IWagerlyManager> wagerly)
        : flow(flow), authentication(authentication), achievements(achievements), wallet(wallet), wagerly(wagerly) {}

    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<ISceneFlowProvider> flow;
    Handle<IAuthenticationProvider> authentication;
    Handle<IAchievementsManager> achievements;
    Handle<IWalletManager> wallet;
    Handle<IWagerlyManager> wagerly;
};

/// A cancelled change needs no further work.
class CmdDidCancelFlowStep final : public CoreGameCommand {
public:
    void HandleEvent(std::string_view, IEventData*) override {}
};

/// Nor does the start of a clean-up.
class CmdCleanSceneFlowStepWillBegin final : public CoreGameCommand {
public:
    void HandleEvent(std::string_view, IEventData*) override {}
};

/// Feeds the step machine's progress to the loading screen.
class CmdManageSceneFlowProgress final : public CoreGameCommand {
public:
    void HandleEvent(std::string_view type, IEventData* data) override;
};

/// Starts the game at the step that a development scene forces. The game binds it to nothing.
class CmdStartEditorSceneFlow final : public CoreGameCommand {
public:
    CmdStartEditorSceneFlow(Handle<ISceneFlowProvider> flow, Handle<ICameraManager> cameras)
        : flow(flow), cameras(cameras) {}

    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    void onDidGoToGameOver();

    Handle<ISceneFlowProvider> flow;
    Handle<ICameraManager> cameras;
};

/// Loads the scene that a SceneEvent names.
class CmdLoadScene final : public CoreGameCommand {
public:
    explicit CmdLoadScene(Handle<ITarvoSceneManager> scenes) : scenes(scenes) {}

    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<ITarvoSceneManager> scenes;
};

/// Unloads the scene that a SceneEvent names.
class CmdUnloadScene final : public CoreGameCommand {
public:
    explicit CmdUnloadScene(Handle<ITarvoSceneManager> scenes) : scenes(scenes) {}

    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<ITarvoSceneManager> scenes;
};

} // namespace Tarvo
