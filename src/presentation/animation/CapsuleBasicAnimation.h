#pragma once

#include "core/ComponentBase.h"

namespace Tarvo {

/// Spins its object, and swells it briefly every two seconds.
class CapsuleBasicAnimation final : public ComponentBase {
    void onFrame() override;
};

} // namespace Tarvo
