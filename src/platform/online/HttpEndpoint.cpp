#include "platform/online/HttpEndpoint.h"

#include "backend/Decimal.h"
#include "backend/Protocol.h"
#include "backend/private/BoundedStream.h"

#include <fmt/format.h>
#include <httplib.h>

#include <csignal>
#include <thread>

namespace Tarvo {
namespace {

using namespace std::chrono_literals;

constexpr auto ConnectTimeout = 3s;
constexpr auto ExchangeTimeout = 8s;

/// Writing to a closed connection must be an error, not the end of the game.
void blockBrokenPipeSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

/// The library keeps every header line of an answer, however many come, and the time-out lets a fast peer
/// send gigabytes. So a connection reads no more than an answer of the largest size and its headers.
constexpr std::size_t MaxConnectionBytes = Protocol::MaxAnswerBytes + 64 * 1024;

class BoundedClient final : public httplib::ClientImpl {
public:
    using ClientImpl::ClientImpl;

private:
    bool process_socket(const Socket& socket, std::function<bool(httplib::Stream&)> callback) override {
        BoundedStream stream(socket.sock, MaxConnectionBytes, read_timeout_sec_, write_timeout_sec_);
        return callback(stream);
    }
};

/// The library's own client has made the TLS session by the time it hands the socket on.
class BoundedTlsClient final : public httplib::SSLClient {
public:
    using SSLClient::SSLClient;

private:
    bool process_socket(const Socket& socket, std::function<bool(httplib::Stream&)> callback) override {
        BoundedStream stream(socket.sock, MaxConnectionBytes, read_timeout_sec_, write_timeout_sec_, socket.ssl);
        return callback(stream);
    }
};

struct Knocker : httplib::ClientImpl {
    using ClientImpl::ClientImpl;

    bool Knock() {
        Socket socket;
        httplib::Error error{};
        return create_and_connect_socket(socket, error) && ::close(socket.sock) == 0;
    }
};

} // namespace

HttpEndpoint::HttpEndpoint(std::string_view url) {
    constexpr std::size_t longestUrl = 2048;
    constexpr int httpPort = 80, httpsPort = 443, highestPort = 65535;
    const std::regex form(R"((https?)://(?:\[([0-9a-fA-F:.]+)\]|([-\w.]+))(?::(\d{1,5}))?(/[!-~]*)?)");
    std::cmatch parts;
    if (url.size() <= longestUrl && std::regex_match(url.data(), url.data() + url.size(), parts, form)) {
        isSecure = parts[1] == "https";
        host = parts[2].matched ? parts[2] : parts[3];
        port = int(ParseDecimal(parts[4].str()).value_or(isSecure ? httpsPort : httpPort));
        path = parts[5];
    }
    if (port < 1 || port > highestPort)
        throw std::invalid_argument(fmt::format("\"{}\" is not an address like http://host:port", url));
}

bool HttpEndpoint::Knock() const {
    Knocker knocker(host, port);
    knocker.set_connection_timeout(ConnectTimeout);
    return knocker.Knock();
}

void HttpEndpoint::Abandon() {
    const std::scoped_lock lock(mutex);
    isAbandoned = true;
    changed.notify_all();
}

HttpEndpoint::Reply HttpEndpoint::send(const char* method, std::string_view subPath, std::string body) {
    blockBrokenPipeSignal();
    const std::unique_ptr<httplib::ClientImpl> client =
        isSecure ? std::unique_ptr<httplib::ClientImpl>(std::make_unique<BoundedTlsClient>(host, port))
                 : std::make_unique<BoundedClient>(host, port);
    client->set_connection_timeout(ConnectTimeout);
    client->set_read_timeout(ExchangeTimeout);
    client->set_tcp_nodelay(true);

    Reply reply;
    httplib::Request request;
    request.method = method;
    request.path = path.empty() ? "/" : path;
    if (!subPath.empty())
        request.path = path.substr(0, path.find_last_not_of('/') + 1).append(subPath);
    request.body = std::move(body);
    if (!request.body.empty())
        request.set_header("Content-Type", "application/json");
    request.content_receiver = [&](const char* data, std::size_t size, std::uint64_t, std::uint64_t) {
        reply.body.append(data, size);
        return reply.body.size() <= Protocol::MaxAnswerBytes;
    };

    // The library's time-outs are per read, so a peer that drips bytes could hold the call for ever.
    const std::jthread watchdog([&](const std::stop_token& finished) {
        blockBrokenPipeSignal();
        std::unique_lock lock(mutex);
        changed.wait_for(lock, finished, ExchangeTimeout, [&] { return isAbandoned; });
        lock.unlock();
        // Stopping has no effect until the connection is open.
        for (; !finished.stop_requested(); std::this_thread::sleep_for(5ms))
            client->stop();
    });

    const httplib::Result result = client->send(request);
    if (!result)
        return {.error = "The request failed: " + httplib::to_string(result.error())};
    reply.status = result->status;
    return reply;
}

} // namespace Tarvo
