#pragma once

// Private to the .cpp files of backend/ and platform/: it brings in the HTTP library.

#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>

namespace Tarvo {

/// A connection that reads no more than a budget of bytes, and then fails as if it had been cut. With `tls`,
/// the bytes counted are those that the TLS session hands on.
class BoundedStream final : public httplib::Stream {
public:
    BoundedStream(socket_t socket, std::size_t budget, time_t readSeconds, time_t writeSeconds, SSL* tls = nullptr)
        : socketNumber(socket), tls(tls), budget(budget), readMilliseconds(int(readSeconds * 1000)),
          writeMilliseconds(int(writeSeconds * 1000)) {}

    bool is_readable() const override {
        return next < end || (tls && SSL_pending(tls) > 0) || waitFor(POLLIN, readMilliseconds);
    }
    bool is_writable() const override { return waitFor(POLLOUT, writeMilliseconds); }

    ssize_t read(char* bytes, std::size_t size) override {
        if (next == end) {
            if (budget == 0 || !is_readable())
                return -1;
            const std::size_t wanted = std::min(buffer.size(), budget);
            const ssize_t count =
                tls ? SSL_read(tls, buffer.data(), int(wanted)) : ::recv(socketNumber, buffer.data(), wanted, 0);
            if (count <= 0)
                return count;
            budget -= std::size_t(count);
            next = 0;
            end = std::size_t(count);
        }
        const std::size_t count = std::min(size, end - next);
        std::memcpy(bytes, buffer.data() + next, count);
        next += count;
        return ssize_t(count);
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        if (!waitFor(POLLOUT, writeMilliseconds))
            return -1;
        return tls ? SSL_write(tls, bytes, int(std::min<std::size_t>(size, INT_MAX)))
                   : ::send(socketNumber, bytes, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip.clear();
        port = 0;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override { get_remote_ip_and_port(ip, port); }
    socket_t socket() const override { return socketNumber; }

private:
    bool waitFor(short events, int milliseconds) const {
        pollfd watched{.fd = socketNumber, .events = events, .revents = 0};
        return TEMP_FAILURE_RETRY(::poll(&watched, 1, milliseconds)) > 0;
    }

    static constexpr std::size_t BufferBytes = 4096;

    socket_t socketNumber;
    SSL* tls;
    std::size_t budget;
    int readMilliseconds;
    int writeMilliseconds;
    std::array<char, BufferBytes> buffer{};
    std::size_t next = 0;
    std::size_t end = 0;
};

} // namespace Tarvo
