/*
 * Advances a routine to its next wait, working through nested routines before the one that awaits
 * them.
 */
#include "engine/scene/Routine.h"

namespace Tarvo {

std::optional<Wait> Routine::Step(const bool* stopped) {
    while (frame && !frame.done()) {
        promise_type& promise = frame.promise();
        if (promise.nested) {
            if (std::optional<Wait> wait = promise.nested.Step(stopped))
                return wait;
            promise.nested = {};
        }
        // The nested routine may have set this in its last stretch; without the check the outer
        // one would run on.
        if (stopped && *stopped)
            break;
        frame.resume();
        if (promise.failure)
            std::rethrow_exception(std::exchange(promise.failure, nullptr));
        if (!frame.done() && !promise.nested)
            return promise.wait;
    }
    return std::nullopt;
}

} // namespace Tarvo
