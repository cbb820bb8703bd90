#pragma once

#include "engine/base/Handle.h"

namespace Tarvo {

class AlienClusterGate;

/// What a curve slave can take out of one gate and into another. Times and delays are seconds.
class IClusterGateElement : public virtual Object {
public:
    /// Also hides it, as if it were inside the entry gate.
    virtual void InitializeGateElement(AlienClusterGate* entry, AlienClusterGate* exit) = 0;
    /// Without an override, through its own gate.
    virtual void LeaveFromGate(float time, float delay, AlienClusterGate* overrideGate = nullptr) = 0;
    virtual void EnterGate(float time, float delay, AlienClusterGate* overrideGate = nullptr) = 0;
    virtual bool IsPartOfCurve() const = 0;
    /// There is something to see.
    virtual bool HasConsistency() const = 0;
    virtual void SetGates(AlienClusterGate* entry, AlienClusterGate* exit) = 0;
    virtual void DisableLifeBar() = 0;
};

} // namespace Tarvo
