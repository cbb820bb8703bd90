#include "backend/BackendServer.h"

#include "backend/BackendService.h"
#include "backend/Protocol.h"
#include "backend/private/BoundedStream.h"

#include <fmt/format.h>
#include <httplib.h>
#include <sys/socket.h>

namespace Tarvo {
namespace {

constexpr const char* JsonType = "application/json";
constexpr int StatusBadRequest = 400;
constexpr int StatusTooLarge = 413;

/// The library reads a body into memory before it routes, and its size limit holds only for bodies that
/// are neither chunked nor compressed. So only what the client sends gets that far.
bool isExpected(const httplib::Request& request) {
    if (request.method == "GET")
        return request.path == Protocol::HealthPath;
    return request.method == "POST" && request.path == Protocol::RequestPath && request.has_header("Content-Length") &&
           !request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding");
}

/// All that one connection may send. The library keeps every header line that it is sent, however many there
/// are, so only a limit on the bytes bounds them. Far beyond a request and its headers, so that a request that
/// is too large is still read to its end and told so.
constexpr std::size_t MaxConnectionBytes = 1024 * 1024;

/// Serves one request on each connection, through a `BoundedStream`.
class BoundedServer final : public httplib::Server {
    bool process_and_close_socket(socket_t socket) override {
        BoundedStream stream(socket, MaxConnectionBytes, read_timeout_sec_, write_timeout_sec_);
        bool isClosed = true;
        const bool isServed = process_request(stream, /*close_connection=*/true, isClosed, nullptr);
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return isServed;
    }
};

} // namespace

BackendServer::BackendServer(BackendService& service, const std::string& host, int wantedPort, UtcClock clock)
    : server(std::make_unique<BoundedServer>()), port(wantedPort) {
    using httplib::Request, httplib::Response;
    using Routing = httplib::Server::HandlerResponse;

    server->set_payload_max_length(Protocol::MaxRequestBytes);
    // An idle connection would hold one of the few serving threads. `BoundedServer` serves one request anyway.
    server->set_keep_alive_max_count(1);
    server->set_tcp_nodelay(true);
    // The default also sets SO_REUSEPORT, which lets a second server take half of the first one's players.
    server->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    server->set_pre_routing_handler([](const Request& request, Response& response) {
        if (isExpected(request))
            return Routing::Unhandled;
        response.status = StatusBadRequest;
        return Routing::Handled;
    });
    server->Get(std::string(Protocol::HealthPath),
                [](const Request&, Response& response) { response.set_content("{}", JsonType); });
    server->Post(std::string(Protocol::RequestPath), [&service, clock](const Request& request, Response& response) {
        response.set_content(service.Answer(request.body, clock()), JsonType);
    });
    server->set_error_handler([&service, clock](const Request&, Response& response) {
        const auto error = response.status == StatusTooLarge ? Protocol::Error::TooLarge : Protocol::Error::BadRequest;
        response.set_content(service.Refuse(error, clock()), JsonType);
    });

    if (wantedPort == 0)
        port = server->bind_to_any_port(host);
    if (wantedPort == 0 ? port < 0 : !server->bind_to_port(host, port))
        throw std::runtime_error(
            fmt::format("Cannot listen on {}:{}. Is the address this machine's, and the port free?", host, wantedPort));

    listener = std::jthread([this] { server->listen_after_bind(); });
    // Stopping a server that is not running yet does nothing, and the destructor would wait for ever.
    while (!server->is_running())
        std::this_thread::yield();
}

BackendServer::~BackendServer() {
    server->stop();
}

} // namespace Tarvo
