#include "Fuzzer.h"
#include "backend/BackendService.h"
#include "platform/online/BackendResponse.h"

#include <fmt/format.h>

/// Each line is a request to a new backend, a third of a day after the one before; "$S" stands for a valid session.
/// Each gets a well-formed answer, and none upsets the database.
void Tarvo::Fuzz(std::string_view input) {
    BackendService service(":memory:");
    std::int64_t now = 1'781'524'800'000;
    std::string session;
    const auto ask = [&](const std::string& request) {
        now += Protocol::MillisecondsPerDay / 3;
        const BackendResponse response = BackendResponse::Parse(service.Answer(request, now), session);
        Require(response.error != Protocol::Error::BadAnswer && response.error != Protocol::Error::Storage);
    };
    ask(fmt::format(R"({{"type":"deviceAuthentication","secret":"{:064}"}})", 0));

    while (!input.empty()) {
        std::string request(input.substr(0, input.find('\n')));
        input.remove_prefix(std::min(request.size() + 1, input.size()));
        if (const std::size_t mark = request.find("$S"); mark != std::string::npos)
            request.replace(mark, 2, session);
        ask(request);
    }
}
