/*
 * Shows live game state in an overlay and lets its controls act on the game. onWake fills the
 * dropdowns and applies the toggles, onCoreGameReady fetches the services and subscribes to
 * events, and onFrame polls those services into the labels of the sub-panels that are shown. The
 * queue editor is driven by events instead: its lines are built from the monitor's available ids,
 * ticks and drags are passed on to the monitor, and the monitor's events rebuild, clear or reorder
 * the lines. The content type picked in the dropdown decides which ids are edited, and the drag
 * handler holds its own copy of it.
 */
#include "ui/devtools/UILogPanel.h"

#include "content/api/ISegmentContentDbProvider.h"
#include "core/config/CoreGameConfig.h"
#include "core/game/CoreGame.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/DropDown.h"
#include "engine/canvas/Label.h"
#include "engine/input/Input.h"
#include "flow/api/ISceneFlowProvider.h"
#include "flow/api/ITarvoSceneManager.h"
#include "roads/api/INaturalRoadsManager.h"
#include "runner/api/IRunnerGameplayManager.h"
#include "runner/api/IRunnersManager.h"
#include "services/api/AuthenticationEvent.h"
#include "services/api/IAuthenticationProvider.h"
#include "services/api/IBackendCallsProvider.h"
#include "services/api/IGameModeProvider.h"
#include "services/api/IScoreProvider.h"
#include "ui/devtools/SegmentQueueMonitor.h"
#include "ui/framework/UIProgress.h"
#include "ui/framework/UITemplates.h"

