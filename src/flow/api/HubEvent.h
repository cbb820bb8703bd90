#pragma once

#include <string_view>

namespace Tarvo {

/// The hub step's requests, which carry no data.
struct HubEvent {
    static constexpr std::string_view EVT_CTR_GO_TO_HUB = "EVT_CTR_GO_TO_HUB";
    static constexpr std::string_view EVT_CTR_CLEAN_HUB = "EVT_CTR_CLEAN_HUB";
};

} // namespace Tarvo
