/*
 * Sends targets along the path between two gates and drops each one when it arrives or goes away
 * early. StartTrajectory registers a slave, which measures the progress, and onFrame puts the
 * registered slaves at the matching points. Arrival requests the despawn of the target, whereas a
 * farewell from the target itself only unregisters its slave.
 */
#include "targets/formations/BonusTrajectory.h"

#include "engine/assets/Fields.h"
#include "slingshot/api/SlingshotEvent.h"
#include "targets/aliens/SlingshotTarget.h"
#include "targets/formations/AlienClusterCurveSlave.h"

namespace Tarvo {
namespace {

/// The last covers a target that returns to its pool without the other two, whose object will be used again.
constexpr std::string_view FAREWELLS[] = {SlingshotEvent::EVT_WILL_LEAVE_BATTLEFIELD,
                                          SlingshotEvent::EVT_WILL_DESPAWN_ENEMY,
                                          SlingshotEvent::EVT_DID_DESTROY_TARGET};

} // namespace

void BonusTrajectory::Describe(Fields& fields) {
    path.Describe(fields);
    fields("travelCurve", travelCurve);
    levitation.Describe(fields);
}

void BonusTrajectory::StartTrajectory(float time, float delay, AlienClusterCurveSlave* slave,
                                      SlingshotTarget* slingshotTarget) {
    if (!slave)
        return;
    registeredSlaves.emplace_back(slave);
    if (slingshotTarget)
        for (const std::string_view type : FAREWELLS)
            slingshotTarget->AddEventListener(type, this, &BonusTrajectory::onTargetGone);
    // Listening begins before the move, so that an end reported during StartMoveAlong is not
    // missed.
    slave->AddEventListener(AlienClusterCurveSlave::EVT_DID_REACH_END, this, &BonusTrajectory::onSlaveReachedEnd);
    slave->StartMoveAlong(time, delay, travelCurve);
}

void BonusTrajectory::CancelAllSlaves() {
    // The list is emptied before the loop, because unregister erases from registeredSlaves and
    // would otherwise invalidate the iteration.
    for (const Handle<AlienClusterCurveSlave>& slave : std::exchange(registeredSlaves, {})) {
        if (slave) {
            slave->Reset();
            unregister(*slave);
        }
    }
}

void BonusTrajectory::onFrame() {
    path.Place(registeredSlaves);
    levitation.Apply(Owner());
}

void BonusTrajectory::onSlaveReachedEnd(IEventDispatcher& sender) {
    auto& slave = dynamic_cast<AlienClusterCurveSlave&>(sender);
    // If this already brings a farewell, onTargetGone unregisters the slave first, and the erase
    // below then finds nothing to remove.
    if (const auto target = slave.Owner().Get<SlingshotTarget>())
        target->RequestDespawn();
    unregister(slave);
}

void BonusTrajectory::onTargetGone(IEventDispatcher& sender) {
    auto& target = dynamic_cast<SlingshotTarget&>(sender);
    // The first farewell removes the listeners for all three, so that a later one from the same
    // flight does not reach a slave that may be in use again.
    for (const std::string_view type : FAREWELLS)
        target.RemoveEventListener(type, this, &BonusTrajectory::onTargetGone);
    if (const auto slave = target.Owner().Get<AlienClusterCurveSlave>())
        unregister(*slave);
}

void BonusTrajectory::unregister(AlienClusterCurveSlave& slave) {
    slave.RemoveEventListener(AlienClusterCurveSlave::EVT_DID_REACH_END, this, &BonusTrajectory::onSlaveReachedEnd);
    std::erase(registeredSlaves, &slave);
}

} // namespace Tarvo