namespace Tarvo {

namespace {

constexpr Color GREEN{0, 1, 0, 1};
constexpr Color YELLOW{1, 0.92156863f, 0.015686275f, 1};
constexpr Color RED{1, 0, 0, 1};
constexpr float POOR_FPS = 24;
constexpr float GOOD_FPS = 30;

constexpr std::string_view ELEMENT_TEMPLATE = "UILogSegmentQueueElement";

// statusLine("Social ready", true) gives "Social ready : True".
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
    fields("segmentQueuePanel", segmentQueuePanel);
    fields("segmentQueueScrollViewTr", segmentQueueScrollViewTr);
    fields("saveSegmentQueueButton", saveSegmentQueueButton);
    fields("useMonitorToggle", useMonitorToggle);
    fields("segmentContentTypeDropdown", segmentContentTypeDropdown);
    fields("coinScoreLabel", coinScoreLabel);
    fields("chronoLabel", chronoLabel);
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
    fields.Handler("OnSegmentContentTypeDropdownChanged", {this, &UILogPanel::OnSegmentContentTypeDropdownChanged});
    fields.Handler("OnSaveSegmentQueuePress", {this, &UILogPanel::OnSaveSegmentQueuePress});
    fields.Handler("OnMonitorToggleValueChanged", {this, &UILogPanel::OnMonitorToggleValueChanged});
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
    std::vector<std::string> types;
    for (const auto& entry : ENUM_ENTRIES<SegmentContentType>)
        types.emplace_back(entry.name);
    // selectedContentType casts the chosen index straight to SegmentContentType, so the options
    // must stay in the order of the enum's values, with none filtered out.
    segmentContentTypeDropdown->SetOptions(std::move(types));
    if (selectionPanelToggle && selectionPanel) {
        // The toggle first takes the panel's present state, so the call below only sets the tint
        // and leaves the panel shown or hidden as it was.
        selectionPanelToggle->SetOn(selectionPanel->IsActive());
        OnSelectionPanelToggle();
    }
    // Applies the toggle's initial state to the root panel, as if it had just been pressed.
    OnTogglePress();
    // The base runs last, so whatever it starts finds the dropdowns filled and the toggles
    // applied.
    UICoreGameAbstractBehaviour::onWake();
}

// The services must be fetched before the calls that use them: showCurrentMode dereferences
// gameModeManager, and refreshSelectedMonitor finds no ids until monitor is set.
void UILogPanel::onCoreGameReady() {
    sceneFlowProvider = coreGame->GetGameActor<ISceneFlowProvider>();
    sceneProvider = coreGame->GetGameActor<ITarvoSceneProvider>();
    callsProvider = coreGame->GetGameActor<IBackendCallsProvider>();
    authenticationProvider = coreGame->GetGameActor<IAuthenticationProvider>();
    gameModeManager = coreGame->GetGameActor<IGameModeManager>();
    scoreManager = coreGame->GetGameActor<IScoreManager>();
    segDbProvider = coreGame->GetGameActor<ISegmentContentDbProvider>();
    roadLogic = coreGame->GetGameActor<INaturalRoadsManager>();
    runnersManager = coreGame->GetGameActor<IRunnersManager>();
    showCurrentMode();
    // Keeps the dropdown in step with mode switches that were not made through it.
    gameModeManager->AddEventListener(GameModeEvent::EVT_DID_SWITCH_GAME_MODE, this, &UILogPanel::showCurrentMode);
    commandDispatcher = coreGame->CoreGameCommandDispatcher();
    monitor = SegmentQueueMonitor::Instance();
    if (monitor) {
        monitor->AddEventListener(SegmentQueueMonitor::EVT_DID_REFRESH_MONITOR, this,
                                  &UILogPanel::refreshSelectedMonitor);
        monitor->AddEventListener(SegmentQueueMonitor::EVT_DID_CLEAR_MONITOR, this, &UILogPanel::clearQueueMonitor);
        monitor->AddEventListener(SegmentQueueMonitor::EVT_DID_REFRESH_CHOSEN, this, &UILogPanel::onrefreshToggles);
        useMonitorToggle->SetOn(monitor->useMonitor);
        // A monitor made just now has refreshed itself before the panel listened.
        refreshSelectedMonitor();
    }
    UICoreGameAbstractBehaviour::onCoreGameReady();
}

// The handles are filled in onCoreGameReady, so a panel destroyed before that has nothing to
// remove. Each removal must name the same event and method as its registration; a listener added
// there needs its counterpart here.
void UILogPanel::onDestroy() {
    if (gameModeManager)
        gameModeManager->RemoveEventListener(GameModeEvent::EVT_DID_SWITCH_GAME_MODE, this,
                                             &UILogPanel::showCurrentMode);
    if (monitor) {
        monitor->RemoveEventListener(SegmentQueueMonitor::EVT_DID_REFRESH_MONITOR, this,
                                     &UILogPanel::refreshSelectedMonitor);
        monitor->RemoveEventListener(SegmentQueueMonitor::EVT_DID_CLEAR_MONITOR, this, &UILogPanel::clearQueueMonitor);
        monitor->RemoveEventListener(SegmentQueueMonitor::EVT_DID_REFRESH_CHOSEN, this, &UILogPanel::onrefreshToggles);
    }
    UICoreGameAbstractBehaviour::onDestroy();
}

void UILogPanel::Appear(bool) {
    rootPanel->SetActive(true);
}

void UILogPanel::Disappear(bool) {
    rootPanel->SetActive(false);
}

// Shows or hides the root panel to match the toggle, green for on and red for off. Without a
// toggle, the root panel is left as it is.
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

// The dropdown's index is the mode's value. Comparing it with the current mode ends the loop
// between the two: after a switch, showCurrentMode sets the dropdown to the mode already running,
// and a change notice from that must not switch again.
void UILogPanel::OnModeDropdownValueChanged() {
    const auto mode = static_cast<TarvoGameMode>(gameModeDropdown->Value());
    if (gameModeManager && mode != gameModeManager->CurrentGameMode())
        gameModeManager->SwitchToMode(mode);
}

// Changing the type rebuilds the whole list, since the lines on show belong to the type selected
// before.
void UILogPanel::OnSegmentContentTypeDropdownChanged() {
    refreshSelectedMonitor();
}

void UILogPanel::OnSaveSegmentQueuePress() {
    if (monitor)
        monitor->SaveChosenIds();
}

void UILogPanel::OnMonitorToggleValueChanged() {
    if (monitor)
        monitor->useMonitor = useMonitorToggle->IsOn();
}

void UILogPanel::showCurrentMode() {
    gameModeDropdown->SetValue(static_cast<int>(gameModeManager->CurrentGameMode()));
}

// Only dispatches a request; the labels change when updateLogin next polls the account. Presses
// during a login are ignored. The dispatcher is assigned after authenticationProvider in
// onCoreGameReady, so testing it also covers presses that come before the services are there.
void UILogPanel::OnLogOutPress() {
    if (!commandDispatcher || authenticationProvider->IsLoggingIn())
        return;
    commandDispatcher->DispatchEvent(authenticationProvider->IsFullyAuthenticated()
                                         ? AuthenticationEvent::EVT_CTR_LOG_OUT
                                         : AuthenticationEvent::EVT_CTR_START_AUTH_FLOW);
}

void UILogPanel::onFrame() {
    // Done on each frame, and before the readiness test, so the panel returns to the last place
    // among its siblings even when others are added after it or the game is still starting.
    Owner().SetAsLastSibling();
    // The update methods use most service handles without a null test, so they must not run before
    // onCoreGameReady has filled them.
    if (!isCoreGameReady)
        return;
    if (segmentQueuePanel->IsActive())
        saveSegmentQueueButton->SetActive(false);
    if (flowPanel->IsActive())
        updateFlow();
    if (authPanel->IsActive())
        updateLogin();
    if (gameModePanel->IsActive())
        updateGameModes();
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
    // A login in progress takes precedence over the other two states, matching OnLogOutPress,
    // which ignores presses during that time.
    logButtonText->SetText(account.IsLoggingIn() ? "WAIT..." : account.IsFullyAuthenticated() ? "LOG OUT" : "LOG IN");
    // The key is read here, so L acts as the log button only while the login sub-panel is shown.
    if (The<Input>().WasPressed(Key::L))
        OnLogOutPress();
}

void UILogPanel::updateGameModes() {
    // The slingshot game has no segment database.
    if (!segDbProvider) {
        dbsLabel->SetText("NO DATA LOADED");
        return;
    }
    if (segDbProvider->IsLoading()) {
        dbsLabel->SetText("DATA IS LOADING...");
        return;
    }
    const auto modes = segDbProvider->GameModesinRAM();
    // No value and an empty list are treated alike: both mean that no mode has data.
    if (!modes || modes->empty()) {
        dbsLabel->SetText("NO DATA LOADED");
        return;
    }
    // With levels 1 and 2 loaded for NORMAL, the line reads "DBs in RAM : NORMAL 1 2  - "; with no
    // levels it reads "DBs in RAM : NORMAL nodata - ".
    std::string line = "DBs in RAM : ";
    for (const TarvoGameMode mode : *modes) {
        line.append(NameOf(mode)).append(" ");
        const auto levels = segDbProvider->GetLoadedLevels(mode);
        if (levels && !levels->empty())
            for (const int level : *levels)
                line.append(std::to_string(level)).append(" ");
        else
            line.append("nodata");
        line.append(" - ");
    }
    dbsLabel->SetText(line);
}

// Moves the shown rate a fixed part of the way towards this frame's rate. With frames at 5, a
// shown rate of 30 and a frame of 0.05 s (20 FPS), the result is 30 + (20 - 30) / 5 = 28. As
// currentFps starts at 0, the first readings are too low: at a steady 60 FPS they are 12, then
// 21.6. frames must not be 0, as it is a divisor.
void UILogPanel::updateFps() {
    // A frozen game's frames have no length.
    if (Time().delta > 0)
        currentFps = Lerp(currentFps, 1 / Time().delta, 1 / frames);
    // The cast cuts off the fraction, while the colour uses the full value: 29.9 shows as 29.
    fpsLabel->SetText(fmt::format("{} FPS", static_cast<int>(currentFps)));
    // The limits belong to the better colour: exactly 24 is yellow and exactly 30 is green.
    fpsLabel->SetColor(currentFps < POOR_FPS ? RED : currentFps < GOOD_FPS ? YELLOW : GREEN);
}

void UILogPanel::updateScore() {
    const TarvoGameMode mode = gameModeManager->CurrentGameMode();
    // Null means that the mode has no coin multiplier; the coin sub-panel is then hidden and coins
    // add nothing to the total.
    const IMultiplierBehaviour* coins = scoreManager->GetMultiplier(mode, ScoreComponentType::COINS);
    coinScorePanel->SetActive(coins != nullptr);
    if (coins) {
        // A NaN ratio is replaced by 0, because converting NaN to int is undefined and it would
        // also reach the progress bar. A ratio of 0.376 shows as "37 %".
        const float ratio = std::isnan(coins->CurrentStepRatio()) ? 0 : coins->CurrentStepRatio();
        coinRatioLabel->SetText(fmt::format("{} %", static_cast<int>(ratio * 100)));
        startCoinStepLabel->SetText(std::to_string(coins->CurrentStepStart()));
        endCoinStepLabel->SetText(std::to_string(coins->CurrentStepEnd()));
        currCoinMulLabel->SetText(fmt::format("CURR : x {}", coins->MultiplierValue()));
        nextCoinMulLabel->SetText(fmt::format("NEXT : x {}", coins->NextMultiplierValue()));
        coinProgress->SetProgress(ratio);
    }
    // The coins collected in a run come with the runner's coin service, which this panel does not read yet.
    const int coinCount = 0;
    const int coinScore = coins ? coinCount * coins->MultiplierValue() : 0;
    if (coins)
        coinScoreLabel->SetText(fmt::format("{} x {} = {}", coinCount, coins->MultiplierValue(), coinScore));
    // A challenge's score is the distance past the road's start and the time of the main runner's run.
    if (mode == TarvoGameMode::CHALLENGE && runnersManager)
        if (const Handle<IRunnerGameplayManager> runner = runnersManager->MainGameplayMutable()) {
            // Without a road the whole run counts. With a road start of 40, a run distance of 250
            // is scored as 210.
            const float roadStart = roadLogic ? roadLogic->RoadInitLength() : 0;
            scoreManager->EvaluateScore(mode, ScoreComponentType::DISTANCE, runner->RunDistance() - roadStart, 100,
                                        100);
            // Kept in a member so that the chrono label goes on showing the last time read once
            // there is no main runner.
            lastRunTime = runner->RunTime();
            scoreManager->EvaluateScore(mode, ScoreComponentType::TIME, lastRunTime, 175, 150);
        }
    // Read back for the current mode whether or not the block above ran, so without a runner the
    // labels show what the score manager last held.
    const int distance = scoreManager->GetLastEval(mode, ScoreComponentType::DISTANCE);
    const int time = scoreManager->GetLastEval(mode, ScoreComponentType::TIME);
    distanceScoreLabel->SetText(fmt::format("DIST : {}", distance));
    timeScoreLabel->SetText(fmt::format("TIME : {}", time));
    totalScoreLabel->SetText(fmt::format("TOTAL : {}", distance + time + coinScore));
    chronoLabel->SetText(fmt::format("CHRONO : {}", lastRunTime));
}

// Valid only while the dropdown's options follow the enum's values, as onWake fills them.
SegmentContentType UILogPanel::selectedContentType() const {
    return static_cast<SegmentContentType>(segmentContentTypeDropdown->Value());
}

// Clearing must come before filling: fillQueueMonitor skips ids that already have a line, so an id
// shared by two types would otherwise keep its old line, with the old type label and tick.
void UILogPanel::refreshAllMonitor(SegmentContentType type) {
    segmentQueueMonitorDragHandler.SetCurrentSegmentContentType(type);
    clearQueueMonitor();
    fillQueueMonitor(type);
}

// The children are first copied into a list of handles, because taking a line from its parent
// changes the very collection being walked.
void UILogPanel::clearQueueMonitor() {
    std::vector<Handle<SceneObject>> lines;
    for (const auto& child : segmentQueueScrollViewTr->Children())
        lines.emplace_back(child.get());
    // Destroyed lines stay until the frame's end: out of the list at once, they neither take places nor count in
    // those of the lines that replace them.
    for (const Handle<SceneObject>& line : lines) {
        line->SetActive(false);
        line->SetParent(nullptr, Keep::Local);
        line->Destroy();
    }
    // The map must be emptied along with the lines, or fillQueueMonitor would take the removed ids
    // for present ones and skip them.
    segQueueElements.clear();
}

// Builds one line for each available id, in the monitor's order. Without a monitor, or when it has
// no list for the type, the editor stays as it is, which is empty after refreshAllMonitor.
void UILogPanel::fillQueueMonitor(SegmentContentType type) {
    const auto ids = monitor ? monitor->GetAvailableIds(type) : std::nullopt;
    if (!ids)
        return;
    const std::string path = CoreGameConfig::Instance()->UITemplatesRootPath() + std::string(ELEMENT_TEMPLATE);
    for (const std::string& id : *ids) {
        // A repeated id gets a single line, since the map holds one element per id.
        if (segQueueElements.contains(id))
            continue;
        const Handle<SceneObject> line = InstantiateTemplate(path);
        const Handle<UILogSegmentQueueElement> element = line ? line->Get<UILogSegmentQueueElement>() : nullptr;
        if (!element) {
            // A template without the element component is useless here, so its instance is
            // destroyed instead of being left in the scene.
            if (line)
                line->Destroy();
            continue;
        }
        line->SetParent(segmentQueueScrollViewTr.Get(), Keep::Local);
        element->SetDragHandler(&segmentQueueMonitorDragHandler);
        element->id = id;
        element->idLabel->SetText(id);
        // The tick is set before onToggleChange is attached below, so showing the stored choice is
        // not reported back to the monitor as an edit.
        element->toggle->SetOn(monitor->HasChosenId(type, id));
        element->typeLabel->SetText(NameOf(type));
        element->OnToggleChange.Add({this, &UILogPanel::onToggleChange});
        segQueueElements[id] = element;
    }
}

// Passes a user's tick on to the monitor under the type selected in the dropdown. Ticks set by
// onrefreshToggles are ignored through isRefreshingToggles.
void UILogPanel::onToggleChange(UILogSegmentQueueElement& element) {
    if (isRefreshingToggles || !monitor)
        return;
    const SegmentContentType type = selectedContentType();
    segmentQueueMonitorDragHandler.currSegmentContentType = type;
    if (element.toggle->IsOn())
        monitor->AddChosenId(type, element.id);
    else
        monitor->RemoveChosenId(type, element.id);
}

// Brings the existing lines in step with the monitor's ticks and order without creating or
// destroying any. The map is sorted by id, so its own order says nothing about the places on
// screen.
void UILogPanel::onrefreshToggles() {
    const SegmentContentType type = selectedContentType();
    segmentQueueMonitorDragHandler.currSegmentContentType = type;
    // Placed in the monitor's order, so that each line lands where its id stands whatever the lines' order was.
    std::vector<std::pair<int, Handle<UILogSegmentQueueElement>>> lines;
    for (const auto& [id, element] : segQueueElements)
        if (element)
            lines.emplace_back(monitor->GetIndexOf(type, id), element);
    // Places are given out from the lowest up, so a later move does not shift a line already
    // placed. For lines A, B, C and the monitor's order C, A, B, C goes to 0, then A to 1 and B to
    // 2. Only the index is compared.
    std::ranges::sort(lines, {}, &std::pair<int, Handle<UILogSegmentQueueElement>>::first);
    // Must cover every SetOn in the loop, and be reset after it, or later ticks by the user would
    // be ignored.
    isRefreshingToggles = true;
    for (const auto& [index, element] : lines) {
        element->toggle->SetOn(monitor->HasChosenId(type, element->id));
        element->Owner().SetSiblingIndex(index);
    }
    isRefreshingToggles = false;
}

// Receives the sibling places that the line had at the start and end of its drag and applies them
// to the list of the type last set on this handler. That copy must therefore follow the dropdown,
// which is why the panel updates it on each rebuild, tick and refresh.
void UILogPanel::SegmentQueueMonitorDragHandler::RefreshData(int oldIndex, int newIndex, const std::string& id) {
    // The handler has no link to its panel, so it asks for the shared monitor itself. With none,
    // the drag is only logged.
    if (const Handle<SegmentQueueMonitor> monitor = SegmentQueueMonitor::Instance())
        monitor->RearrangeQueueOrder(currSegmentContentType, oldIndex, newIndex);
    Log::Info("{} from {} to {} with {}", id, oldIndex, newIndex, NameOf(currSegmentContentType));
}

} // namespace Tarvo
