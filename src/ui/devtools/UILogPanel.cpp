#include "ui/devtools/UILogPanel.h"

#include "core/game/CoreGame.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/DropDown.h"
#include "engine/canvas/Label.h"
#include "engine/input/Input.h"
#include "flow/api/ISceneFlowProvider.h"
#include "flow/api/ITarvoSceneManager.h"
#include "services/api/AuthenticationEvent.h"
#include "services/api/IAuthenticationProvider.h"
#include "services/api/IBackendCallsProvider.h"
#include "services/api/IGameModeProvider.h"
#include "services/api/IScoreProvider.h"
#include "ui/framework/UIProgress.h"

namespace Tarvo {

namespace {

constexpr Color GREEN{0, 1, 0, 1};
constexpr Color YELLOW{1, 0.92156863f, 0.015686275f, 1};
constexpr Color RED{1, 0, 0, 1};
constexpr float POOR_FPS = 24;
constexpr float GOOD_FPS = 30;

std::string statusLine(std::string_view name, bool value) {
    return fmt::format("{} : {}", name, value ? "True" : "False");
}

} // namespace

void UILogPanel::Describe(Fields& fields) {
    UICoreGameAbstractBehaviour::Describe(fields);
    fields("toggle", toggle);
    fields("selectionPanelToggle", selectionPanelToggle);
    fields("rootPanel", rootPanel);
    fields("selectionPanel", selectionPanel);
    fields("flowPanel", flowPanel);
    fields("authPanel", authPanel);
    fields("gameModePanel", gameModePanel);
    fields("fpsPanel", fpsPanel);
    fields("scorePanel", scorePanel);
    fields("coinScorePanel", coinScorePanel);
    fields("flowStep", flowStep);
    fields("sceneName", sceneName);
    fields("BackendConnectionStatus", BackendConnectionStatus);
    fields("FBInitStatus", FBInitStatus);
    fields("FBLoginStatus", FBLoginStatus);
    fields("FBBackendAuthStatus", FBBackendAuthStatus);
    fields("userId", userId);
    fields("displayName", displayName);
    fields("countdownText", countdownText);
    fields("logButtonText", logButtonText);
    fields("dbsLabel", dbsLabel);
    fields("fpsLabel", fpsLabel);
    fields("coinRatioLabel", coinRatioLabel);
    fields("startCoinStepLabel", startCoinStepLabel);
    fields("endCoinStepLabel", endCoinStepLabel);
    fields("currCoinMulLabel", currCoinMulLabel);
    fields("nextCoinMulLabel", nextCoinMulLabel);
    fields("distanceScoreLabel", distanceScoreLabel);
    fields("timeScoreLabel", timeScoreLabel);
    fields("totalScoreLabel", totalScoreLabel);
    fields("gameModeDropdown", gameModeDropdown);
    fields("coinProgress", coinProgress);
    fields("frames", frames);
    fields.Handler("OnTogglePress", {this, &UILogPanel::OnTogglePress});
    fields.Handler("OnSelectionPanelToggle", {this, &UILogPanel::OnSelectionPanelToggle});
    fields.Handler("OnModeDropdownValueChanged", {this, &UILogPanel::OnModeDropdownValueChanged});
    fields.Handler("OnLogOutPress", {this, &UILogPanel::OnLogOutPress});
}

void UILogPanel::onWake() {
    for (const auto& label : {fpsLabel, displayName, userId, sceneName, FBBackendAuthStatus, FBInitStatus,
                              FBLoginStatus, BackendConnectionStatus, flowStep})
        label->SetText({});
    // An option's index is its mode's value.
    std::vector<std::string> modes;
    for (const auto& entry : ENUM_ENTRIES<TarvoGameMode>)
        modes.emplace_back(entry.name);
    gameModeDropdown->SetOptions(std::move(modes));
    if (selectionPanelToggle && selectionPanel) {
        selectionPanelToggle->SetOn(selectionPanel->IsActive());
        OnSelectionPanelToggle();
    }
    OnTogglePress();
    UICoreGameAbstractBehaviour::onWake();
}

void UILogPanel::onCoreGameReady() {
    sceneFlowProvider = coreGame->GetGameActor<ISceneFlowProvider>();
    sceneProvider = coreGame->GetGameActor<ITarvoSceneProvider>();
    callsProvider = coreGame->GetGameActor<IBackendCallsProvider>();
    authenticationProvider = coreGame->GetGameActor<IAuthenticationProvider>();
    gameModeManager = coreGame->GetGameActor<IGameModeManager>();
    scoreManager = coreGame->GetGameActor<IScoreManager>();
    commandDispatcher = coreGame->CoreGameCommandDispatcher();
    showCurrentMode();
    gameModeManager->AddEventListener(GameModeEvent::EVT_DID_SWITCH_GAME_MODE, this, &UILogPanel::showCurrentMode);
    UICoreGameAbstractBehaviour::onCoreGameReady();
}

void UILogPanel::Appear(bool) {
    rootPanel->SetActive(true);
}

void UILogPanel::Disappear(bool) {
    rootPanel->SetActive(false);
}

void UILogPanel::OnTogglePress() {
    if (!toggle)
        return;
    toggle->SetTint(toggle->IsOn() ? GREEN : RED);
    if (toggle->IsOn())
        Appear(false);
    else
        Disappear(false);
}

void UILogPanel::OnSelectionPanelToggle() {
    if (!selectionPanelToggle)
        return;
    selectionPanelToggle->SetTint(selectionPanelToggle->IsOn() ? GREEN : RED);
    selectionPanel->SetActive(selectionPanelToggle->IsOn());
}

void UILogPanel::OnModeDropdownValueChanged() {
    const auto mode = static_cast<TarvoGameMode>(gameModeDropdown->Value());
    if (gameModeManager && mode != gameModeManager->CurrentGameMode())
        gameModeManager->SwitchToMode(mode);
}

void UILogPanel::showCurrentMode() {
    gameModeDropdown->SetValue(static_cast<int>(gameModeManager->CurrentGameMode()));
}

void UILogPanel::OnLogOutPress() {
    if (!commandDispatcher || authenticationProvider->IsLoggingIn())
        return;
    commandDispatcher->DispatchEvent(authenticationProvider->IsFullyAuthenticated()
                                         ? AuthenticationEvent::EVT_CTR_LOG_OUT
                                         : AuthenticationEvent::EVT_CTR_START_AUTH_FLOW);
}

void UILogPanel::onFrame() {
    Owner().SetAsLastSibling();
    if (!isCoreGameReady)
        return;
    if (flowPanel->IsActive())
        updateFlow();
    if (authPanel->IsActive())
        updateLogin();
    // The slingshot game has no content databases.
    if (gameModePanel->IsActive())
        dbsLabel->SetText("NO DATA LOADED");
    if (fpsPanel->IsActive())
        updateFps();
    if (scorePanel->IsActive())
        updateScore();
}

void UILogPanel::updateFlow() {
    flowStep->SetText(fmt::format("Flow step : {}", NameOf(sceneFlowProvider->CurrentStep())));
    sceneName->SetText("Scene : " + sceneProvider->CurrentScene());
}

void UILogPanel::updateLogin() {
    const IAuthenticationProvider& account = *authenticationProvider;
    BackendConnectionStatus->SetText(statusLine("Backend connected", callsProvider->IsConnected()));
    FBInitStatus->SetText(statusLine("Social ready", account.IsFBInitialized()));
    FBLoginStatus->SetText(statusLine("Social login", account.IsFBLoggedIn()));
    FBBackendAuthStatus->SetText(statusLine("Authenticated", account.IsFullyAuthenticated()));
    userId->SetText(account.UserId());
    displayName->SetText(account.DisplayName());
    countdownText->SetText(account.IsFullyAuthenticated() ? "" : "NOT AUTHENTICATED");
    logButtonText->SetText(account.IsLoggingIn() ? "WAIT..." : account.IsFullyAuthenticated() ? "LOG OUT" : "LOG IN");
    if (The<Input>().WasPressed(Key::L))
        OnLogOutPress();
}

void UILogPanel::updateFps() {
    // A frozen game's frames have no length.
    if (Time().delta > 0)
        currentFps = Lerp(currentFps, 1 / Time().delta, 1 / frames);
    fpsLabel->SetText(fmt::format("{} FPS", static_cast<int>(currentFps)));
    fpsLabel->SetColor(currentFps < POOR_FPS ? RED : currentFps < GOOD_FPS ? YELLOW : GREEN);
}

void UILogPanel::updateScore() {
    const TarvoGameMode mode = gameModeManager->CurrentGameMode();
    const IMultiplierBehaviour* coins = scoreManager->GetMultiplier(mode, ScoreComponentType::COINS);
    coinScorePanel->SetActive(coins != nullptr);
    if (coins) {
        const float ratio = std::isnan(coins->CurrentStepRatio()) ? 0 : coins->CurrentStepRatio();
        coinRatioLabel->SetText(fmt::format("{} %", static_cast<int>(ratio * 100)));
        startCoinStepLabel->SetText(std::to_string(coins->CurrentStepStart()));
        endCoinStepLabel->SetText(std::to_string(coins->CurrentStepEnd()));
        currCoinMulLabel->SetText(fmt::format("CURR : x {}", coins->MultiplierValue()));
        nextCoinMulLabel->SetText(fmt::format("NEXT : x {}", coins->NextMultiplierValue()));
        coinProgress->SetProgress(ratio);
    }
    const int distance = scoreManager->GetLastEval(mode, ScoreComponentType::DISTANCE);
    const int time = scoreManager->GetLastEval(mode, ScoreComponentType::TIME);
    distanceScoreLabel->SetText(fmt::format("DIST : {}", distance));
    timeScoreLabel->SetText(fmt::format("TIME : {}", time));
    totalScoreLabel->SetText(fmt::format("TOTAL : {}", distance + time));
}

} // namespace Tarvo
