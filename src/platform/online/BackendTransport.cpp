#include "platform/online/BackendTransport.h"

#include "backend/BackendService.h"
#include "backend/Protocol.h"
#include "engine/base/Log.h"
#include "platform/PlatformOptions.h"
#include "platform/online/HttpEndpoint.h"
#include "platform/storage/DataFolder.h"

namespace Tarvo {
namespace {

/// The backend library inside the game. Its database is opened on first use, off the main thread.
class EmbeddedTransport : public BackendTransport {
public:
    explicit EmbeddedTransport(const DataFolder& folder)
        : file(folder.Root() / FileName), damagedCopy(folder.Root() / folder.NameForDamagedCopy(FileName)) {}

    bool Probe(bool) override { return open(); }

    std::optional<std::string> Exchange(std::string request, std::int64_t now) override {
        return open() ? std::optional(service->Answer(request, now)) : std::nullopt;
    }

private:
    static constexpr std::string_view FileName = "backend.db";

    bool open() {
        try {
            if (!service)
                service.emplace(file);
            return true;
        } catch (const SqlError& error) {
            if (error.IsDamaged() && !std::exchange(hasSetAside, true) && setAside())
                return open();
            if (!std::exchange(hasWarned, true))
                Log::Warning("Cannot open {}: {}. The game goes on offline.", file.string(), error.what());
            return false;
        }
    }

    bool setAside() const {
        std::error_code error;
        std::filesystem::rename(file.string() + "-wal", damagedCopy.string() + "-wal", error);
        std::filesystem::rename(file, damagedCopy, error);
        if (!error)
            Log::Warning("{} is damaged: it is kept as {}, and a new one is made", FileName, damagedCopy.string());
        return !error;
    }

    const std::filesystem::path file;
    const std::filesystem::path damagedCopy;
    std::optional<BackendService> service;
    bool hasSetAside = false;
    bool hasWarned = false;
};

class HttpTransport : public BackendTransport {
public:
    explicit HttpTransport(std::string_view url) : endpoint(url) {}

    bool Probe(bool silent) override {
        return silent ? endpoint.Knock() : isFromBackend(endpoint.Get(Protocol::HealthPath));
    }

    std::optional<std::string> Exchange(std::string request, std::int64_t) override {
        HttpEndpoint::Reply reply = endpoint.PostJson(Protocol::RequestPath, std::move(request));
        return isFromBackend(reply) ? std::optional(std::move(reply.body)) : std::nullopt;
    }

    void Abandon() override { endpoint.Abandon(); }

private:
    /// A server error is a proxy saying that the backend is not behind it.
    static bool isFromBackend(const HttpEndpoint::Reply& reply) {
        constexpr int firstServerError = 500;
        return reply.status > 0 && reply.status < firstServerError;
    }

    HttpEndpoint endpoint;
};

} // namespace

std::unique_ptr<BackendTransport> BackendTransport::Make(const PlatformOptions& options, const DataFolder& folder) {
    switch (options.backend) {
    case BackendKind::Embedded:
        return std::make_unique<EmbeddedTransport>(folder);
    case BackendKind::Remote:
        return std::make_unique<HttpTransport>(options.backendUrl);
    case BackendKind::Offline:
        break;
    }
    return nullptr;
}

} // namespace Tarvo
