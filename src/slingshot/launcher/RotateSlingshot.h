#pragma once

#include "core/ComponentBase.h"

namespace Tarvo {

/// A developer's control that tilts its object with the mouse wheel. No shipped scene has it.
class RotateSlingshot final : public ComponentBase {
public:
    void Describe(Fields& fields) override;
    void onStart() override;
    void onFrame() override;

private:
    float rotationZ = 0;
    float sensitivityZ = 2;
};

} // namespace Tarvo
