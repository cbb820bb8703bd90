#pragma once

#include "core/actors/IGameActor.h"
#include "core/events/EventDispatcher.h"
#include "platform/online/BackendResponse.h"
#include "services/api/IBackendCallsProvider.h"

namespace Tarvo {

/// Takes what any answer may carry (the server's time, the live version), announces errors, and passes the answer on to
/// the service that asked. A listener of its EVT_CTR_ON_REQUEST_ERROR hears one error at most.
class BackendCallhandler final : public EventDispatcher, public IBackendCallhandler {
public:
    using Step = Callback<const BackendResponse&>;

    /// Requests go to the core command dispatcher through `forwarder`; without one they stay on the handler.
    explicit BackendCallhandler(IGameActor* forwarder, Step onSuccess = {}, Step onError = {})
        : forwarder(forwarder), processSuccess(std::move(onSuccess)), processError(std::move(onError)) {}

    void OnCallActionSuccess(const BackendResponse* response) override;
    void OnCallActionError(const BackendResponse* response) override;
    ActionId LastActionId() const override { return lastActionId; }
    void SetLastActionId(ActionId id) override { lastActionId = id; }

private:
    void readServerTime(const BackendData& data);
    void readLiveVersion(const BackendData& data);
    void buildError(ActionId action, const BackendResponse* response);
    void forward(std::string_view type, IEventData& data);

    Handle<IGameActor> forwarder;
    Step processSuccess;
    Step processError;
    ActionId lastActionId = ActionId::NONE;
};

} // namespace Tarvo
