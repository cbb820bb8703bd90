#pragma once

#include "engine/assets/Fields.h"

namespace Tarvo {

/// NONE switches the backend off.
TARVO_ENUM(BackendEnvironment, NONE, PREPROD, PROD);
/// NONE signs in the device only.
TARVO_ENUM(BackendAuthenticationMode, NONE, FACEBOOK, GAME_SERVICES);

/// The game's credentials for one environment. Never log them.
struct BackendSettings {
    BackendEnvironment Env = BackendEnvironment::NONE;
    std::string ApiKey;
    std::string ApiSecret;

    void Describe(Fields& fields) {
        fields("Env", Env);
        fields("ApiKey", ApiKey);
        fields("ApiSecret", ApiSecret);
    }
};

} // namespace Tarvo
