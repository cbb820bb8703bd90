#pragma once

#include "core/events/IEventData.h"

#include <string>
#include <string_view>

namespace Tarvo {

/// What screens and popups announce on themselves, and the request for the info popup, which carries this record.
struct UIEvent : IEventData {
    static constexpr std::string_view EVT_CTR_SHOW_POPUP_INFO = "EVT_CTR_SHOW_POPUP_INFO";
    // Each screen gives the numbers their meaning.
    static constexpr std::string_view EVT_ON_TOUCH_BUTTON_1 = "EVT_ON_TOUCH_BUTTON_1";
    static constexpr std::string_view EVT_ON_TOUCH_BUTTON_2 = "EVT_ON_TOUCH_BUTTON_2";
    static constexpr std::string_view EVT_ON_TOUCH_BUTTON_3 = "EVT_ON_TOUCH_BUTTON_3";
    static constexpr std::string_view EVT_ON_TOUCH_BUTTON_4 = "EVT_ON_TOUCH_BUTTON_4";
    static constexpr std::string_view EVT_ON_TOUCH_BUTTON_5 = "EVT_ON_TOUCH_BUTTON_5";
    static constexpr std::string_view EVT_ON_TOUCH_BUTTON_6 = "EVT_ON_TOUCH_BUTTON_6";
    static constexpr std::string_view EVT_WILL_DISAPPEAR = "EVT_WILL_DISAPPEAR";
    static constexpr std::string_view EVT_DID_DISAPPEAR = "EVT_DID_DISAPPEAR";
    static constexpr std::string_view EVT_DID_APPEAR = "EVT_DID_APPEAR";

    std::string LocalizedKey;
};

} // namespace Tarvo
