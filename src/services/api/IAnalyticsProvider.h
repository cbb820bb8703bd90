/*
 * Splits analytics into a provider with a few fixed social events and a manager that adds custom
 * ones. An AnalyticsEvent carries only its kind; CmdSendAnalyticsEvent gathers the parameters when
 * it handles the event, so they reflect the game at that moment.
 */
#pragma once

#include "core/events/IEventDispatcher.h"
#include "engine/base/Enum.h"
#include "platform/native/EventJournal.h"

namespace Tarvo {

// These identifiers are sent as event names through NameOf, so renaming one changes what the
// journal receives.
TARVO_ENUM(AnalyticsCustomEvent, EVENT_GAME_OVER, EVENT_GO_TO_WORLD, EVENT_SHOW_LEADERBOARD, EVENT_FIRST_DEVICE_AUTH,
           EVENT_END_FIRST_AUTH_FLOW, EVENT_CHANGE_LANGUAGE);
TARVO_ENUM(AnalyticsCustomEventParam, PARAM_NB_SEGMENTS, PARAM_SEGMENT_DB_ID, PARAM_TRAP_ID, PARAM_GAME_OVER_REASON,
           PARAM_SCENE_FLOW_STEP, PARAM_GAME_LANGUAGE);

struct AnalyticsEvent : IEventData {
    static constexpr std::string_view EVT_CTR_SEND_ANALYTICS_EVENT = "EVT_CTR_SEND_ANALYTICS_EVENT";
    static constexpr std::string_view EVT_CTR_RATE_THIS_APP = "EVT_CTR_RATE_THIS_APP";

    AnalyticsEvent() = default;
    explicit AnalyticsEvent(AnalyticsCustomEvent event) : CustomEvent(event) {}

    // A default-constructed event therefore counts as a game over; use the other constructor for
    // any other kind.
    AnalyticsCustomEvent CustomEvent = AnalyticsCustomEvent::EVENT_GAME_OVER;
};

/// Sends the standard social app events.
class IAnalyticsProvider : public virtual IEventDispatcher {
public:
    // A float holds every whole number exactly only up to 16,777,216; a count of 16,777,217 would
    // arrive as 16,777,216.
    virtual void SendFBSoftPurchaseEvent(std::string_view currencyId, float count) = 0;
    /// At most once per install.
    virtual void SendFBEndTutorialEvent(bool success) = 0;
    virtual void SendFBCompletedRegistrationEvent() = 0;
    virtual void SendFBEndLevelEvent() = 0;
};

class IAnalyticsManager : public virtual IAnalyticsProvider {
public:
    virtual void SendCustomEvent(std::string_view name, JournalParameters parameters = {}) = 0;
};

} // namespace Tarvo
