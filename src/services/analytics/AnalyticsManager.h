#pragma once

#include "core/commands/CoreGameCommand.h"
#include "services/Service.h"
#include "services/api/IAnalyticsProvider.h"

namespace Tarvo {

class IAchievementsProvider;
class IBackupProvider;
class IRunnersManager;
class ISceneFlowProvider;

/// Hands custom and social events to the platform's journal.
class AnalyticsManager final : public Service, public IAnalyticsManager {
public:
    void InitGameActor(Handle<IBackupProvider> backup);
    int OnGameInitHandlingRank() const override { return 50; }

    void SendFBSoftPurchaseEvent(std::string_view currencyId, float count) override;
    void SendFBEndTutorialEvent(bool success) override;
    void SendFBCompletedRegistrationEvent() override;
    void SendFBEndLevelEvent() override;
    void SendCustomEvent(std::string_view name, JournalParameters parameters = {}) override;

private:
    Handle<IBackupProvider> backupProvider;
    bool didDispatchEndTutoEvent = false;
};

/// Gathers the parameters of an AnalyticsEvent and sends it. With the runner on, a game over is told from the main
/// runner's gameplay, and is not sent at all without a main runner.
class CmdSendAnalyticsEvent final : public CoreGameCommand {
public:
    CmdSendAnalyticsEvent(Handle<IAnalyticsManager> analytics, Handle<IRunnersManager> runners,
                          Handle<ISceneFlowProvider> sceneFlow)
        : analytics(analytics), runners(runners), sceneFlow(sceneFlow) {}
    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<IAnalyticsManager> analytics;
    Handle<IRunnersManager> runners;
    Handle<ISceneFlowProvider> sceneFlow;
};

/// Opens the store page, and thanks the player with an achievement.
class CmdRateThisApp final : public CoreGameCommand {
public:
    explicit CmdRateThisApp(Handle<IAchievementsProvider> achievements) : achievements(achievements) {}
    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<IAchievementsProvider> achievements;
};

} // namespace Tarvo
