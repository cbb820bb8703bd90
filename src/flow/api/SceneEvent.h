#pragma once

#include "core/events/IEventData.h"

#include <string>

namespace Tarvo {

/// The requests to load and unload a scene, and the scene manager's notices.
struct SceneEvent final : IEventData {
    static constexpr std::string_view EVT_CTR_LOAD_SCENE = "EVT_CTR_LOAD_SCENE";
    static constexpr std::string_view EVT_CTR_UNLOAD_SCENE = "EVT_CTR_UNLOAD_SCENE";
    static constexpr std::string_view EVT_MAIN_SCENE_IS_READY = "EVT_MAIN_SCENE_IS_READY";
    static constexpr std::string_view EVT_DID_LOAD_ADDITIONAL_SCENE = "EVT_DID_LOAD_ADDITIONAL_SCENE";
    static constexpr std::string_view EVT_DID_UNLOAD_SCENE = "EVT_DID_UNLOAD_SCENE";

    std::string Id;
    bool LoadAdditive = false;
    bool SetAsMain = false;
};

} // namespace Tarvo
