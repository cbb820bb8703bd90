#pragma once

#include "core/ComponentBase.h"
#include "engine/math/Curve.h"
#include "targets/formations/FormationMotion.h"

namespace Tarvo {

class IEventDispatcher;
class SlingshotTarget;

/// A path across the sky for targets that only fly past. One that reaches the end is despawned.
class BonusTrajectory final : public ComponentBase {
public:
    Vec3 StartPosition() const { return path.PointAt(0); }
    void StartTrajectory(float time, float delay, AlienClusterCurveSlave* slave, SlingshotTarget* slingshotTarget);
    void CancelAllSlaves();

    void Describe(Fields& fields) override;

private:
    void onFrame() override;
    void onSlaveReachedEnd(IEventDispatcher& sender);
    void onTargetGone(IEventDispatcher& sender);
    void unregister(AlienClusterCurveSlave& slave);

    /// Only the gates' positions are used.
    GatePath path;
    Curve travelCurve;
    Levitation levitation;

    std::vector<Handle<AlienClusterCurveSlave>> registeredSlaves;
};

} // namespace Tarvo
