#include "Fuzzer.h"
#include "platform/native/PartnerLaunch.h"

/// An accepted query can be sent back inside a link as it is, and holds none of the keys that the answer adds.
void Tarvo::Fuzz(std::string_view input) {
    if (const auto launch = PartnerLaunch::Parse(input)) {
        Require(!launch->query.empty());
        Require(!launch->droppedKeys.empty() || input.find(launch->query) != std::string_view::npos);
        for (const char c : launch->query)
            Require(c > ' ' && c <= '~' && c != '#');
        const std::string pieces = "&" + launch->query + "&";
        for (const char* key : {"score", "logs", "filename", "file", "tokens"})
            for (const char* separator : {"&", "?"})
                for (const char* end : {"=", "&", "?"})
                    Require(pieces.find(std::string(separator) + key + end) == std::string::npos);
    }
}
