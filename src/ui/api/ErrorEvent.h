/*
 * Names the error requests and holds the details of one failure: the action, its request and a
 * text for the player. Whoever reuses a record calls Reset between failures, or details of the
 * last one remain.
 */
#pragma once

#include "core/events/IEventData.h"
#include "services/api/ActionId.h"

#include <string>

namespace Tarvo {

/// The error requests, and what is known about a failure.
struct ErrorEvent : IEventData {
    static constexpr std::string_view EVT_CTR_ON_REQUEST_ERROR = "EVT_CTR_ON_REQUEST_ERROR";
    static constexpr std::string_view EVT_CTR_ON_CONNEXION_ERROR = "EVT_CTR_ON_CONNEXION_ERROR";
    static constexpr std::string_view EVT_CTR_GENERIC_ERROR = "EVT_CTR_GENERIC_ERROR";
    static constexpr std::string_view EVT_CTR_ON_REQUEST_TIMEOUT = "EVT_CTR_ON_REQUEST_TIMEOUT";
    static constexpr std::string_view EVT_CTR_ON_ADS_ERROR = "EVT_CTR_ON_ADS_ERROR";
    static constexpr std::string_view EVT_CTR_ON_AUTH_ERROR = "EVT_CTR_ON_LOGOUT_ERROR";
    static constexpr std::string_view EVT_CTR_ON_END_EVENT_ERROR = "EVT_CTR_ON_END_EVENT_ERROR";

    /// NONE unless a backend request failed.
    Tarvo::ActionId ActionId = Tarvo::ActionId::NONE;
    std::string RequestId;
    std::string ErrorStringLocalized;

    // Assigns a fresh record, so the action returns to NONE, both strings become empty and a field
    // added later is covered too.
    void Reset() { *this = {}; }
};

} // namespace Tarvo
