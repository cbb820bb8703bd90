/*
 * Builds the requests that go to the backend, each as a type, a set of parameters and a set of
 * credentials. The sets are filled by position, so a request with credentials alone still passes
 * an empty parameter set first. What goes into the second set shows up in Describe; what goes into
 * the third does not. Texts are copied on the way in, so a request may outlive the views it was
 * made from.
 */
#include "platform/online/BackendRequest.h"

#include "backend/Protocol.h"

namespace Tarvo {
namespace {

namespace Type = Protocol::Type;

// Both leaderboard requests take the same attributes and differ in their type alone, so an
// attribute added here reaches both.
BackendRequest leaderboard(std::string_view type, std::string_view shortCode, int entryCount, int includeFirst,
                           int includeLast) {
    return {std::string(type), BackendData()
                                   .Set("shortCode", shortCode)
                                   .Set("entryCount", entryCount)
                                   .Set("includeFirst", includeFirst)
                                   .Set("includeLast", includeLast)};
}

} // namespace

BackendRequest BackendRequest::DeviceAuthentication() {
    return {std::string(Type::DeviceAuthentication)};
}

BackendRequest BackendRequest::GameServicesConnect(std::string_view authCode, std::string_view displayName,
                                                   std::string_view redirectUri) {
    // The code grants access, so it goes into the credentials, apart from the two values that may
    // be logged.
    return {std::string(Type::GameServicesConnect),
            BackendData().Set("displayName", displayName).Set("redirectUri", redirectUri),
            BackendData().Set("code", authCode)};
}

BackendRequest BackendRequest::SocialConnect(std::string_view accessToken, std::string_view email) {
    // The email sits in a nested scriptData inside the credentials, not in the parameters, which
    // keeps it out of Describe.
    return {std::string(Type::SocialConnect), BackendData(),
            BackendData().Set("accessToken", accessToken).Set("scriptData", BackendData().Set("EMAIL", email))};
}

BackendRequest BackendRequest::SignedIdentityConnect(std::string_view publicKeyUrl, std::string_view externalPlayerId,
                                                     std::string_view displayName, std::int64_t timestamp,
                                                     std::string_view signature, std::string_view salt) {
    return {std::string(Type::SignedIdentityConnect),
            BackendData()
                .Set("publicKeyUrl", publicKeyUrl)
                .Set("externalPlayerId", externalPlayerId)
                .Set("displayName", displayName)
                .Set("timestamp", timestamp),
            BackendData().Set("signature", signature).Set("salt", salt)};
}

BackendRequest BackendRequest::ChangeUserDetails(std::string_view displayName) {
    return {std::string(Type::ChangeUserDetails), BackendData().Set("displayName", displayName)};
}

BackendRequest BackendRequest::Leaderboard(std::string_view shortCode, int entryCount, int includeFirst,
                                           int includeLast) {
    return leaderboard(Type::Leaderboard, shortCode, entryCount, includeFirst, includeLast);
}

BackendRequest BackendRequest::AroundMeLeaderboard(std::string_view shortCode, int entryCount, int includeFirst,
                                                   int includeLast) {
    return leaderboard(Type::AroundMeLeaderboard, shortCode, entryCount, includeFirst, includeLast);
}

BackendRequest BackendRequest::Event(std::string_view key, BackendData attributes) {
    // The attributes are nested under a name of their own, so a "key" among them cannot replace
    // the event's.
    return {std::string(Type::Event), BackendData().Set("key", key).Set("attributes", std::move(attributes))};
}

std::string BackendRequest::Describe() const {
    return type + " " + parameters.ToJson();
}

} // namespace Tarvo
