#include "flow/intro/CmdGoToIntro.h"

#include "core/game/CoreGame.h"
#include "flow/api/ISceneFlowManager.h"

namespace Tarvo {

CmdGoToIntro::CmdGoToIntro(Handle<ISceneFlowManager> sceneFlowManager, Handle<IRoutiner> routiner)
    : RoutineCommand(routiner), sceneFlowManager(sceneFlowManager) {}

void CmdGoToIntro::HandleEvent(std::string_view, IEventData*) {
    if (unstackRoutine())
        sceneFlowManager->CancelFlow();
    if (sceneFlowManager->CurrentStep() != SceneFlowStep::INTRO)
        stackRoutine(goToIntroRoutine());
}

Routine CmdGoToIntro::goToIntroRoutine() {
    // No scene registers its camera before start-up has ended, and a change under way may be leading there already.
    do
        co_await NextFrame{};
    while (!CoreGame::IS_STARTED() || sceneFlowManager->IsTransitingToNextStep());
    if (sceneFlowManager->CurrentStep() != SceneFlowStep::INTRO)
        sceneFlowManager->GoToStep(SceneFlowStep::INTRO);
}

} // namespace Tarvo
