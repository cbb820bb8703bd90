#pragma once

#include "backend/UtcClock.h"

#include <chrono>
#include <memory>
#include <string>

namespace Tarvo {

class BackendService;

/// What the operator of a server may set.
struct BackendServerOptions {
    /// From the connection's opening to the last byte of its request; a connection still sending then is closed.
    std::chrono::milliseconds requestTime{10'000};
    /// Connections open at once. Beyond them, a new one closes the one that has been sending its request the
    /// longest; when all are being answered, new ones wait in the listen queue.
    int maxConnections = 1000;
    /// Threads that answer requests that have arrived whole; 0: one a processor, from 4 to 32.
    int threads = 0;
};

/// Serves a `BackendService` over HTTP, for as long as it lives. One thread reads every connection until its
/// request has come whole, so a slow client holds no more than its socket; then one of a few threads answers.
class BackendServer {
public:
    /// Port 0 picks a free one. Throws `std::runtime_error` when the address cannot be listened on.
    /// The clock is called from the serving threads.
    BackendServer(BackendService& service, const std::string& host, int port, UtcClock clock = SystemUtcNow,
                  BackendServerOptions options = {});
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    int Port() const { return port; }

private:
    class Reader;

    int port;
    std::unique_ptr<Reader> reader;
};

} // namespace Tarvo
