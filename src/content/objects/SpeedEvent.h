#pragma once

#include "core/events/IEventData.h"
#include "runner/api/RunnerTypes.h"

#include <cstdint>
#include <string_view>

namespace Tarvo {

/// The speed requests of caught speeders and of slowing traps.
struct SegmentSpeedEvent : IEventData {
    static constexpr std::string_view EVT_CTR_HANDLE_SPEED_COLLISION = "EVT_CTR_HANDLE_SPEED_COLLISION";
    static constexpr std::string_view EVT_CTR_HANDLE_SPEEDDOWN = "EVT_CTR_HANDLE_SPEEDDOWN";
    static constexpr std::string_view EVT_DID_APPLY_SPEEDER = "EVT_DID_APPLY_SPEEDER";

    std::int64_t RunnerUID = 0;
    SegmentSpeederType SpeederType = SegmentSpeederType::NONE;
};

} // namespace Tarvo
