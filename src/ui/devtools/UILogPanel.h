#pragma once

#include "content/api/ContentTypes.h"
#include "ui/devtools/UILogSegmentQueueElement.h"
#include "ui/framework/UICoreGameAbstractBehaviour.h"

#include <map>

namespace Tarvo {

class DropDown;
class IAuthenticationProvider;
class IBackendCallsProvider;
class IGameModeManager;
class INaturalRoadsManager;
class IRunnersManager;
class ISegmentContentDbProvider;
class ISceneFlowProvider;
class IScoreManager;
class ITarvoSceneProvider;
class Label;
class Toggle;
class UIProgress;
class SegmentQueueMonitor;

/// The developers' overlay: frame rate, step, login, the modes in memory, score, and the editor of the segment queue
/// monitor. Put its template on a canvas to use it. A sub-panel is refreshed only while it is shown.
class UILogPanel final : public UICoreGameAbstractBehaviour {
public:
    /// Turns the drags of the editor's lines into reorderings of the monitor's ids.
    class SegmentQueueMonitorDragHandler final : public IDraggedObjectHandler {
    public:
        Handle<SceneObject> ObjectBeingDragged() const override { return go; }
        void SetObjectBeingDragged(SceneObject* object) override { go = object; }
        void RefreshData(int oldIndex, int newIndex, const std::string& id) override;
        void SetCurrentSegmentContentType(SegmentContentType type) { currSegmentContentType = type; }

        Handle<SceneObject> go;
        SegmentContentType currSegmentContentType = SegmentContentType::NORMAL;
    };

    void Appear(bool animate) override;
    void Disappear(bool animate) override;

    void OnTogglePress();
    void OnSelectionPanelToggle();
    void OnModeDropdownValueChanged();
    void OnSegmentContentTypeDropdownChanged();
    void OnSaveSegmentQueuePress();
    void OnMonitorToggleValueChanged();
    /// Logs in or out, whichever changes something.
    void OnLogOutPress();

    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;
    void onDestroy() override;

private:
    void onCoreGameReady() override;
    SegmentContentType selectedContentType() const;
    void refreshAllMonitor(SegmentContentType type);
    void refreshSelectedMonitor() { refreshAllMonitor(selectedContentType()); }
    void clearQueueMonitor();
    void fillQueueMonitor(SegmentContentType type);
    void onToggleChange(UILogSegmentQueueElement& element);
    void onrefreshToggles();
    void updateGameModes();
    void showCurrentMode();
    void updateFlow();
    void updateLogin();
    void updateFps();
    void updateScore();

    Handle<Toggle> toggle;
    Handle<Toggle> selectionPanelToggle;
    Handle<SceneObject> rootPanel;
    Handle<SceneObject> selectionPanel;
    Handle<SceneObject> flowPanel;
    Handle<SceneObject> authPanel;
    Handle<SceneObject> gameModePanel;
    Handle<SceneObject> fpsPanel;
    Handle<SceneObject> scorePanel;
    Handle<SceneObject> coinScorePanel;
    Handle<SceneObject> segmentQueuePanel;
    /// The editor's lines hang under it.
    Handle<SceneObject> segmentQueueScrollViewTr;
    Handle<SceneObject> saveSegmentQueueButton;
    Handle<Toggle> useMonitorToggle;
    Handle<DropDown> segmentContentTypeDropdown;

    Handle<Label> flowStep;
    Handle<Label> sceneName;
    Handle<Label> BackendConnectionStatus;
    Handle<Label> FBInitStatus;
    Handle<Label> FBLoginStatus;
    Handle<Label> FBBackendAuthStatus;
    Handle<Label> userId;
    Handle<Label> displayName;
    Handle<Label> countdownText;
    Handle<Label> logButtonText;
    Handle<Label> dbsLabel;
    Handle<Label> fpsLabel;
    Handle<Label> coinRatioLabel;
    Handle<Label> startCoinStepLabel;
    Handle<Label> endCoinStepLabel;
    Handle<Label> currCoinMulLabel;
    Handle<Label> nextCoinMulLabel;
    Handle<Label> distanceScoreLabel;
    Handle<Label> timeScoreLabel;
    Handle<Label> totalScoreLabel;
    Handle<Label> coinScoreLabel;
    Handle<Label> chronoLabel;
    Handle<DropDown> gameModeDropdown;
    Handle<UIProgress> coinProgress;
    /// The frame rate is smoothed over about this many frames.
    float frames = 5;

    Handle<ISceneFlowProvider> sceneFlowProvider;
    Handle<ITarvoSceneProvider> sceneProvider;
    Handle<IBackendCallsProvider> callsProvider;
    Handle<IAuthenticationProvider> authenticationProvider;
    Handle<IGameModeManager> gameModeManager;
    Handle<IScoreManager> scoreManager;
    /// Empty with the runner framework off, as is the road.
    Handle<ISegmentContentDbProvider> segDbProvider;
    Handle<INaturalRoadsManager> roadLogic;
    Handle<IRunnersManager> runnersManager;
    Handle<SegmentQueueMonitor> monitor;
    Handle<IEventDispatcher> commandDispatcher;
    float currentFps = 0;
    /// The main runner's run time last read, in seconds.
    float lastRunTime = 0;
    std::map<std::string, Handle<UILogSegmentQueueElement>, std::less<>> segQueueElements;
    SegmentQueueMonitorDragHandler segmentQueueMonitorDragHandler;
    /// Set while the lines' ticks follow the monitor, so that they do not edit it back.
    bool isRefreshingToggles = false;
};

} // namespace Tarvo
