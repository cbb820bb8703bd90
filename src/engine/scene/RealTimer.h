#pragma once

#include "engine/base/Callback.h"

namespace Tarvo::RealTimer {

/// Calls once, after that much real time, unless the receiver is gone by then.
void CallAfter(float seconds, Callback<> call);
void CancelAll();

} // namespace Tarvo::RealTimer
