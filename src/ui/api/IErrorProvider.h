#pragma once

#include "engine/base/Object.h"

namespace Tarvo {

enum class ToastErrorType {
    GAME_SERVICES_GENERIC = 14,
    GAME_SERVICES_NOT_LOGGED_IN,
    GAME_SERVICES_DISABLED,
    ADS_FAILURE,
    ERROR_CONNECTION
};

/// Tells the player of a failure with a short floating message, but only at the hub and game-over steps.
class IErrorProvider : public virtual Object {
public:
    virtual void ShowToastError(ToastErrorType type) = 0;
};

} // namespace Tarvo
