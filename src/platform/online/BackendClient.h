#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Signal.h"
#include "platform/online/BackendRequest.h"
#include "platform/online/BackendResponse.h"

#include <deque>
#include <future>
#include <memory>

namespace Tarvo {

class BackendTransport;
class DataFolder;
class SaveFiles;
struct PlatformOptions;

/// The game's credentials as an application of the backend. Sign-ins carry them.
struct BackendApplication {
    std::string apiKey;
    std::string apiSecret;
    bool debugBuild = false;   ///< Logs every request and its outcome.
    bool previewBuild = false; ///< Marks the logged requests as a preview's; the backend has only one stage.
};

/// The game's end of the backend, whether that is embedded, remote or switched off.
///
/// Every request is answered exactly once, in the order of sending, in a later frame. While the
/// backend is out of reach the answer is the error "timeout". The client keeps the session itself.
class BackendClient {
public:
    using AnswerCallback = Callback<const BackendResponse&>;

    BackendClient(const PlatformOptions& options, DataFolder& folder, SaveFiles& files, std::string country);
    ~BackendClient();

    void Configure(BackendApplication settings) { application = std::move(settings); }

    /// Starts looking for the backend, and goes on looking whenever it is lost. Availability is never
    /// reported before this, so call it once whatever must hear the first report is listening. Until a
    /// request is sent, looking only opens a connection and sends nothing.
    void Connect() { wantsConnection = true; }

    bool IsAvailable() const { return isReportedAvailable; }

    void Send(BackendRequest request, AnswerCallback onSuccess, AnswerCallback onError);

    bool IsAuthenticated() const { return !session.empty(); }
    /// Whether the game's own backend has set a damaged database aside since the last time this was asked.
    /// The one that it began in its place knows nothing of the player's medals.
    bool TakeNewDatabase() { return std::exchange(isNewDatabase, false); }

    /// Forgets the session. Requests that were already sent keep theirs.
    void ResetLogin() { session.clear(); }

    /// Some request has not been answered yet.
    bool IsBusy() const { return !queue.empty(); }

    void Pump(float unscaledDeltaSeconds);

    Signal<bool> availabilityChanged;

    /// For traces. `BackendRequest::Describe` is free of secrets, and so are responses.
    Signal<const BackendRequest&> requestSent;
    Signal<const BackendResponse&> answerReceived;

private:
    struct Pending {
        BackendRequest request;
        AnswerCallback onSuccess;
        AnswerCallback onError;
        std::string id;
        std::int64_t frame = 0; ///< When it was sent.
        std::string session;
        std::string changeId;            ///< Set when the request changes a balance.
        std::vector<std::string> voided; ///< The changes in doubt that it voids.
    };
    enum class Activity { Idle, Probing, Exchanging };
    enum class Reach { Unknown, Reached, Lost };

    void collect();
    void startNext();
    std::optional<std::string> encode(Pending& pending);
    void settleDoubts(const Pending& pending, const BackendResponse& response);
    void saveDoubts();
    void answerOldest(BackendResponse response);
    void failOldest(std::string_view error);
    void setReach(Reach found);
    bool isOldestDue() const;
    std::string doubtsTag() const;

    const PlatformOptions& options;
    DataFolder& folder;
    SaveFiles& files;
    const std::string country;
    BackendApplication application;

    std::unique_ptr<BackendTransport> transport; ///< Null when offline.
    /// The one call into the transport that runs on another thread. It gives nothing when it got nowhere.
    std::future<std::optional<std::string>> inFlight;
    Activity activity = Activity::Idle;
    std::deque<Pending> queue; ///< Only the oldest is ever in flight.
    std::int64_t sentCount = 0;
    std::string session;

    /// Balance changes that were sent, in this run or an earlier one, and whose answer never came.
    std::vector<std::string> doubts;

    bool wantsConnection = false;
    bool isReportedAvailable = false;
    bool hasSentAnything = false;
    bool isNewDatabase = false;
    Reach reach = Reach::Unknown;
    float secondsUntilProbe = 0;
};

} // namespace Tarvo
