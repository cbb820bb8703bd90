#pragma once

#include "core/commands/GameCommand.h"

namespace Tarvo {

class IGameModeProvider;
class ISceneFlowProvider;
class IScoreManager;

/// An asset command that depends on the current step and game mode.
class StepCommand : public GameCommand {
public:
    void Init() override;
    void Dispose() override;

protected:
    bool isCounterAttack() const;

    Handle<ISceneFlowProvider> sceneFlowProvider;

private:
    Handle<IGameModeProvider> gameModeProvider;
};

/// Sets the music for the step that comes, and makes the intro or the game-over screen leave.
class GCmdWillGoToSceneFlowStep final : public StepCommand {
public:
    void HandleEvent(std::string_view type, IEventData* data) override;
};

/// Sets the music and the farm's sounds for the step that has been reached.
class GCmdDidGoToSceneFlowStep final : public StepCommand {
public:
    void HandleEvent(std::string_view type, IEventData* data) override;
};

/// Resets the counter-attack's high score when its day ends, except during a game.
class GCmdOnCounterattackEnded final : public StepCommand {
public:
    void Init() override;
    void Dispose() override;
    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<IScoreManager> scoreManager;
};

} // namespace Tarvo
