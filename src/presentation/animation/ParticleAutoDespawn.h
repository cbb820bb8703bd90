#pragma once

#include "core/ComponentBase.h"

#include <string>

namespace Tarvo {

/// Returns its object to a pool once the particles are gone. Without that pool it deactivates the object.
class ParticleAutoDespawn final : public ComponentBase {
public:
    void Describe(Fields& fields) override;

private:
    void onEnable() override;
    Routine despawnWhenFinished();

    std::string poolName;
};

} // namespace Tarvo
