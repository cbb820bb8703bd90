#pragma once

#include "core/events/IEventData.h"

namespace Tarvo {

/// The requests to the sound facade. The two that mute carry this record.
struct AudioEvent : IEventData {
    static constexpr std::string_view EVT_CTR_INIT_AUDIO = "EVT_CTR_INIT_AUDIO";
    static constexpr std::string_view EVT_CTR_MUTE_SOUND_FX = "EVT_CTR_MUTE_SOUND_FX";
    static constexpr std::string_view EVT_CTR_MUTE_MUSIC = "EVT_CTR_MUTE_MUSIC";

    bool Mute = false;
};

} // namespace Tarvo
