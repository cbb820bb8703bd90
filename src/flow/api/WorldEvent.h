#pragma once

#include "core/events/IEventData.h"
#include "services/api/TarvoGameMode.h"

namespace Tarvo {

/// The world step's requests. Going there carries this record.
struct WorldEvent : IEventData {
    static constexpr std::string_view EVT_CTR_GO_TO_WORLD = "EVT_CTR_GO_TO_WORLD";
    static constexpr std::string_view EVT_CTR_RESTART_WORLD = "EVT_CTR_RESTART_WORLD";
    static constexpr std::string_view EVT_CTR_ENTER_PAUSE = "EVT_CTR_ENTER_PAUSE";

    int LevelIndex = 0;
    TarvoGameMode GameMode = TarvoGameMode::NONE;
};

} // namespace Tarvo
