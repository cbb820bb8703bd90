#pragma once

#include "core/events/IEventData.h"

namespace Tarvo {

/// The requests that pause and resume countdowns, and what a countdown announces on itself.
struct CountdownEvent : IEventData {
    static constexpr std::string_view EVT_CTR_RESUME_ALL_TICKS = "EVT_CTR_RESUME_ALL_TICKS";
    static constexpr std::string_view EVT_CTR_PAUSE_ALL_TICKS = "EVT_CTR_PAUSE_ALL_TICKS";
    static constexpr std::string_view EVT_CTR_RESUME_GAMEPLAY_TICKS = "EVT_CTR_RESUME_GAMEPLAY_TICKS";
    static constexpr std::string_view EVT_CTR_PAUSE_GAMEPLAY_TICKS = "EVT_CTR_PAUSE_GAMEPLAY_TICKS";
    static constexpr std::string_view STARTED = "EVENT_STARTED";
    static constexpr std::string_view ENDED = "EVENT_ENDED";
    static constexpr std::string_view DISPOSED = "EVENT_DISPOSED";
};

} // namespace Tarvo
