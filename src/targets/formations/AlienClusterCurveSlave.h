#pragma once

#include "core/events/ComponentDispatcher.h"
#include "presentation/interpolation/Interpolators.h"
#include "targets/formations/IClusterGateElement.h"

namespace Tarvo {

/// The progress of its object along a curve, and the timing of its passage through the gates. Whoever owns the curve
/// places the object.
class AlienClusterCurveSlave final : public ComponentDispatcher {
public:
    /// Only without `loop`.
    static constexpr std::string_view EVT_DID_REACH_END = "EVT_DID_REACH_END";

    void SetGateListener(IClusterGateElement* gateListener) { gateElement = gateListener; }
    /// Hides its object in the entry gate.
    void Initialize(AlienClusterGate* entryGate, AlienClusterGate* exitGate);
    void StartMoveAlong(float time, float delay, const Curve& curve);
    void DisableLifeBar();
    void Reset();

    bool IsMovingAlongCurve() const { return moveAlongInterpolator.isAnimated(); }
    /// 0 to 1.
    float MoveAlongIndex() const { return IsMovingAlongCurve() ? moveAlongInterpolator.value() : 0; }

    void Describe(Fields& fields) override;

private:
    static constexpr float gateAnimationTime = 0.25f;

    bool carriesSomething() const { return gateElement && gateElement->HasConsistency(); }
    float timeInGate() const { return gateElement ? gateAnimationTime : 0; }
    void leaveEntryGate(float delay);
    void onReachedExitGate();
    Routine goRoundAgain();

    bool loop = true;

    Handle<IClusterGateElement> gateElement;
    FloatInterpolator moveAlongInterpolator;
    float moveAlongTime = 0;
    Curve travelCurve;
};

} // namespace Tarvo
