#pragma once

#include "backend/private/WireJson.h"
#include "platform/online/BackendData.h"

namespace Tarvo {

WireJson ToWire(const BackendData& data);

/// Members of a kind that `BackendData` cannot hold are left out.
BackendData BackendDataFromWire(const WireJson& json);

} // namespace Tarvo
