/*
 * Carries requests to a backend, either the library inside the game with its own database file or
 * a server over HTTP. Make picks one by the options. The embedded transport opens its database
 * when a call needs it, and both opening and answering can end in setAside, which TakeSetAside
 * then reports once. The HTTP transport judges by the status whether a reply came from the backend
 * at all.
 */
#include "platform/online/BackendTransport.h"

#include "backend/BackendService.h"
#include "backend/Protocol.h"
#include "engine/base/Log.h"
#include "platform/PlatformOptions.h"
#include "platform/online/HttpEndpoint.h"
#include "platform/storage/DataFolder.h"

namespace Tarvo {
namespace {

/// The backend library inside the game. Its database is opened on first use, off the main thread. A damaged
/// or empty one is set aside, when it is opened and when a request finds it damaged, and a new one is begun.
class EmbeddedTransport : public BackendTransport {
public:
    explicit EmbeddedTransport(const DataFolder& folder) : folder(folder), file(folder.Root() / FileName) {}

    bool Probe(bool) override { return open(); }

    std::optional<std::string> Exchange(std::string request, std::int64_t now) override {
        if (!open())
            return std::nullopt;
        std::string answer = service->Answer(request, now);
        if (service->HasFoundDamage()) {
            // The service goes first, so that the database is closed before its files are moved.
            // The answer is still returned, and the next call to open begins a new database.
            service.reset();
            setAside();
        }
        return answer;
    }

    bool TakeSetAside() override { return std::exchange(hasSetAside, false); }

private:
    static constexpr std::string_view FileName = "backend.db";

    bool open() {
        if (service)
            return true;
        // There are two passes at most. A damaged file throws in the first and is moved away; the
        // second then finds no file and makes a new one, and a failure there is final.
        for (bool maySetAside = true;; maySetAside = false) {
            try {
                std::error_code error;
                const auto size = std::filesystem::file_size(file, error);
                // SQLite would take an empty file for a new database, and lose the player's account in silence.
                if (!error && size == 0)
                    throw SqlError("the file is empty", true);
                service.emplace(file);
                // No error from file_size means that the file was there before, so a database just
                // made is not checked.
                if (!error && !service->IsWhole())
                    throw SqlError("the file is damaged", true);
                return true;
            } catch (const SqlError& error) {
                // A database that failed IsWhole is still open here, and must be closed before
                // setAside moves it.
                service.reset();
                if (error.IsDamaged() && maySetAside && setAside())
                    continue;
                if (!std::exchange(hasWarned, true))
                    Log::Warning("Cannot open {}: {}. The game goes on offline.", file.string(), error.what());
                return false;
            }
        }
    }

    bool setAside() {
        const std::filesystem::path copy = folder.Root() / folder.NameForDamagedCopy(FileName);
        std::error_code error;
        // The write-ahead log goes before the database, so that a new database cannot meet the old
        // log if the game is killed in between. A missing log is no failure: each call overwrites
        // the error, and the last rename alone decides.
        std::filesystem::rename(file.string() + "-wal", copy.string() + "-wal", error);
        std::filesystem::remove(file.string() + "-shm", error);
        std::filesystem::rename(file, copy, error);
        if (error)
            return false;
        Log::Warning("{} is damaged: it is kept as {}, and a new one is made", FileName, copy.string());
        hasSetAside = true;
        return true;
    }

    const DataFolder& folder;
    const std::filesystem::path file;
    std::optional<BackendService> service;
    bool hasWarned = false;
    bool hasSetAside = false;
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
        // Status 0 means that no whole reply came. So 404 counts as an answer, and 503 does not.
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
