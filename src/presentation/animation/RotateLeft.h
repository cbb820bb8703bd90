#pragma once

#include "core/ComponentBase.h"

namespace Tarvo {

/// Spins its object about the chosen axes.
class RotateLeft final : public ComponentBase {
public:
    void Describe(Fields& fields) override;

    bool Unscaled = true;
    /// Times -10 degrees a second.
    float Speed = 1;
    bool rotateX = false;
    bool rotateY = true;
    bool rotateZ = false;
    bool rotateLocal = false;

private:
    void onFrame() override;
};

} // namespace Tarvo
