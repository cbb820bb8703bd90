#include "backend/BackendServer.h"

#include "backend/BackendService.h"
#include "backend/Protocol.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

namespace Tarvo {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* JsonType = "application/json";
constexpr int StatusBadRequest = 400;
constexpr int StatusTooLarge = 413;
constexpr int StatusBusy = 503;

/// All that one connection may send. Far beyond a request and its headers, so that a request that is too large is
/// still read to its end and told so, while a thousand connections cannot take much memory.
constexpr std::size_t MaxConnectionBytes = 256 * 1024;
/// The system caps it at its own limit.
constexpr int ListenQueue = 4096;
constexpr std::chrono::milliseconds WriteTime{5000};
/// How often the reading thread looks for connections past their time, and whether it may accept again.
constexpr int SweepMilliseconds = 100;

/// The library reads a body into memory before it routes, and its size limit holds only for bodies that
/// are neither chunked nor compressed. So only what the client sends gets that far.
bool isExpected(const httplib::Request& request) {
    if (request.method == "GET")
        return request.path == Protocol::HealthPath;
    return request.method == "POST" && request.path == Protocol::RequestPath && request.has_header("Content-Length") &&
           !request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding");
}

/// An open file, closed with its owner.
class Socket {
public:
    explicit Socket(int number = -1) : number(number) {}
    Socket(Socket&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Socket& operator=(Socket other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
    ~Socket() {
        if (number >= 0)
            ::close(number);
    }
    int Number() const { return number; }

private:
    int number;
};

/// The value of the first header of that name, which is in lower case. `headers` ends before the blank line.
std::optional<std::string_view> headerValue(std::string_view headers, std::string_view name) {
    for (std::size_t start = headers.find("\r\n"); start != std::string_view::npos;) {
        const std::size_t end = headers.find("\r\n", start + 2);
        const std::string_view line = headers.substr(start + 2, end - start - 2);
        if (line.size() > name.size() && line[name.size()] == ':' &&
            std::ranges::equal(line.substr(0, name.size()), name,
                               [](char a, char b) { return std::tolower(a) == b; })) {
            std::string_view value = line.substr(name.size() + 1);
            value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
            return value.substr(0, value.find_last_not_of(" \t") + 1);
        }
        start = end;
    }
    return std::nullopt;
}

/// The length that a request's headers give its body, or 0.
std::size_t declaredLength(std::string_view headers) {
    std::size_t length = 0;
    for (const char digit : headerValue(headers, "content-length").value_or(""))
        if (digit >= '0' && digit <= '9')
            length = std::min(length * 10 + std::size_t(digit - '0'), MaxConnectionBytes);
    return length;
}

/// A connection, and what it has sent of its request so far.
struct Arrival {
    Socket socket;
    std::string address;
    Clock::time_point deadline;
    std::string bytes;
    std::size_t whole = 0; ///< The request's length, once its headers have come; 0 before.

    /// Reads what has come. False when the connection is of no more use.
    bool Read() {
        std::array<char, 16 * 1024> buffer{};
        while (!IsDone()) {
            const ssize_t count =
                ::recv(socket.Number(), buffer.data(), std::min(buffer.size(), MaxConnectionBytes - bytes.size()), 0);
            if (count < 0)
                return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
            if (count == 0) {
                // The client has said all it will. What it sent may still be answered.
                whole = bytes.size();
                return !bytes.empty();
            }
            const std::size_t searchFrom = bytes.size() < 3 ? 0 : bytes.size() - 3;
            bytes.append(buffer.data(), std::size_t(count));
            if (whole == 0)
                if (const std::size_t end = bytes.find("\r\n\r\n", searchFrom); end != std::string::npos)
                    readHeaders(std::string_view(bytes).substr(0, end));
        }
        return true;
    }

    bool IsDone() const { return (whole > 0 && bytes.size() >= whole) || bytes.size() >= MaxConnectionBytes; }

private:
    void readHeaders(std::string_view headers) {
        whole = headers.size() + 4 + declaredLength(headers);
        // A client that asks leaves the body unsent until it is told to go on, or tires of waiting.
        constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";
        if (bytes.size() < whole && headerValue(headers, "expect") == "100-continue")
            ::send(socket.Number(), goOn.data(), goOn.size(), MSG_NOSIGNAL);
    }
};

/// Hands the library the request that has come, and writes its answer to the connection.
class ArrivedStream final : public httplib::Stream {
public:
    explicit ArrivedStream(const Arrival& arrival) : arrival(arrival), deadline(Clock::now() + WriteTime) {}

    bool is_readable() const override { return next < arrival.bytes.size(); }
    bool is_writable() const override { return waitForRoom(); }

    ssize_t read(char* bytes, std::size_t size) override {
        const std::size_t count = std::min(size, arrival.bytes.size() - next);
        std::memcpy(bytes, arrival.bytes.data() + next, count);
        next += count;
        return ssize_t(count);
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        while (waitForRoom()) {
            const ssize_t count = ::send(arrival.socket.Number(), bytes, size, MSG_NOSIGNAL);
            if (count >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                return count;
        }
        return -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = arrival.address;
        port = 0;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip.clear();
        port = 0;
    }
    socket_t socket() const override { return arrival.socket.Number(); }

private:
    bool waitForRoom() const {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd watched{.fd = arrival.socket.Number(), .events = POLLOUT, .revents = 0};
        return left > 0 && TEMP_FAILURE_RETRY(::poll(&watched, 1, int(left))) > 0;
    }

    const Arrival& arrival;
    const Clock::time_point deadline;
    std::size_t next = 0;
};

/// The library's parsing, routing and answering, for requests that have already come.
class Router final : public httplib::Server {
public:
    void Serve(httplib::Stream& stream) {
        bool isClosed = true;
        process_request(stream, /*close_connection=*/true, isClosed, nullptr);
    }
};

std::string addressOf(const sockaddr_storage& address) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    const void* bytes = address.ss_family == AF_INET6
                            ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(address).sin6_addr)
                            : static_cast<const void*>(&reinterpret_cast<const sockaddr_in&>(address).sin_addr);
    return ::inet_ntop(address.ss_family, bytes, text.data(), text.size()) ? text.data() : "";
}

/// The listening socket and its port, or a negative number.
std::pair<Socket, int> listenOn(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.empty() ? nullptr : host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return {Socket(), -1};
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, ::freeaddrinfo);
    for (const addrinfo* address = found; address; address = address->ai_next) {
        Socket listening(
            ::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address->ai_protocol));
        // Not SO_REUSEPORT, which would let a second server take half of the first one's players.
        const int on = 1;
        ::setsockopt(listening.Number(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_storage bound{};
        socklen_t size = sizeof bound;
        if (::bind(listening.Number(), address->ai_addr, address->ai_addrlen) == 0 &&
            ::listen(listening.Number(), ListenQueue) == 0 &&
            ::getsockname(listening.Number(), reinterpret_cast<sockaddr*>(&bound), &size) == 0)
            return {std::move(listening),
                    ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(bound).sin6_port
                                                      : reinterpret_cast<const sockaddr_in&>(bound).sin_port)};
    }
    return {Socket(), -1};
}

} // namespace

