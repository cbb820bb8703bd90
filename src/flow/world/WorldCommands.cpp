#include "flow/world/WorldCommands.h"

#include "core/actors/IGameActor.h"
#include "core/config/CoreGameConfig.h"
#include "engine/scene/Engine.h"
#include "flow/api/ISceneFlowManager.h"
#include "flow/api/SceneFlowSetting.h"
#include "presentation/api/ICameraManager.h"
#include "presentation/camera/CameraRootComponent.h"
#include "roads/api/GraphicsEvent.h"
#include "services/api/CountdownEvent.h"
#include "services/api/IAchievementsProvider.h"
#include "services/api/IWagerlyProvider.h"

namespace Tarvo {
namespace {

constexpr std::string_view EVT_CTR_ENABLE_PLACING_CONTENT_ON_SEGMENT = "EVT_CTR_ENABLE_PLACING_CONTENT_ON_SEGMENT";

} // namespace

Routine CmdRestartWorld::restartRunRoutine() {
    coreGameCommandDispatcher->DispatchEvent(EVT_CTR_ENABLE_PLACING_CONTENT_ON_SEGMENT);
    co_await NextFrame{};
    coreGameCommandDispatcher->DispatchEvent(GraphicsEvent::EVT_CTR_INIT_COMBINED_MESHES);
}

void CmdEnterPause::HandleEvent(std::string_view type, IEventData* data) {
    // A pause on the way out would freeze the step that comes next.
    const bool isPlaying = flow->CurrentStep() == SceneFlowStep::WORLD && !flow->IsTransitingToNextStep();
    if (!isPlaying || wagerly->IsInBetMode() || Time().scale == 0)
        return;
    achievements->PostDirtyAchievementsToGameServices();
    coreGameCommandDispatcher->DispatchEvent(CountdownEvent::EVT_CTR_PAUSE_GAMEPLAY_TICKS);
    redispatchToGame(type, data);
}

Routine CmdCleanWorld::resetManagersRoutine() {
    WaitTable resets;
    for (IGameActor* service : {combinedMeshes, fog, input, difficulty})
        CoreHelpers::AddEvents(service, resets, {CoreGameEvent::EVT_DID_RESET_ACTOR});
    flow->StartCleanupProcess(std::move(resets));
    combinedMeshes->Reset();
    input->Reset();
    co_await NextFrame{};

    difficulty->Reset();
    fog->Reset();
    co_await NextFrame{};

    if (const SceneFlowSetting* world = CoreGameConfig::Instance()->GetStepLoadingSettings(SceneFlowStep::WORLD))
        if (const Handle<CameraRootComponent> camera = cameras->GetCamera(world->cameraType))
            camera->Reset();
}

} // namespace Tarvo
