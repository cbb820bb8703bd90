#include "Fuzzer.h"
#include "platform/native/PartnerLaunch.h"

/// An accepted query can be sent back inside a link as it is.
void Tarvo::Fuzz(std::string_view input) {
    if (const auto launch = PartnerLaunch::Parse(input)) {
        Require(!launch->query.empty() && input.find(launch->query) != std::string_view::npos);
        for (const char c : launch->query)
            Require(c > ' ' && c <= '~' && c != '#');
    }
}
