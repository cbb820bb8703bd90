/*
 * Forwards a listener's operations to whichever callback its variant holds, handing over just the
 * arguments its signature names.
 */
#include "core/events/Listener.h"

#include <tuple>

namespace Tarvo {

namespace {

template <class... Args>
void CallWithWhatItTakes(const Callback<Args...>& call, std::string_view type, IEventDispatcher& target,
                         IEventData* data) {
    // The three types differ, so each parameter type picks its own value. A callback without
    // parameters reads nothing from the tuple, hence the attribute.
    [[maybe_unused]] const std::tuple<std::string_view, IEventDispatcher&, IEventData*> offered{type, target, data};
    call(std::get<Args>(offered)...);
}

} // namespace

Listener::operator bool() const {
    return std::visit([](const auto& call) { return static_cast<bool>(call); }, callback);
}

bool Listener::operator==(const Listener& other) const {
    return callback == other.callback;
}

void Listener::operator()(std::string_view type, IEventDispatcher& target, IEventData* data) const {
    std::visit([&](const auto& call) { CallWithWhatItTakes(call, type, target, data); }, callback);
}

} // namespace Tarvo
