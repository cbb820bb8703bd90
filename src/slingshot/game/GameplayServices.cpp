/*
 * Collects the services from the game's actors into one struct, so that gameplay code looks them
 * up once and then calls them through its handles. The dispatcher is the exception, as it comes
 * from the game itself. Score and RequestCameraEvent use the collected handles without checking
 * them, so the actors behind them have to exist when Of runs.
 */
#include "slingshot/game/GameplayServices.h"

#include "core/game/CoreGame.h"
#include "flow/api/ISceneFlowProvider.h"
#include "presentation/api/CameraEvent.h"
#include "presentation/api/IInputManager.h"
#include "services/api/IAchievementsProvider.h"
#include "services/api/IAnalyticsProvider.h"
#include "services/api/IBackupProvider.h"
#include "services/api/IContinueProvider.h"
#include "services/api/ICountdownProvider.h"
#include "services/api/IDailyCountdownProvider.h"
#include "services/api/IPlayerStatsProvider.h"
#include "services/api/IScoreProvider.h"
#include "services/api/IWagerlyProvider.h"
#include "services/api/IWalletProvider.h"

namespace Tarvo {

GameplayServices GameplayServices::Of(CoreGame& game) {
    // Designated initializers must follow the order in which the struct declares its fields.
    return {
        .input = game.GetGameActor<IInputProvider>(),
        .score = game.GetGameActor<IScoreManager>(),
        .continues = game.GetGameActor<IContinueManager>(),
        .playerStats = game.GetGameActor<IPlayerStatsProvider>(),
        .backup = game.GetGameActor<IBackupProvider>(),
        .achievements = game.GetGameActor<IAchievementsProvider>(),
        .gameMode = game.GetGameActor<IGameModeProvider>(),
        .analytics = game.GetGameActor<IAnalyticsProvider>(),
        .commands = game.CoreGameCommandDispatcher(),
        .sceneFlow = game.GetGameActor<ISceneFlowProvider>(),
        .countdowns = game.GetGameActor<ICountdownProvider>(),
        .date = game.GetGameActor<IDateProvider>(),
        .dailyCountdown = game.GetGameActor<IDailyCountdownProvider>(),
        .wallet = game.GetGameActor<IWalletProvider>(),
        .wagerly = game.GetGameActor<IWagerlyProvider>(),
    };
}

// The mode is asked for on each call, so the score follows a change of mode.
int GameplayServices::Score() const {
    return score->GetLastScoreForCurrentSession(Mode());
}

void GameplayServices::RequestCameraEvent(GameCameraEventType type, float ratio) const {
    CameraEvent event;
    // The caller's type and ratio go out unchanged; nothing here limits the ratio.
    event.CameraEventType = type;
    event.Ratio = ratio;
    commands->DispatchEvent(CameraEvent::EVT_CTR_HANDLE_CAMERA_EVENT, event);
}

} // namespace Tarvo
