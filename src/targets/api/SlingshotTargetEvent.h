/*
 * Keeps an event name as a constant, so its users share one spelling.
 */
#pragma once

#include <string_view>

namespace Tarvo {

struct SlingshotTargetEvent {
    static constexpr std::string_view EVT_MOTHERSHIP_DID_FLY_AWAY = "EVT_MOTHERSHIP_DID_FLY_AWAY";
};

} // namespace Tarvo
