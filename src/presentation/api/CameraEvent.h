#pragma once

#include "core/events/IEventData.h"
#include "engine/base/Handle.h"
#include "flow/api/TransitionSetting.h"
#include "presentation/api/GameCameraType.h"

#include <optional>

namespace Tarvo {

class CameraRootComponent;
class IStepScene;

/// The camera requests, and the two notices that the camera service sends on itself without data.
struct CameraEvent final : IEventData {
    static constexpr std::string_view EVT_CTR_HANDLE_CAMERA_EVENT = "EVT_CTR_HANDLE_CAMERA_EVENT";
    static constexpr std::string_view EVT_CTR_REGISTER_CAMERA = "EVT_CTR_REGISTER_CAMERA";
    static constexpr std::string_view EVT_CTR_UNREGISTER_CAMERA = "EVT_CTR_UNREGISTER_CAMERA";
    static constexpr std::string_view EVT_CTR_DO_CAMERA_TRANSITION = "EVT_CTR_DO_CAMERA_TRANSITION";
    static constexpr std::string_view EVT_TRANSITION_OVER = "EVT_TRANSITION_OVER";
    static constexpr std::string_view EVT_WILL_SWITCH_CAMERA = "EVT_WILL_SWITCH_CAMERA";

    GameCameraEventType CameraEventType = GameCameraEventType::NONE;
    /// For a camera event, NONE means the active camera.
    GameCameraType CameraType = GameCameraType::NONE;
    std::optional<TransitionSetting> Transition;
    Handle<CameraRootComponent> CameraComponent;
    /// The scene script that registers the root.
    Handle<IStepScene> Parent;
    /// The strength of a measured shake, in 0..1.
    float Ratio = 0;
};

} // namespace Tarvo
