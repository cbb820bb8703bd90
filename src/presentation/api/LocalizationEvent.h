#pragma once

#include "core/events/IEventData.h"

#include <string>

namespace Tarvo {

/// The language requests. A change carries this record.
struct LocalizationEvent : IEventData {
    static constexpr std::string_view EVT_CTR_LANGUAGE_STARTUP = "EVT_CTR_LANGUAGE_STARTUP";
    static constexpr std::string_view EVT_CTR_CHANGE_LANGUAGE = "EVT_CTR_CHANGE_LANGUAGE";

    /// Follow the device's language.
    bool SystemLanguage = false;
    std::string LanguageName;
};

} // namespace Tarvo
