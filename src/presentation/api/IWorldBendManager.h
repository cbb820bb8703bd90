#pragma once

#include "engine/base/Object.h"

namespace Tarvo {

class IWorldBendManager : public virtual Object {
public:
    /// Hands the bend settings to the shaders, which bend nothing before.
    virtual void UpdateBendParameters() = 0;
};

/// While bend is disabled its settings read as 0 or false.
class IWorldBendProvider : public virtual Object {
public:
    virtual float OscillateCurvingTimePeriod() const = 0;
    virtual bool IsOscillatingBendCurving() const = 0;
    virtual float MinOscilCurving() const = 0;
    virtual float MaxOscilCurving() const = 0;
    virtual bool IsBendEnabled() const = 0;
};

} // namespace Tarvo