class BackendServer::Reader {
public:
    Reader(Socket listeningSocket, BackendService& service, UtcClock clock, const BackendServerOptions& options)
        : options(options), listening(std::move(listeningSocket)), poller(::epoll_create1(EPOLL_CLOEXEC)),
          wake(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
        route(service, std::move(clock));
        watch(wake.Number());
        watch(listening.Number());
        const unsigned processors = std::thread::hardware_concurrency();
        const int threads = options.threads > 0 ? options.threads : std::clamp(int(processors), 4, 32);
        for (int i = 0; i < threads; ++i)
            answerers.emplace_back([this] { answer(); });
        reading = std::jthread([this] { read(); });
    }

    ~Reader() {
        {
            const std::scoped_lock lock(mutex);
            isStopping = true;
        }
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wake.Number(), &one, sizeof one);
        arrived.notify_all();
        reading.join();
        for (std::jthread& answerer : answerers)
            answerer.join();
    }

private:
    void route(BackendService& service, UtcClock clock) {
        using httplib::Request, httplib::Response;
        using Routing = httplib::Server::HandlerResponse;
        router.set_payload_max_length(Protocol::MaxRequestBytes);
        router.set_pre_routing_handler([](const Request& request, Response& response) {
            if (isExpected(request))
                return Routing::Unhandled;
            response.status = StatusBadRequest;
            return Routing::Handled;
        });
        router.Get(std::string(Protocol::HealthPath),
                   [](const Request&, Response& response) { response.set_content("{}", JsonType); });
        router.Post(std::string(Protocol::RequestPath), [&service, clock](const Request& request, Response& response) {
            const std::int64_t now = clock();
            if (auto answer = service.AnswerFrom(request.remote_addr, request.body, now)) {
                response.set_content(*answer, JsonType);
            } else {
                // To the client, a backend that is away for a while: it tries again later.
                response.status = StatusBusy;
                response.set_header("Retry-After", "2");
                response.set_content(service.Refuse(Protocol::Error::Busy, now), JsonType);
            }
        });
        router.set_error_handler(
            httplib::Server::HandlerWithResponse([&service, clock](const Request&, Response& response) -> Routing {
                if (response.status == StatusBusy)
                    return Routing::Unhandled;
                const auto error =
                    response.status == StatusTooLarge ? Protocol::Error::TooLarge : Protocol::Error::BadRequest;
                response.set_content(service.Refuse(error, clock()), JsonType);
                return Routing::Handled;
            }));
    }

    void watch(int socket) const {
        epoll_event event{.events = EPOLLIN, .data = {.fd = socket}};
        ::epoll_ctl(poller.Number(), EPOLL_CTL_ADD, socket, &event);
    }

    void unwatch(int socket) const { ::epoll_ctl(poller.Number(), EPOLL_CTL_DEL, socket, nullptr); }

    /// Reads every connection until its request is whole, and hands it on.
    void read() {
        std::unordered_map<int, Arrival> waiting;
        std::array<epoll_event, 256> events{};
        bool isAccepting = true;
        for (;;) {
            const int count = ::epoll_wait(poller.Number(), events.data(), int(events.size()), SweepMilliseconds);
            for (int i = 0; i < count; ++i) {
                const int socket = events[std::size_t(i)].data.fd;
                if (socket == wake.Number())
                    return;
                if (socket == listening.Number()) {
                    accept(waiting);
                    continue;
                }
                const auto found = waiting.find(socket);
                if (found == waiting.end())
                    continue;
                const bool isOfUse = found->second.Read();
                if (!isOfUse || found->second.IsDone()) {
                    unwatch(socket);
                    if (isOfUse)
                        handOn(std::move(found->second));
                    else
                        --open;
                    waiting.erase(found);
                }
            }
            sweep(waiting);
            // When every connection is being answered, new ones wait in the listen queue, which the system bounds.
            if (const bool mayAccept = open < options.maxConnections || !waiting.empty(); mayAccept != isAccepting) {
                isAccepting = mayAccept;
                isAccepting ? watch(listening.Number()) : unwatch(listening.Number());
            }
        }
    }

    /// At the limit, a new connection takes the place of the one that has been sending the longest: a
    /// request that comes whole at once is answered, however many others trickle in.
    void accept(std::unordered_map<int, Arrival>& waiting) {
        while (open < options.maxConnections || !waiting.empty()) {
            sockaddr_storage address{};
            socklen_t size = sizeof address;
            Socket socket(::accept4(listening.Number(), reinterpret_cast<sockaddr*>(&address), &size,
                                    SOCK_NONBLOCK | SOCK_CLOEXEC));
            if (socket.Number() < 0)
                return;
            if (open >= options.maxConnections) {
                const auto oldest = std::ranges::min_element(
                    waiting, [](const auto& a, const auto& b) { return a.second.deadline < b.second.deadline; });
                unwatch(oldest->first);
                waiting.erase(oldest);
                --open;
            }
            const int on = 1;
            ::setsockopt(socket.Number(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            const int number = socket.Number();
            ++open;
            waiting.emplace(number, Arrival{.socket = std::move(socket),
                                            .address = addressOf(address),
                                            .deadline = Clock::now() + options.requestTime,
                                            .bytes = {},
                                            .whole = 0});
            watch(number);
        }
    }

    /// Closes the connections that are past their time.
    void sweep(std::unordered_map<int, Arrival>& waiting) {
        const Clock::time_point now = Clock::now();
        if (now < nextSweep)
            return;
        nextSweep = now + std::chrono::milliseconds(SweepMilliseconds);
        open -= int(std::erase_if(waiting, [&](const auto& entry) {
            if (entry.second.deadline > now)
                return false;
            unwatch(entry.first);
            return true;
        }));
    }

    void handOn(Arrival arrival) {
        const std::scoped_lock lock(mutex);
        queue.push_back(std::move(arrival));
        arrived.notify_one();
    }

    void answer() {
        for (;;) {
            std::unique_lock lock(mutex);
            arrived.wait(lock, [this] { return isStopping || !queue.empty(); });
            if (isStopping)
                return;
            const Arrival arrival = std::move(queue.front());
            queue.pop_front();
            lock.unlock();

            ArrivedStream stream(arrival);
            router.Serve(stream);
            ::shutdown(arrival.socket.Number(), SHUT_RDWR);
            --open;
        }
    }

    const BackendServerOptions options;
    Router router;
    const Socket listening;
    const Socket poller;
    const Socket wake;
    std::atomic<int> open = 0; ///< Connections accepted and not closed yet.
    Clock::time_point nextSweep;

    std::mutex mutex; ///< Guards the two below.
    std::deque<Arrival> queue;
    bool isStopping = false;
    std::condition_variable arrived;

    std::vector<std::jthread> answerers;
    std::jthread reading;
};

BackendServer::BackendServer(BackendService& service, const std::string& host, int wantedPort, UtcClock clock,
                             BackendServerOptions options) {
    auto [listening, boundPort] = listenOn(host, wantedPort);
    if (boundPort < 0)
        throw std::runtime_error(
            fmt::format("Cannot listen on {}:{}. Is the address this machine's, and the port free?", host, wantedPort));
    port = boundPort;
    reader = std::make_unique<Reader>(std::move(listening), service, std::move(clock), options);
}

BackendServer::~BackendServer() = default;

} // namespace Tarvo
