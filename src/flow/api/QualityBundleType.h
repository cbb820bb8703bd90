#pragma once

#include "engine/base/Enum.h"

namespace Tarvo {

/// In lower case, its name ends a texture set's.
TARVO_ENUM(QualityBundleType, AUTO, HD);

} // namespace Tarvo
