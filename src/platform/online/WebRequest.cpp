/*
 * Fetches one JSON object in the background and flattens it into texts by name. The constructor
 * starts fetch on its own thread and keeps the future that IsDone and GetResult read. That thread
 * uses the endpoint by reference, so the endpoint has to live until fetch has returned.
 */
#include "platform/online/WebRequest.h"

#include "backend/private/WireJson.h"
#include "platform/online/HttpEndpoint.h"

namespace Tarvo {
namespace {

WebRequest::Result fetch(HttpEndpoint& endpoint) {
    constexpr int statusOk = 200;
    const HttpEndpoint::Reply reply = endpoint.Get();
    if (reply.status != statusOk)
        return {reply.status == 0 ? reply.error : "HTTP status " + std::to_string(reply.status)};
    const auto json = ParseWireObject(reply.body);
    if (!json)
        return {"The answer is not a JSON object"};

    WebRequest::Result result;
    for (const auto& member : json->items())
        result.fields[member.key()] =
            member.value().is_string() ? member.value().get<std::string>() : DumpWire(member.value());
    return result;
}

} // namespace

WebRequest::WebRequest(const std::string& url) {
    try {
        endpoint = std::make_unique<HttpEndpoint>(url);
        result = std::async(std::launch::async, fetch, std::ref(*endpoint));
    } catch (const std::invalid_argument& badAddress) {
        // A bad address becomes a finished result with an error, so callers handle it like a
        // failed request.
        std::promise<Result> failure;
        failure.set_value({badAddress.what()});
        result = failure.get_future();
    }
}

WebRequest::~WebRequest() {
    // There is no endpoint after a bad address. Otherwise Abandon must come first, or the wait
    // could last until the time-out.
    if (endpoint)
        endpoint->Abandon();
    result.wait();
}

bool WebRequest::IsDone() const {
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace Tarvo
