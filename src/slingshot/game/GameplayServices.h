/*
 * Bundles handles to the game's services with a few short requests that combine them. Of fills the
 * bundle, and the other methods then work through its handles, with the mode read afresh from its
 * provider each time.
 */
#pragma once

#include "presentation/api/GameCameraType.h"
#include "services/api/IGameModeProvider.h"

namespace Tarvo {

// Names are enough for the handles. The game mode provider is included in full because Mode calls
// it inline.
class CoreGame;
class IAchievementsProvider;
class IAnalyticsProvider;
class IBackupProvider;
class IContinueManager;
class ICountdownProvider;
class IDailyCountdownProvider;
class IDateProvider;
class IInputProvider;
class IPlayerStatsProvider;
class ISceneFlowProvider;
class IScoreManager;
class IWagerlyProvider;
class IWalletProvider;

/// The services that the slingshot game uses, with its everyday requests of them.
struct GameplayServices {
    static GameplayServices Of(CoreGame& game);

    TarvoGameMode Mode() const { return gameMode->CurrentGameMode(); }
    bool IsCounterAttack() const { return Mode() == TarvoGameMode::SPECIAL_0; }
    /// The current mode's running score.
    int Score() const;
    // The ratio matters to shakes of varying strength; other requests can leave it at 0.
    void RequestCameraEvent(GameCameraEventType type, float ratio = 0) const;

    // Keep this order in step with the initializers in Of.
    Handle<IInputProvider> input;
    Handle<IScoreManager> score;
    Handle<IContinueManager> continues;
    Handle<IPlayerStatsProvider> playerStats;
    Handle<IBackupProvider> backup;
    Handle<IAchievementsProvider> achievements;
    Handle<IGameModeProvider> gameMode;
    Handle<IAnalyticsProvider> analytics;
    Handle<IEventDispatcher> commands;
    Handle<ISceneFlowProvider> sceneFlow;
    Handle<ICountdownProvider> countdowns;
    Handle<IDateProvider> date;
    Handle<IDailyCountdownProvider> dailyCountdown;
    Handle<IWalletProvider> wallet;
    Handle<IWagerlyProvider> wagerly;
};

} // namespace Tarvo
