/*
 * Names the login events and defines the one payload type that they share. The name tells which
 * event it is, while the payload starts with an empty text and every flag false, so a sender sets
 * just what its event needs.
 */
#pragma once

#include "core/events/IEventData.h"

#include <string>

namespace Tarvo {

/// The login requests and notices.
struct AuthenticationEvent : IEventData {
    // Each constant's text repeats its identifier. String views compare by their characters, so a
    // new event needs a text that no other one uses, or listeners could not tell the two apart.
    static constexpr std::string_view EVT_CTR_START_AUTH_FLOW = "EVT_CTR_START_AUTH_FLOW";
    static constexpr std::string_view EVT_CTR_LOG_OUT = "EVT_CTR_LOG_OUT";
    static constexpr std::string_view EVT_CTR_UPDATE_ACCOUNT_DETAILS = "EVT_CTR_UPDATE_ACCOUNT_DETAILS";
    static constexpr std::string_view EVT_CTR_OPEN_UPDATE_ACCOUNT_POPUP = "EVT_CTR_OPEN_UPDATE_ACCOUNT_POPUP";
    static constexpr std::string_view EVT_CTR_DID_AUTH_GAME_SERVICES_NATIVE = "EVT_CTR_DID_AUTH_GAME_SERVICES_NATIVE";
    static constexpr std::string_view EVT_CTR_AUTHENTICATE_GAME_SERVICES = "EVT_CTR_AUTHENTICATE_GAME_SERVICES";
    static constexpr std::string_view EVT_CTR_GAME_SERVICES_AUTH_FAILED = "EVT_CTR_GAME_SERVICES_AUTH_FAILED";
    static constexpr std::string_view EVT_ON_AUTH_CHANGED = "EVT_ON_AUTH_CHANGED";
    static constexpr std::string_view EVT_ACCOUNT_DETAILS_UPDATED = "EVT_ACCOUNT_DETAILS_UPDATED";
    /// On the service: a change of name was refused, or could not be sent.
    static constexpr std::string_view EVT_ACCOUNT_DETAILS_UPDATE_FAILED = "EVT_ACCOUNT_DETAILS_UPDATE_FAILED";
    static constexpr std::string_view EVT_DID_HARD_LOG_OUT = "EVT_DID_HARD_LOG_OUT";
    static constexpr std::string_view EVT_DID_START_LOGIN = "EVT_DID_START_LOGIN";
    static constexpr std::string_view EVT_PROFILE_PICTURE_UPDATED = "EVT_PROFILE_PICTURE_UPDATED";
    static constexpr std::string_view EVT_TRIED_GAME_SERVICES_AUTH_ON_HARD_LOGOUT =
        "EVT_TRIED_GAME_SERVICES_AUTH_ON_HARD_LOGOUT";
    static constexpr std::string_view EVT_NEW_PLAYER_AUTHENTICATED = "EVT_NEW_PLAYER_AUTHENTICATED";

    // An owned string, so the text lives as long as the event does, unlike the views above, which
    // point at literals.
    std::string DisplayName;
    bool FromMessagePopup = false;
    bool NeedLoadingScreen = false;
    bool IsCancel = false;
    bool NeedErrorMessage = false;
    // The flags are independent: the type does not stop this one and CancelHardLogOut from both
    // being true, so a sender has to choose.
    bool HardLogOut = false;
    bool CancelHardLogOut = false;
};

} // namespace Tarvo
