/*
 * Enters the component types of targets in the registry: the spawner and the plain target, the
 * mothership's parts, the formations, what flies alone, and the settings. A type stands in just
 * one of the Add lists, so a new component needs one entry here and its header above.
 */
#include "targets/TargetsComponents.h"

#include "engine/scene/Registry.h"
#include "targets/aliens/SlingshotTarget.h"
#include "targets/formations/AlienCluster.h"
#include "targets/formations/AlienClusterCurveSlave.h"
#include "targets/formations/AlienClusterFloatingObject.h"
#include "targets/formations/AlienClusterGate.h"
#include "targets/formations/AlienClusterLine.h"
#include "targets/formations/AlienClusterLocation.h"
#include "targets/formations/AlienStandaloneOrbiter.h"
#include "targets/formations/Asteroid.h"
#include "targets/formations/BonusTrajectory.h"
#include "targets/formations/LineBehaviourSettings.h"
#include "targets/mothership/MothershipBoss.h"
#include "targets/mothership/MothershipBulbComponent.h"
#include "targets/mothership/MothershipComponent.h"
#include "targets/mothership/MothershipSchedule.h"
#include "targets/spawner/CoreTargetSpawner.h"

namespace Tarvo {

void RegisterTargetsComponents(Registry& registry) {
    registry.Add<CoreTargetSpawner, SlingshotTarget>();
    registry.Add<MothershipComponent, MothershipBulbComponent, MothershipBoss>();
    // AlienClusterWarpGate, like AsteroidResourceProvider and LineBehaviourSettingsGroup below,
    // comes in through the headers above, though none of them bears its name.
    registry.Add<AlienCluster, AlienClusterLine, AlienClusterLocation, AlienClusterCurveSlave, AlienClusterGate,
                 AlienClusterFloatingObject, AlienClusterWarpGate>();
    registry.Add<AlienStandaloneOrbiter, Asteroid, AsteroidResourceProvider, BonusTrajectory>();
    registry.Add<LineBehaviourSettings, LineBehaviourSettingsGroup, MothershipSchedule>();
}

} // namespace Tarvo
