#include "Fuzzer.h"
#include "platform/online/BackendResponse.h"

/// A success always tells the time, an error never opens a session, and no flag's path can be forged.
void Tarvo::Fuzz(std::string_view input) {
    std::string session;
    const BackendResponse response = BackendResponse::Parse(input, session);
    Require(response.HasErrors() ? session.empty()
                                 : response.scriptData.Find<std::int64_t>("TIMESTAMP_UTC") != nullptr);
    Require(response.scriptData.ToJson().starts_with('{'));
    if (response.entries)
        for (const BackendLeaderboardRow& row : *response.entries)
            Require(row.country.empty() || Protocol::IsCountryCode(row.country));
}
