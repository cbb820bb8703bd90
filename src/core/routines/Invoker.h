#pragma once

#include "engine/scene/RealTimer.h"

namespace Tarvo {

using Invokable = Callback<>;

/// Delayed calls in real time, which also fire while the game's time is frozen.
namespace Invoker {

/// `Invoker::InvokeDelayed({this, &UIToast::hide}, 2)`. Skipped if the receiver is gone by then.
inline void InvokeDelayed(Invokable call, float seconds) {
    RealTimer::CallAfter(seconds, std::move(call));
}

/// Drops every caller's pending calls.
inline void CancelAll() {
    RealTimer::CancelAll();
}

} // namespace Invoker

} // namespace Tarvo
