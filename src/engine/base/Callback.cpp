/*
 * Logs a caught exception as an error; a null culprit is called "An object".
 */
#include "engine/base/Callback.h"

#include "engine/base/Log.h"

namespace Tarvo {

void LogFailure(const Object* culprit, const char* activity, const std::exception& failure) {
    Log::Error("{} failed in {}: {}", culprit ? culprit->LogName() : "An object", activity, failure.what());
}

} // namespace Tarvo
