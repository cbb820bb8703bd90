/*
 * Drives a listening BackendServer over raw loopback sockets and judges it by the bytes it takes,
 * the answers it sends and when it hangs up. A test builds a BackendService on a database in a
 * scratch folder, then a server on top of it, passing port 0 and connecting to whatever
 * server.Port() reports. Connection does the blocking sends and receives, and post() wraps a JSON
 * body as one complete HTTP request. The server's clock is a lambda that returns a constant, so
 * real time passing does not reach the service through it.
 */
#include "backend/BackendServer.h"

#include "backend/BackendService.h"
#include "backend/Secrets.h"
#include "support/TestEngine.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Tarvo {
namespace {

/// A raw connection, so that the test can send what no HTTP client would.
class Connection {
public:
    explicit Connection(int port) : socketNumber(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(std::uint16_t(port)), .sin_addr = {}, .sin_zero = {}};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(socketNumber, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("Cannot connect to the test's server");
        // So that a server that does not answer fails the test rather than hangs it.
        const timeval timeout{.tv_sec = 5, .tv_usec = 0};
        ::setsockopt(socketNumber, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    }
    ~Connection() { ::close(socketNumber); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// How much of it the peer took before it stopped taking any.
    std::size_t Send(std::string_view bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            // A send may take just part of the bytes, so the loop goes on from where the last one
            // stopped. MSG_NOSIGNAL turns a write to a closed connection into an error return;
            // without it SIGPIPE would end the whole test program.
            const ssize_t count = ::send(socketNumber, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (count <= 0)
                break;
            sent += std::size_t(count);
        }
        return sent;
    }

    /// The server has closed the connection, rather than kept it open without a word.
    bool IsClosedByPeer() {
        std::array<char, 4096> buffer{};
        ssize_t count = 0;
        while ((count = ::recv(socketNumber, buffer.data(), buffer.size(), 0)) > 0) {
        }
        // Zero is an orderly close, and ECONNRESET an abrupt one, which TCP may report when the
        // server closes with bytes still unread. A receive timeout gives -1 with another errno, so
        // a connection that is still open after five silent seconds yields false.
        return count == 0 || errno == ECONNRESET;
    }

    std::string ReceiveAllAfter(std::string_view bytes) {
        Send(bytes);
        return ReceiveAll();
    }

    // Reads until the server closes or five seconds pass without a byte, and returns what came
    // either way, so an answer on a connection that is kept open is still seen.
    std::string ReceiveAll() {
        std::string received;
        std::array<char, 4096> buffer{};
        for (ssize_t count; (count = ::recv(socketNumber, buffer.data(), buffer.size(), 0)) > 0;)
            received.append(buffer.data(), std::size_t(count));
        return received;
    }

private:
    int socketNumber;
};

std::string post(std::string_view body) {
    return fmt::format("POST /v1/request HTTP/1.1\r\nHost: test\r\nContent-Type: application/json\r\n"
                       "Content-Length: {}\r\n\r\n{}",
                       body.size(), body);
}

TEST(BackendServer, ReadsRequestsButNotHeadersWithoutEnd) {
    ScratchFolder folder;
    BackendService service(folder.Path() / "test.db");
    const BackendServer server(service, "127.0.0.1", 0, [] { return TestEngine::START_TIME; });

    // Header lines of 8000 bytes, which each pass the library's own limit, and would all be kept.
    constexpr std::size_t offeredBytes = 64 * 1024 * 1024;
    const std::string line = "X-Filler: " + std::string(8000, 'a') + "\r\n";
    // No blank line follows, so these headers never end. A filler line is 10 + 8000 + 2 = 8012
    // bytes, and 8377 of them carry the flood past 64 MiB.
    std::string flood = "POST /v1/request HTTP/1.1\r\nHost: test\r\n";
    while (flood.size() < offeredBytes)
        flood += line;
    // The bound is 16 MiB rather than something tiny, because the socket buffers on both sides
    // take in bytes that the server has not read.
    EXPECT_LT(Connection(server.Port()).Send(flood), offeredBytes / 4);

    // It still serves, and reads whole requests.
    Connection player(server.Port());
    const std::string request = fmt::format(R"({{"type":"deviceAuthentication","secret":"{}"}})", Secrets::NewToken());
    ASSERT_EQ(player.Send(post(request)), post(request).size());
    EXPECT_THAT(player.ReceiveAll(),
                testing::AllOf(testing::StartsWith("HTTP/1.1 200"), testing::HasSubstr(R"("newPlayer":true)")));

    Connection greedy(server.Port());
    greedy.Send(post(std::string(100'000, ' ')));
    EXPECT_THAT(greedy.ReceiveAll(), testing::HasSubstr(R"("error":"tooLarge")"));
}

TEST(BackendServer, AnswersPlayersWhileOthersTrickleIn) {
    ScratchFolder folder;
    BackendService service(folder.Path() / "test.db");
    // A minute is far longer than the five seconds the player waits for an answer, so the player
    // cannot get through merely because the slow requests ran out of time.
    const BackendServer server(service, "127.0.0.1", 0, [] { return TestEngine::START_TIME; },
                               {.requestTime = std::chrono::minutes(1), .maxConnections = 4, .threads = 1});

    // More connections than the server keeps, and than it has threads, each stopped in its headers.
    std::vector<std::unique_ptr<Connection>> slow;
    for (int i = 0; i < 6; ++i) {
        slow.push_back(std::make_unique<Connection>(server.Port()));
        slow.back()->Send("POST /v1/request HTTP/1.1\r\nHost: te");
    }
    Connection player(server.Port());
    const std::string request = fmt::format(R"({{"type":"deviceAuthentication","secret":"{}"}})", Secrets::NewToken());
    EXPECT_THAT(player.ReceiveAllAfter(post(request)), testing::HasSubstr(R"("newPlayer":true)"));
}

TEST(BackendServer, CutsOffARequestThatTakesTooLong) {
    ScratchFolder folder;
    BackendService service(folder.Path() / "test.db");
    const BackendServer server(service, "127.0.0.1", 0, [] { return TestEngine::START_TIME; },
                               {.requestTime = std::chrono::milliseconds(200)});
    Connection slow(server.Port());
    // These 27 bytes, 20 ms apart, take at least 540 ms, well past the 200 ms allowed, while a
    // single gap is about a tenth of that. A limit on silence alone would let them through; the
    // time has to run from the request's start.
    for (const char byte : std::string_view("POST /v1/request HTTP/1.1\r\n")) {
        if (slow.Send(std::string_view(&byte, 1)) == 0)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(slow.IsClosedByPeer());
}

TEST(BackendServer, TellsAnAddressOverItsLimitToComeBackLater) {
    ScratchFolder folder;
    BackendService service(folder.Path() / "test.db", {.requests = {.perHour = 1, .burst = 1}});
    const BackendServer server(service, "127.0.0.1", 0, [] { return TestEngine::START_TIME; });
    // Without a session the service refuses this, but inside a 200 answer, and the request still
    // uses up the burst of one. The clock stands still, so nothing refills, and a new connection
    // from the same address gets the 503.
    const std::string request = R"({"type":"event","key":"GET_TIMESTAMP_UTC"})";
    EXPECT_THAT(Connection(server.Port()).ReceiveAllAfter(post(request)),
                testing::AllOf(testing::StartsWith("HTTP/1.1 200"), testing::HasSubstr(R"("error":"notAuthorised")")));
    EXPECT_THAT(Connection(server.Port()).ReceiveAllAfter(post(request)),
                testing::AllOf(testing::StartsWith("HTTP/1.1 503"), testing::HasSubstr("Retry-After: 2"),
                               testing::HasSubstr(R"("error":"busy")")));
}

} // namespace
} // namespace Tarvo
