#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>

namespace Tarvo {

/// An http or https address. Its calls block, so they belong on a worker thread, and are bounded in time and
/// in the size of what they take in. Certificates are checked against the system's.
class HttpEndpoint {
public:
    struct Reply {
        int status = 0; ///< 0 when no whole reply came.
        std::string body;
        std::string error; ///< Why not.
    };

    /// Throws `std::invalid_argument` unless the text reads "http[s]://host[:port][/path]".
    explicit HttpEndpoint(std::string_view url);

    /// `subPath` goes after the address's own path.
    Reply Get(std::string_view subPath = {}) { return send("GET", subPath, {}); }
    Reply PostJson(std::string_view subPath, std::string body) { return send("POST", subPath, std::move(body)); }

    /// Opens a connection and closes it again, sending nothing.
    bool Knock() const;

    /// From any thread: cuts short the call under way, and all later ones.
    void Abandon();

private:
    Reply send(const char* method, std::string_view subPath, std::string body);

    bool isSecure = false;
    std::string host;
    int port = 0;
    std::string path;

    std::mutex mutex;
    std::condition_variable_any changed;
    bool isAbandoned = false;
};

} // namespace Tarvo
