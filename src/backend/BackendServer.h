#pragma once

#include "backend/UtcClock.h"

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Tarvo {

class BackendService;

/// Serves a `BackendService` over HTTP, on threads of its own, for as long as it lives.
class BackendServer {
public:
    /// Port 0 picks a free one. Throws `std::runtime_error` when the address cannot be listened on.
    /// The clock is called from the serving threads.
    BackendServer(BackendService& service, const std::string& host, int port, UtcClock clock = SystemUtcNow);
    ~BackendServer();

    int Port() const { return port; }

private:
    std::unique_ptr<httplib::Server> server;
    int port;
    std::jthread listener;
};

} // namespace Tarvo
