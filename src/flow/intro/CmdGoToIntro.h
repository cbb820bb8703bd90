#pragma once

#include "flow/machine/RoutineCommand.h"

namespace Tarvo {

class ISceneFlowManager;

/// Goes to the intro step. A new player's request comes before start-up has ended, and waits for it.
class CmdGoToIntro final : public RoutineCommand {
public:
    CmdGoToIntro(Handle<ISceneFlowManager> sceneFlowManager, Handle<IRoutiner> routiner);
    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Routine goToIntroRoutine();

    Handle<ISceneFlowManager> sceneFlowManager;
};

} // namespace Tarvo
