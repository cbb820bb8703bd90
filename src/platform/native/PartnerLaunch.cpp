#include "platform/native/PartnerLaunch.h"

#include "engine/base/Log.h"
#include "platform/storage/Preferences.h"

#include <algorithm>

namespace Tarvo {
namespace {

constexpr std::size_t MaxLinkLength = 2048;

} // namespace

std::optional<PartnerLaunch> PartnerLaunch::Parse(std::string_view link) {
    constexpr auto npos = std::string_view::npos;
    if (link.size() > MaxLinkLength || !std::ranges::all_of(link, [](char c) { return c > ' ' && c <= '~'; }))
        return std::nullopt;
    // A fragment would swallow the score that is appended to the query.
    link = link.substr(0, link.find('#'));

    constexpr std::string_view schemeEnd = "://";
    if (const std::size_t end = link.find(schemeEnd); end < link.find_first_of("?=")) {
        const std::string_view scheme = link.substr(0, end);
        if (scheme != "wagerly" && !scheme.starts_with("wagerly."))
            return std::nullopt;
        link.remove_prefix(end + schemeEnd.size());
    }

    const std::size_t mark = link.find('?');
    const std::string_view query = mark == npos ? link : link.substr(mark + 1);
    if (query.find('=') == npos)
        return std::nullopt;
    return PartnerLaunch{link.starts_with("associate?"), std::string(query)};
}

void PartnerLaunch::Store(std::string_view link, Preferences& preferences) {
    if (const auto launch = Parse(link))
        preferences.SetString(launch->isAssociation ? AssociationPreference : BetPreference, launch->query);
    else
        Log::Warning("The launch link is ignored: it should read like wagerly://bet?random_seed=42");
}

} // namespace Tarvo
