#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>

namespace Tarvo {

class HttpEndpoint;

/// One HTTP or HTTPS GET whose answer is a JSON object. It starts at once, on a thread of its own, and
/// ends within seconds; poll `IsDone`. Destroying it abandons it.
class WebRequest {
public:
    struct Result {
        std::string error; ///< Empty on success.
        /// The object's members: texts as they are, anything else as its JSON.
        std::map<std::string, std::string, std::less<>> fields;
    };

    explicit WebRequest(const std::string& url);
    ~WebRequest();

    bool IsDone() const;

    /// Waits if the request is not done.
    const Result& GetResult() const { return result.get(); }

private:
    std::unique_ptr<HttpEndpoint> endpoint;
    std::shared_future<Result> result;
};

} // namespace Tarvo
