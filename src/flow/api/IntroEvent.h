#pragma once

#include "core/events/IEventData.h"
#include "engine/base/Handle.h"

namespace Tarvo {

class Camera;

/// The request for the intro story. It is sent without data.
struct IntroEvent : IEventData {
    static constexpr std::string_view EVT_CTR_GO_TO_INTRO = "EVT_CTR_GO_TO_INTRO";

    Handle<Tarvo::Camera> Camera;
};

} // namespace Tarvo
