/*
 * Fills one registry with the component classes of the engine's modules and then of the game's
 * own, through one registration function for each module. It keeps no state: the caller's registry
 * is handed on by reference from call to call.
 */
#include "app/AppComponents.h"

#include "content/ContentComponents.h"
#include "core/CoreComponents.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/canvas/CanvasComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "flow/FlowComponents.h"
#include "presentation/PresentationComponents.h"
#include "roads/RoadsComponents.h"
#include "runner/RunnerComponents.h"
#include "services/ServicesComponents.h"
#include "slingshot/SlingshotComponents.h"
#include "tables/TablesComponents.h"
#include "targets/TargetsComponents.h"
#include "ui/UIComponents.h"

namespace Tarvo {

// Game's constructor calls this before it loads the start scene. A new module needs both its
// header above and a call here, or this function leaves its classes out.
void RegisterAllComponents(Registry& registry) {
    RegisterAnimationComponents(registry);
    RegisterAudioComponents(registry);
    RegisterCanvasComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterRenderComponents(registry);
    RegisterCoreComponents(registry);
    RegisterPresentationComponents(registry);
    RegisterServicesComponents(registry);
    RegisterUIComponents(registry);
    RegisterFlowComponents(registry);
    RegisterContentComponents(registry);
    RegisterSlingshotComponents(registry);
    RegisterTargetsComponents(registry);
    RegisterRoadsComponents(registry);
    RegisterRunnerComponents(registry);
    RegisterTablesComponents(registry);
}

} // namespace Tarvo
