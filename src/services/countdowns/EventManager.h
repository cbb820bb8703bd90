/*
 * Offers an event's countdown, end date and ended flag, together with the commands that drive
 * them. The request for the end date carries the manager's own response handler, so the answer
 * returns to the manager and starts the countdown there. The other commands set the end directly
 * or bring it forward. InitGameActor has to come before StartEvent, which uses the provider stored
 * there.
 */
#pragma once

#include "core/commands/CoreGameCommand.h"
#include "services/Service.h"
#include "services/api/IEventProvider.h"
#include "services/backend/BackendCallhandler.h"
#include "services/countdowns/Deadline.h"

namespace Tarvo {

class IAuthenticationProvider;

/// Counts down to the end of a timed event. No event is running at present, so the wiring neither registers it nor
/// binds its commands.
class EventManager final : public Service, public IEventManager {
public:
    void InitGameActor(Handle<ICountdownProvider> countdowns);
    int OnGameInitHandlingRank() const override { return 30; }
    void Dispose() override;

    // True only while a countdown is held and not over, so it does not depend on the flag behind
    // EventEnded.
    bool HasEvent() const override { return eventCountdown.IsRunning(); }
    Handle<Countdown> EventCountdown() const override { return eventCountdown.Get(); }
    std::int64_t EndEventDateTimestampUTC() const override { return endEventDateTimestampUTC; }
    bool IsCountdownStarted() const override { return eventCountdown.IsStarted(); }
    bool EventEnded() const override { return eventEnded; }
    IBackendCallhandler* ReponseEventHandler() override { return &remoteEventHandler; }
    void StartEvent(std::int64_t endTimestamp) override;
    void SetEventEnded(bool ended) override;

private:
    void onStartCountdown() { DispatchEvent(EventEvent::EVT_EVENT_COUNTDOWN_STARTED); }
    void onEndCountdown();
    void onEndDateAnswer(const BackendResponse& response);

    Handle<ICountdownProvider> countdownProvider;
    // ReponseEventHandler hands out its address, which is valid only as long as this manager
    // lives.
    BackendCallhandler remoteEventHandler{this, {this, &EventManager::onEndDateAnswer}};
    Deadline eventCountdown{{this, &EventManager::onStartCountdown}, {this, &EventManager::onEndCountdown}};
    std::int64_t endEventDateTimestampUTC = 0;
    // Set through SetEventEnded, and cleared by it or by StartEvent for an end in the future. A
    // countdown that runs out leaves it alone.
    bool eventEnded = false;
};

/// Asks the backend when the event ends.
class CmdRequestEndEventDate final : public CoreGameCommand {
public:
    CmdRequestEndEventDate(Handle<IBackendCallsManager> calls, Handle<IEventManager> events,
                           Handle<IAuthenticationProvider> authentication)
        : calls(calls), events(events), authentication(authentication) {}
    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<IBackendCallsManager> calls;
    Handle<IEventManager> events;
    Handle<IAuthenticationProvider> authentication;
};

/// Takes the end from an EventEvent.
class CmdUpdateEndEventDate final : public CoreGameCommand {
public:
    explicit CmdUpdateEndEventDate(Handle<IEventManager> events) : events(events) {}
    void HandleEvent(std::string_view type, IEventData* data) override;

private:
    Handle<IEventManager> events;
};

/// Ends the event ahead of its time.
class CmdOnEventEnded final : public CoreGameCommand {
public:
    explicit CmdOnEventEnded(Handle<IEventManager> events) : events(events) {}
    // A second command changes nothing until the flag has been cleared, so an early end is
    // announced once.
    void HandleEvent(std::string_view, IEventData*) override { events->SetEventEnded(true); }

private:
    Handle<IEventManager> events;
};

} // namespace Tarvo
