#pragma once

#include "core/events/IEventData.h"

#include <string>

namespace Tarvo {

/// The step machine's notices. A loading step carries this record.
struct SceneFlowEvent : IEventData {
    static constexpr std::string_view EVT_CTR_SCENEFLOW_WILL_GO_TO_NEXT_STEP = "EVT_CTR_SCENEFLOW_WILL_GO_TO_NEXT_STEP";
    static constexpr std::string_view EVT_CTR_SCENEFLOW_DID_GO_TO_NEXT_STEP = "EVT_CTR_SCENEFLOW_DID_GO_TO_NEXT_STEP";
    static constexpr std::string_view EVT_CTR_SCENEFLOW_DID_CANCEL_FLOW = "EVT_CTR_SCENEFLOW_DID_CANCEL_FLOW";
    static constexpr std::string_view EVT_CTR_SCENEFLOW_WILL_START_CLEANUP = "EVT_CTR_SCENEFLOW_WILL_START_CLEANUP";
    static constexpr std::string_view EVT_CTR_START_EDITOR_SCENE_FLOW = "EVT_CTR_START_EDITOR_SCENE_FLOW";
    static constexpr std::string_view EVT_CTR_SCENEFLOW_LOADING_BEGAN = "EVT_CTR_SCENEFLOW_LOADING_BEGAN";
    static constexpr std::string_view EVT_CTR_SCENEFLOW_ON_LOADING_STEP = "EVT_CTR_SCENEFLOW_ON_LOADING_STEP";
    static constexpr std::string_view EVT_CTR_SCENEFLOW_LOADING_ENDED = "EVT_CTR_SCENEFLOW_LOADING_ENDED";

    /// 0 to 1.
    float ProgressRatio = 0;
    /// The notice that has just arrived or, during start-up, the init text.
    std::string ProgressText;
};

} // namespace Tarvo
