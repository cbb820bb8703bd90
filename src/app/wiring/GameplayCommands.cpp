#include "app/wiring/Wiring.h"
#include "flow/api/GameOverEvent.h"
#include "flow/api/HubEvent.h"
#include "flow/api/ISceneFlowManager.h"
#include "flow/api/ISceneFlowProvider.h"
#include "flow/api/ITarvoSceneManager.h"
#include "flow/api/ITextureProvider.h"
#include "flow/api/PreloadEvent.h"
#include "flow/api/WorldEvent.h"
#include "flow/gameover/GameOverCommands.h"
#include "flow/hub/HubCommands.h"
#include "flow/loading/LoadingCommands.h"
#include "flow/world/CmdGoToWorld.h"
#include "flow/world/WorldCommands.h"
#include "presentation/api/ICameraManager.h"
#include "presentation/input/InputManager.h"
#include "presentation/world/GlobalEffectsManager.h"
#include "roads/api/GraphicsEvent.h"
#include "roads/combined/CombinedMeshManager.h"
#include "roads/mesh/SegmentMeshManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/api/IBackupProvider.h"
#include "services/api/IGameModeProvider.h"
#include "services/api/IPlayerStatsProvider.h"
#include "services/api/IScoreProvider.h"
#include "services/api/IWagerlyProvider.h"
#include "services/difficulty/DifficultyManager.h"

namespace Tarvo {

void BindGameplayCommands(CommandTable& table) {
    // Analytics
    table.Bind<CmdSendAnalyticsEvent, IAnalyticsManager, ISceneFlowProvider>(
        {AnalyticsEvent::EVT_CTR_SEND_ANALYTICS_EVENT});

    // Level assets
    table.Bind<CmdLoadLevelAssets>({PreloadEvent::EVT_CTR_LOAD_LEVEL_ASSETS});

    // Hub
    table.Bind<CmdGoToHub, ISceneFlowManager, IRoutiner, IScoreManager>({HubEvent::EVT_CTR_GO_TO_HUB});

    // World
    table.Bind<CmdCleanWorld, ISceneFlowManager, IRoutiner, ICameraProvider, CombinedMeshManager, GlobalEffectsManager,
               InputManager, DifficultyManager>({GameOverEvent::EVT_CTR_CLEAN_WORLD});
    table.Bind<CmdGoToWorld, ISceneFlowManager, IRoutiner, ITarvoSceneProvider, ICombinedMeshManager, IInputManager,
               ITextureProvider, IGameModeProvider, IScoreManager, GlobalEffectsManager>(
        {WorldEvent::EVT_CTR_GO_TO_WORLD});
    table.Bind<CmdRestartWorld, IRoutiner>({WorldEvent::EVT_CTR_RESTART_WORLD});

    // Game over
    table.Bind<CmdStartEndChallenge>({GameOverEvent::EVT_CTR_START_END_CHALLENGE});
    table.Bind<CmdStartGameOver, ISceneFlowProvider, IScoreManager, IGameModeProvider, IPlayerStatsProvider,
               IBackupManager, IWagerlyProvider, IAnalyticsProvider>({GameOverEvent::EVT_CTR_START_GAME_OVER});

    // Combined meshes
    table.Bind<CmdInitCombinedMeshes, ICombinedMeshManager, SegmentMeshManager>(
        {GraphicsEvent::EVT_CTR_INIT_COMBINED_MESHES});
}

} // namespace Tarvo
