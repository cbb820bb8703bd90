#pragma once

#include "core/events/ComponentDispatcher.h"
#include "presentation/interpolation/Interpolators.h"
#include "targets/formations/AlienClusterLocation.h"
#include "targets/formations/FormationMotion.h"
#include "targets/formations/LineBehaviourSettings.h"

#include <map>

namespace Tarvo {

class AlienClusterFloatingObject;
class Asteroid;

using TargetsByType = std::map<TargetType, std::vector<Handle<SlingshotTarget>>>;

/// One row of a formation. It slides in from a side, then sways, bounces, or sends its slots along a curve from gate to
/// gate; some of its objects may orbit a centre.
class AlienClusterLine final : public ComponentDispatcher {
public:
    int LocationsCount() const { return static_cast<int>(alienLocationObjects.size()); }
    int RandomizedLocationsCount() const { return static_cast<int>(randomizedLocations.size()); }
    int ForceAlienTypesTotalCount() const { return LocationsCount() - RandomizedLocationsCount(); }
    int GetForbiddenTrapsCount() const;
    int GetForcedAlienCountWithType(TargetType type) const;
    int TotalAliensCount() const { return totalAliensCount; }
    int CurrentAliensCount() const { return static_cast<int>(heldTargets.size()); }
    bool HasTraps() const { return hasTraps; }
    LineBehaviour Behaviour() const { return lineBehaviour; }
    /// Seconds that it needs after Dismiss.
    float DespawnDelay() const;

    /// A slot or floating object, and the heights above the line's own between which its centre can go.
    struct Reach {
        Handle<SceneObject> object;
        float low = 0;
        float high = 0;
    };
    /// Of each slot and floating object: along the curve, around the orbit at its widest, or where it rests.
    std::vector<Reach> Reaches() const;

    /// False when the test keeps a trap out of the slot.
    bool PlaceRandomizedAlienTransform(SlingshotTarget& alien, int locationIndex, bool testForbiddenTrapLocations);
    /// One target for each unforced slot. A trap changes places with another target if its slot forbids it.
    void PlaceRandomizedAlienTransforms(std::span<Handle<SlingshotTarget>> aliens);
    void PlaceForcedAlienTransforms(const TargetsByType& aliens);
    void InitSettings(LineStartPosition startPosition, float linePos, float delay, LineBehaviour behaviour,
                      LineSettingsSelection settingsSelection, Random& sysRand);
    void Appear();
    void Dismiss();

    void Describe(Fields& fields) override;

private:
    void onWake() override;
    void onFrame() override;

    void attachCurveSlave(SceneObject& object, IClusterGateElement& element);
    void place(SlingshotTarget& alien, AlienClusterLocation& slot);
    void onTargetWillDespawn(IEventDispatcher& sender);
    const LineBehaviourSettings& settings() const { return currentSettings ? *currentSettings : defaultSettings; }
    float despawnTime() const { return path.IsComplete() ? 1.5f : 1; }
    /// Where it waits beside the screen.
    float outOfScreenX() const { return -10 * entryDirection; }
    void slideTo(float x, float time, float delay, Callback<> then);
    void onAppeared();
    void startCurveTravel();
    void sway();
    void pulseRadius();
    void resetRadius();
    void releaseTargets();
    void dismissScenery();

    Orbit orbit;
    GatePath path;
    bool forceDefaultStartPosition = false;
    LineStartPosition defaultStartPosition = LineStartPosition::LEFT;
    bool overrideCurveTravelTime = false;
    float overridenTravelTime = 5;
    Handle<LineBehaviourSettingsGroup> settingsGroup;
    /// Used when there is no group.
    LineBehaviourSettingsGroup ownSettings;
    /// Used when the list to draw from is empty.
    LineBehaviourSettings defaultSettings;

    std::vector<Handle<AlienClusterLocation>> alienLocationObjects;
    std::vector<Handle<AlienClusterLocation>> randomizedLocations;
    std::map<TargetType, std::vector<Handle<AlienClusterLocation>>> forcedTargetsLocations;
    std::vector<Handle<AlienClusterFloatingObject>> floatingObjects;
    std::vector<Handle<Asteroid>> asteroids;
    std::vector<Handle<AlienClusterCurveSlave>> curveSlaves;

    Handle<LineBehaviourSettings> currentSettings;
    std::vector<Handle<SlingshotTarget>> heldTargets;
    int totalAliensCount = 0;
    bool hasTraps = false;
    bool didAppear = false;
    LineBehaviour lineBehaviour = LineBehaviour::STAY_AT_CENTER;
    /// 1 when it comes in from the left, -1 from the right.
    float entryDirection = 1;
    float lineApperanceDelay = 0;
    FloatInterpolator lateralInterpolator;
    FloatInterpolator orbitRadiusInterpolator;
};

} // namespace Tarvo
