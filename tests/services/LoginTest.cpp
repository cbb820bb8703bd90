/*
 * Drives sign-in across one or two launches and checks which requests leave, which events are
 * announced and what state remains. Each test builds a ServicesGame on a ScratchFolder, calls
 * LogIn or raises an authentication event, and lets Settle run the frames in which the backend
 * answers. Where a second launch matters, the first game lives in an inner scope and another opens
 * on the same folder, so what the second one knows comes from saved data.
 */
#include "services/ServicesGame.h"
#include "services/api/IBackendCallsProvider.h"
#include "services/api/IPlayerStatsProvider.h"
#include "ui/api/ErrorEvent.h"

namespace Tarvo {

namespace {

using testing::ElementsAre;
using Event = AuthenticationEvent;

/// Notes the sign-in requests that leave, and counts all.
struct Traffic : virtual Object {
    // The constructor looks up the installed Platform, so a Traffic can be made only after a
    // ServicesGame has installed it: once the game exists, or inside its prepare hook.
    Traffic() {
        The<Platform>().backend.requestSent.Add({this, [this](const BackendRequest& request) {
                                                     ++total;
                                                     if (request.type == Protocol::Type::DeviceAuthentication ||
                                                         request.type == Protocol::Type::GameServicesConnect)
                                                         signIns.push_back(request.type);
                                                 }});
    }

    int total = 0;
    std::vector<std::string> signIns;
};

TEST(Login, WaitsForThePrivacyTermsAndTheHubAndLaterSkipsTheDevice) {
    const ScratchFolder data;
    std::string userId;
    {
        ServicesGame game(data);
        const Traffic traffic;
        // The privacy terms are not accepted yet, so this must send nothing. The medal and the
        // score that follow have to wait on the device too.
        game.Request(Event::EVT_CTR_START_AUTH_FLOW);
        game.Transact(0, 1, true);
        game.Get<IScoreManager>()->SetLastScore(TarvoGameMode::NORMAL, 10, true, true);
        game.Settle();
        // LogIn accepts the terms, but the step is WORLD, so the total must stay at 0 although the
        // backend counts as connected.
        game.Get<TestScreens>()->step = SceneFlowStep::WORLD;
        game.LogIn();
        EXPECT_TRUE(game.Get<IBackendCallsProvider>()->IsConnected());
        EXPECT_EQ(traffic.total, 0);

        game.Get<TestScreens>()->step = SceneFlowStep::HUB;
        game.LogIn();
        EXPECT_THAT(traffic.signIns,
                    ElementsAre(Protocol::Type::DeviceAuthentication, Protocol::Type::GameServicesConnect));
        EXPECT_TRUE(game.Get<IAuthenticationProvider>()->HasSetDisplayName());
        userId = game.Get<IAuthenticationProvider>()->UserId();
    }
    // Declared outside and filled by prepare, because at that point the platform is installed and
    // Boot has not run, so requests sent while starting are noted as well.
    std::optional<Traffic> traffic;
    ServicesGame game(data, {.prepare = [&](TestCoreGame&) { traffic.emplace(); }});
    game.LogIn();
    EXPECT_THAT(traffic->signIns, ElementsAre(Protocol::Type::GameServicesConnect));
    EXPECT_EQ(game.Get<IAuthenticationProvider>()->UserId(), userId);
    // The 3 medals a new player starts with and the 1 credited before the sign-in make 4.
    EXPECT_EQ(game.Medals(), 4);
}

TEST(Login, ThatCannotGoOnIsCancelled) {
    const std::vector<Launch> launches{
        {.backend = BackendKind::Offline},
        {.prepare = [](TestCoreGame& test) { test.config->backendEnvironment = BackendEnvironment::NONE; }},
        {.prepare = [](TestCoreGame& test) { test.config->authenticationMode = BackendAuthenticationMode::FACEBOOK; }},
        {.prepare =
             [](TestCoreGame& test) {
                 test.config->authenticationMode = BackendAuthenticationMode::NONE;
                 test.config->preAuthenticateDevice = false;
             }},
    };
    for (const Launch& launch : launches) {
        const ScratchFolder data;
        ServicesGame game(data, launch);
        // Lets the start-up finish before the logs are attached, so that they hold only what the
        // LogIn below causes.
        game.Settle();
        const auto login = game.Get<IAuthenticationProvider>();
        EventLog events(*login);
        const EventLog requests(*game.game->CoreGameCommandDispatcher());
        game.LogIn();
        EXPECT_THAT(events.Take(), ElementsAre(Event::EVT_DID_START_LOGIN, Event::EVT_ON_AUTH_CHANGED));
        EXPECT_FALSE(login->IsLoggingIn() || login->IsFullyAuthenticated());
        EXPECT_EQ(requests.Count(ErrorEvent::EVT_CTR_ON_REQUEST_TIMEOUT), 0);
    }
}

TEST(Login, StaysOffAfterAHardLogOutUntilThePlayerAsks) {
    for (const auto mode : {BackendAuthenticationMode::GAME_SERVICES, BackendAuthenticationMode::NONE}) {
        const ScratchFolder data;
        const Launch launch{.prepare = [&](TestCoreGame& test) { test.config->authenticationMode = mode; }};
        {
            ServicesGame game(data, launch);
            game.Get<IAuthenticationManager>()->StartLogin(false);
            // No frame runs between the two calls, so the answer to the sign-in comes only after
            // the log-out, while Settle runs.
            game.Get<IAuthenticationManager>()->LogOut(true);
            game.Settle();
            EXPECT_FALSE(game.platform->backend.IsAuthenticated()) << "the overtaken answer must not count";
        }
        ServicesGame game(data, launch);
        const auto login = game.Get<IAuthenticationProvider>();
        // An ordinary LogIn after the hard log-out gets no further than the device, and this holds
        // in a new launch too.
        game.LogIn();
        EXPECT_TRUE(login->IsDeviceAuthenticated());
        EXPECT_FALSE(login->IsLoggingIn() || login->IsFullyAuthenticated());
        game.Request(Event::EVT_CTR_AUTHENTICATE_GAME_SERVICES);
        EXPECT_THAT(game.Get<TestScreens>()->toasts, ElementsAre(ToastErrorType::GAME_SERVICES_NOT_LOGGED_IN));

        // Only a start request that carries CancelHardLogOut lifts the block.
        Event event;
        event.CancelHardLogOut = true;
        game.Request(Event::EVT_CTR_START_AUTH_FLOW, &event);
        game.Settle();
        EXPECT_TRUE(login->IsFullyAuthenticated());
    }
}

TEST(Login, AnnouncesHowAChangeOfNameEnded) {
    const ScratchFolder data;
    ServicesGame game(data);
    game.LogIn();
    EventLog events(*game.Get<IAuthenticationProvider>());
    // The second name is refused and must leave the first in place. Settling inside the loop ends
    // one change before the next begins, which keeps the events in order.
    for (const char* name : {"Daisy", "'; DROP TABLE x; --"}) {
        Event event;
        event.DisplayName = name;
        game.Request(Event::EVT_CTR_UPDATE_ACCOUNT_DETAILS, &event);
        game.Settle();
    }
    EXPECT_THAT(events.Take(),
                ElementsAre(Event::EVT_ACCOUNT_DETAILS_UPDATED, Event::EVT_ACCOUNT_DETAILS_UPDATE_FAILED));
    EXPECT_EQ(game.Get<IAuthenticationProvider>()->DisplayName(), "Daisy");
}

} // namespace

} // namespace Tarvo
