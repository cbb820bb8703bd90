/*
 * Builds a game with the real service managers and a simulated platform, and gives the tests short
 * ways to drive it. The constructor installs the platform, replaces the configuration, chooses the
 * actors, lets the test adjust the result and only then boots. Afterwards RunUntil moves the game
 * on frame by frame; Settle builds on it, and LogIn on Settle.
 */
#include "services/ServicesGame.h"

#include "app/AppComponents.h"
#include "app/wiring/Wiring.h"
#include "services/achievements/AchievementsManager.h"
#include "services/ads/VideoAdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/backend/BackendCallsManager.h"
#include "services/countdowns/CountdownManager.h"
#include "services/countdowns/DailyCountdownManager.h"
#include "services/date/DateManager.h"
#include "services/difficulty/DifficultyManager.h"
#include "services/levels/LevelManager.h"
#include "services/login/AuthenticationManager.h"
#include "services/modes/GameModeManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/partner/WagerlyManager.h"
#include "services/saves/LocalBackupManager.h"
#include "services/score/ScoreManager.h"
#include "services/stats/PlayerStatsManager.h"
#include "services/wallet/WalletManager.h"

namespace Tarvo {

namespace {

// The fold over the comma operator registers the actors from left to right, in the order of the
// list.
template <class... Actors>
void registerAll(CoreGame& game) {
    (game.RegisterActor<Actors>(), ...);
}

} // namespace

ServicesGame::ServicesGame(const std::filesystem::path& dataFolder, const Launch& launch) {
    // Hours become milliseconds in 64 bits, so 1 adds 3,600,000.
    clockStart += launch.hoursLater * std::int64_t{3'600'000};
    platform = &engine.Install<Platform>(PlatformOptions{
        .dataFolder = dataFolder,
        .clock = [this] { return engine.DeviceTime(); },
        .backend = launch.backendUrl.empty() ? launch.backend : BackendKind::Remote,
        .backendUrl = launch.backendUrl,
        .launchLink = launch.link,
        .deterministic = true,
        .version = "1.2.1",
        .openUrl = [this](const std::string& url) { return !openedLinks.emplace_back(url).empty(); },
    });

    RegisterAllComponents(The<Registry>());
    // The old configuration is destroyed and frames run before the pointer is fetched again, since
    // it would otherwise refer to the destroyed one.
    config->Owner().Destroy();
    RunFrames();
    config = CoreGameConfig::Instance();
    config->gameCommands.clear();

    wiring = GameWiring();
    wiring.bindLoadingScreen = nullptr;
    wiring.registerBasicActors =
        registerAll<TestScreens, DateManager, CountdownManager, AuthenticationManager, LocalBackupManager,
                    BackendCallsManager, AnalyticsManager, VideoAdsManager, LevelManager, PlayerStatsManager,
                    GameModeManager, ScoreManager, DifficultyManager, AchievementsManager, NotificationManager,
                    DailyCountdownManager, WalletManager, WagerlyManager>;
    // Runs last before Boot: a change made earlier would be lost with the old configuration, and a
    // later one would miss the start.
    if (launch.prepare)
        launch.prepare(*this);
    Boot();
}

// Checks before the first frame, so a condition that already holds runs none. The limit turns an
// endless wait into a failed test.
void ServicesGame::RunUntil(const std::function<bool()>& isDone) {
    for (int frames = 0; !isDone(); ++frames) {
        if (frames == 3600)
            throw std::runtime_error("Waited for a minute in vain");
        RunFrames();
    }
}

// Wants six checks in a row without a busy backend, because an answer can lead to another request
// a few frames later. Any busy frame starts the count again.
void ServicesGame::Settle() {
    int quietFrames = 0;
    RunUntil([&] { return (quietFrames = platform->backend.IsBusy() ? 0 : quietFrames + 1) > 5; });
}

// Waits for the sign-in to end, not for it to succeed, so callers check the outcome themselves.
void ServicesGame::LogIn() {
    Get<IPlayerStatsManager>()->SetDidAcceptPrivacy(true);
    Request(AuthenticationEvent::EVT_CTR_START_AUTH_FLOW);
    Settle();
}

// Does not wait for an answer. Callers that need the backend's balance call Settle afterwards.
void ServicesGame::Transact(int debit, int credit, bool syncNow) {
    Transaction transaction;
    transaction.InitGameElement(CurrencyIds::MEDALS, debit, credit);
    Get<IWalletProvider>()->DoTransaction(&transaction, syncNow);
}

void ServicesGame::Collect(int medals) {
    Transaction transaction;
    transaction.InitGameElement(CurrencyIds::MEDALS, 0, medals);
    Get<IWalletProvider>()->CollectReward(&transaction);
}

// Reads the file itself, so values that a manager still holds in memory do not appear.
SaveEntries ServicesGame::OnDisk(std::string_view file) const {
    return SaveFormat::Decode(platform->dataFolder.Read(file).bytes).entries;
}

} // namespace Tarvo
