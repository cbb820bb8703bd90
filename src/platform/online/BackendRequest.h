#pragma once

#include "platform/online/BackendData.h"

namespace Tarvo {

/// One request to the backend, made by one of the functions below. The connects all switch to the player
/// that their credentials belong to, and otherwise link them to the current one.
struct BackendRequest {
    std::string type;        ///< One of `Protocol::Type`.
    BackendData parameters;  ///< Safe to log.
    BackendData credentials; ///< Never logged or traced.

    /// Signs in as this install, whose secret the client adds.
    static BackendRequest DeviceAuthentication();

    /// `authCode` comes from `GameServices::RequestAuthCode` and works once. `displayName` is taken only
    /// by a player who has none yet; after this request a player always has one.
    static BackendRequest GameServicesConnect(std::string_view authCode, std::string_view displayName,
                                              std::string_view redirectUri);

    /// Our backend cannot verify the credentials of these two, and answers "unsupported".
    static BackendRequest SocialConnect(std::string_view accessToken, std::string_view email);
    static BackendRequest SignedIdentityConnect(std::string_view publicKeyUrl, std::string_view externalPlayerId,
                                                std::string_view displayName, std::int64_t timestamp,
                                                std::string_view signature, std::string_view salt);

    /// Answered with "USER_ID" and "DISPLAY_NAME" in the script data, or the error "invalidName".
    static BackendRequest ChangeUserDetails(std::string_view displayName);

    /// A short code contains "NORMAL", "CHALLENGE" or "SPECIAL_0"; the last goes on with the day, as in
    /// "SPECIAL_0_2026-03-05".
    static BackendRequest Leaderboard(std::string_view shortCode, int entryCount, int includeFirst, int includeLast);
    static BackendRequest AroundMeLeaderboard(std::string_view shortCode, int entryCount, int includeFirst,
                                              int includeLast);

    /// A custom event; docs/backend.md lists the keys and their attributes.
    static BackendRequest Event(std::string_view key, BackendData attributes = {});

    /// The type and the parameters on one line, without the credentials.
    std::string Describe() const;
};

} // namespace Tarvo
