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
    }
    ~Connection() { ::close(socketNumber); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// How much of it the peer took before it stopped taking any.
    std::size_t Send(std::string_view bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t count = ::send(socketNumber, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (count <= 0)
                break;
            sent += std::size_t(count);
        }
        return sent;
    }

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
    std::string flood = "POST /v1/request HTTP/1.1\r\nHost: test\r\n";
    while (flood.size() < offeredBytes)
        flood += line;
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

} // namespace
} // namespace Tarvo
