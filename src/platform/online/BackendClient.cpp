/*
 * Queues the game's requests and sends them one at a time through the transport on another thread,
 * while all state and callbacks stay with the caller of `Pump`. Each `Pump` collects a finished
 * call, fails overdue requests while the backend is lost, reports a change of availability and
 * then starts the next probe or exchange. A balance change gets an id that is stored as a doubt
 * before it is sent. If its outcome stays unknown, later currency requests ask the backend to void
 * it.
 */
#include "platform/online/BackendClient.h"

#include "backend/Secrets.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "platform/FrameQueue.h"
#include "platform/PlatformOptions.h"
#include "platform/online/BackendTransport.h"
#include "platform/online/private/BackendDataJson.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SaveFiles.h"

namespace Tarvo {
namespace {

constexpr std::string_view SecretFile = "install.secret";
constexpr std::string_view DoubtsFile = "unanswered_changes.kesh";
constexpr float SecondsBetweenProbes = 2;

/// The attributes of a currency request; null for any other request.
const BackendData* currencyAttributes(const BackendRequest& request) {
    const auto* attributes = request.parameters.Find<BackendData>("attributes");
    return attributes && attributes->Contains("CREDIT") ? attributes : nullptr;
}

bool movesMoney(const BackendData& attributes) {
    // Leans towards yes: a single value counts as zero only when it is exactly the text "0", so
    // "00" or a value of another type is treated as moving money. With lists, one amount other
    // than 0 is enough.
    const auto isNonZero = [&](std::string_view single, std::string_view many) {
        if (const auto* lists = attributes.Find<BackendData>(single)) {
            const auto* amounts = lists->Find<BackendData::Numbers>(many);
            return amounts && std::ranges::any_of(*amounts, [](std::int64_t amount) { return amount != 0; });
        }
        const auto* text = attributes.Find<std::string>(single);
        return attributes.Contains(single) && !(text && *text == "0");
    };
    return isNonZero("DEBIT", "DEBITS") || isNonZero("CREDIT", "CREDITS");
}

} // namespace

BackendClient::BackendClient(const PlatformOptions& options, DataFolder& folder, SaveFiles& files, std::string country)
    : options(options), folder(folder), files(files), country(std::move(country)),
      transport(BackendTransport::Make(options, folder)), reach(transport ? Reach::Unknown : Reach::Lost) {
    doubts = FindSaved<std::vector<std::string>>(files.LoadAll(DoubtsFile), doubtsTag()).value_or(doubts);
    // One damaged id would have every currency request refused.
    std::erase_if(doubts, [](const std::string& id) { return !Secrets::IsToken(id); });
}

BackendClient::~BackendClient() {
    // The other thread uses the transport through a plain pointer, so it has to finish before the
    // members are destroyed.
    if (inFlight.valid()) {
        transport->Abandon();
        inFlight.wait();
    }
}

void BackendClient::Send(BackendRequest request, AnswerCallback onSuccess, AnswerCallback onError) {
    // Adding to the end of a deque leaves references to its elements valid, so a listener of
    // `requestSent` may itself send. The session is noted now so that a later `ResetLogin` does
    // not affect this request.
    const Pending& pending = queue.emplace_back(Pending{.request = std::move(request),
                                                        .onSuccess = std::move(onSuccess),
                                                        .onError = std::move(onError),
                                                        .id = std::to_string(++sentCount),
                                                        .frame = Time().frame,
                                                        .session = session});
    if (application.debugBuild)
        Log::Info("{} request {}: {}", application.previewBuild ? "Preview backend" : "Backend", pending.id,
                  pending.request.Describe());
    requestSent.CallGuarded(pending.request);
}

void BackendClient::Pump(float unscaledDeltaSeconds) {
    secondsUntilProbe = std::max(0.f, secondsUntilProbe - unscaledDeltaSeconds);
    // In deterministic mode `collect` blocks until the call is done, so the frame of an answer
    // does not depend on the timing of threads.
    if (inFlight.valid() &&
        (options.deterministic || inFlight.wait_for(std::chrono::seconds(0)) == std::future_status::ready))
        collect();

    // Requests that the callbacks send in this frame are not due yet, which ends the loop. No
    // exchange can be running here, because none is started while the backend is lost.
    while (reach == Reach::Lost && isOldestDue())
        failOldest(Protocol::Error::Timeout);

    if (const bool available = wantsConnection && reach == Reach::Reached; available != isReportedAvailable) {
        // Set before the signal, so that `IsAvailable` already agrees with what listeners are
        // told.
        isReportedAvailable = available;
        availabilityChanged.CallGuarded(available);
    }
    if (transport && activity == Activity::Idle)
        startNext();
}

void BackendClient::collect() {
    const bool wasExchange = std::exchange(activity, Activity::Idle) == Activity::Exchanging;
    const std::optional<std::string> answer = inFlight.get();
    setReach(answer ? Reach::Reached : Reach::Lost);
    if (transport->TakeSetAside()) {
        folder.RaiseNotice("ERROR_BACKEND_DAMAGED");
        isNewDatabase = true;
    }
    // An exchange that got nothing leaves its request in the queue. The reach is now `Lost`, so
    // `Pump` fails it with a timeout, and its change id stays among the doubts.
    if (wasExchange && answer) {
        BackendResponse response = BackendResponse::Parse(*answer, session);
        // Must come before `answerOldest`, which takes the request with its ids out of the queue.
        settleDoubts(queue.front(), response);
        answerOldest(std::move(response));
    }
}

void BackendClient::startNext() {
    // While the reach is unknown, a waiting request serves as the test itself, so a probe is
    // needed only with an empty queue. Once the backend is lost, probes alone are sent until one
    // gets through.
    const bool mustProbe = reach == Reach::Lost || (reach == Reach::Unknown && wantsConnection && queue.empty());
    if (mustProbe && secondsUntilProbe == 0) {
        activity = Activity::Probing;
        // An empty string is enough for success, as `collect` only looks at whether there is a
        // value. The captures are copies, so the thread does not touch the client's fields.
        inFlight = std::async(std::launch::async, [road = transport.get(), silent = !hasSentAnything] {
            return road->Probe(silent) ? std::optional<std::string>("") : std::nullopt;
        });
    } else if (!mustProbe && !queue.empty()) {
        if (auto body = encode(queue.front())) {
            activity = Activity::Exchanging;
            hasSentAnything = true;
            inFlight = std::async(std::launch::async, &BackendTransport::Exchange, transport.get(), std::move(*body),
                                  options.clock());
        } else if (isOldestDue()) {
            failOldest(Protocol::Error::Storage);
        }
    }
}

/// Nothing when the request needs the install's secret and that cannot be kept.
std::optional<std::string> BackendClient::encode(Pending& pending) {
    const BackendRequest& request = pending.request;
    WireJson json = {{"type", request.type}};
    json.update(ToWire(request.parameters));
    json.update(ToWire(request.credentials));
    // A request sent right behind its sign-in had no session yet.
    json["session"] = pending.session.empty() ? session : pending.session;

    const bool isDeviceSignIn = request.type == Protocol::Type::DeviceAuthentication;
    if (isDeviceSignIn || request.type == Protocol::Type::GameServicesConnect)
        json.update({{"apiKey", application.apiKey}, {"apiSecret", application.apiSecret}, {"country", country}});
    if (isDeviceSignIn) {
        // This exit comes before any change id is made, so repeated attempts do not pile up
        // doubts.
        const auto secret = folder.Secret(SecretFile);
        if (!secret)
            return std::nullopt;
        json["secret"] = *secret;
    }

    if (const BackendData* attributes = currencyAttributes(request)) {
        // Copied before the request's own id is added, so that it does not void itself. Doubts
        // beyond the list limit wait for a later currency request.
        pending.voided = doubts;
        pending.voided.resize(std::min(doubts.size(), Protocol::MaxListLength));
        json["void"] = pending.voided;
        if (movesMoney(*attributes)) {
            pending.changeId = Secrets::NewToken();
            json["change"] = pending.changeId;
            // On disk before it leaves, in case the game does not live to see the answer.
            doubts.push_back(pending.changeId);
            saveDoubts();
        }
    }
    return DumpWire(json);
}

void BackendClient::settleDoubts(const Pending& pending, const BackendResponse& response) {
    // An answer that cannot be read says nothing about the outcome, so all doubts stand.
    if (response.error == Protocol::Error::BadAnswer)
        return;
    // A refused request changed nothing: its own outcome is known, but what it was to void still stands.
    const auto isSettled = [&](const std::string& id) {
        // With A and B in doubt and C as the request's own change, success clears all three, while
        // a refusal clears C and keeps A and B.
        return id == pending.changeId || (!response.HasErrors() && std::ranges::count(pending.voided, id) > 0);
    };
    if (std::erase_if(doubts, isSettled) > 0)
        saveDoubts();
}

void BackendClient::saveDoubts() {
    files.Commit(DoubtsFile, {{doubtsTag(), doubts}});
}

/// Only the backend that a change went to can void it.
std::string BackendClient::doubtsTag() const {
    return options.backend == BackendKind::Remote ? Secrets::Hash(options.backendUrl) : "embedded";
}

bool BackendClient::isOldestDue() const {
    // Strictly earlier, so a request is not answered in the frame it was sent, even when it fails
    // at once.
    return !queue.empty() && queue.front().frame < Time().frame;
}

void BackendClient::answerOldest(BackendResponse response) {
    // Taken out of the queue before any callback runs, so the callbacks may send again and find
    // `IsBusy` up to date.
    const Pending pending = std::move(queue.front());
    queue.pop_front();
    response.requestId = pending.id;
    if (application.debugBuild)
        Log::Info("Backend answer {}: {}", pending.id, response.HasErrors() ? response.error : "success");
    answerReceived.CallGuarded(response);
    CallGame(response.HasErrors() ? pending.onError : pending.onSuccess, response);
}

void BackendClient::failOldest(std::string_view error) {
    answerOldest({.error = std::string(error)});
}

void BackendClient::setReach(Reach found) {
    // Warns only on the change to lost, not after each failed probe.
    if (found == Reach::Lost && reach != Reach::Lost && options.backend == BackendKind::Remote)
        Log::Warning("The backend at {} does not answer. The game goes on, and keeps trying.", options.backendUrl);
    // Each failure starts the two seconds again; any success clears the wait.
    secondsUntilProbe = found == Reach::Lost ? SecondsBetweenProbes : 0;
    reach = found;
}

} // namespace Tarvo
