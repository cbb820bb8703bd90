/*
 * Takes a row of slots from placement to dismissal. InitSettings chooses the settings and the side
 * and must come before Appear, whose slide ends in onAppeared; that starts either the sideways
 * swing or the travel along the curve. From then on onFrame drives the orbit and the curve, while
 * it writes the row's own x and z in each phase. Dismiss releases the targets, clears the scenery
 * away and resets the state for another use.
 */
#include "targets/formations/AlienClusterLine.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "presentation/api/AudioNames.h"
#include "presentation/audio/AudioManager.h"
#include "slingshot/api/SlingshotEvent.h"
#include "targets/formations/AlienClusterCurveSlave.h"
#include "targets/formations/AlienClusterFloatingObject.h"
#include "targets/formations/AlienClusterGate.h"
#include "targets/formations/Asteroid.h"

namespace Tarvo {
namespace {

using enum LineBehaviour;

// Seconds. A row that travels along a curve slides in over its appearance delay instead.
constexpr float LINE_APPEAR_TIME = 0.7f;
constexpr float BODY_BOUNCE_TIME = 0.5f;

bool isTrap(const SlingshotTarget& target) {
    return target.TargetType() == TargetType::TRAP;
}

} // namespace

void AlienClusterLine::Describe(Fields& fields) {
    orbit.Describe(fields);
    path.Describe(fields);
    fields("forceDefaultStartPosition", forceDefaultStartPosition);
    fields("defaultStartPosition", defaultStartPosition);
    fields("overrideCurveTravelTime", overrideCurveTravelTime);
    fields("overridenTravelTime", overridenTravelTime);
    fields("settingsGroup", settingsGroup);
    ownSettings.Describe(fields);
}

void AlienClusterLine::onWake() {
    alienLocationObjects = Owner().GetAllInChildren<AlienClusterLocation>();
    floatingObjects = Owner().GetAllInChildren<AlienClusterFloatingObject>();
    asteroids = Owner().GetAllInChildren<Asteroid>();
    resetRadius();
    // Each slot goes into exactly one of the two collections, which is why the forced count can be
    // had by subtracting the randomized count from the total.
    for (const Handle<AlienClusterLocation>& slot : alienLocationObjects)
        (slot->ForceDefaultAlienType() ? forcedTargetsLocations[slot->DefaultAlienType()] : randomizedLocations)
            .push_back(slot);

    if (!path.IsComplete())
        return;
    // Slots come before floating objects in curveSlaves, and that order decides whose turn comes
    // first in startCurveTravel.
    for (const Handle<AlienClusterLocation>& slot : alienLocationObjects)
        attachCurveSlave(slot->Owner(), *slot);
    for (const Handle<AlienClusterFloatingObject>& object : floatingObjects) {
        object->SetGates(path.entryGate, path.exitGate);
        if (object->IsPartOfCurve())
            attachCurveSlave(object->Owner(), *object);
    }
}

// Heights are relative to the row, so they hold wherever it is put. The curve is tested before the
// orbit: an object that has both is measured along the curve.
std::vector<AlienClusterLine::Reach> AlienClusterLine::Reaches() const {
    constexpr int CURVE_STEPS = 64;
    const float own = Owner().Position().y;
    // A bouncing orbit changes its radius all the time, so the larger bound counts, not the
    // present radius.
    const float widestOrbit =
        orbit.bounceOrbit ? std::max(orbit.minBounceRadius, orbit.maxBounceRadius) : orbit.orbitRadius;
    const auto reachOf = [&](SceneObject& object) {
        const bool travels =
            std::ranges::any_of(curveSlaves, [&](const auto& slave) { return &slave->Owner() == &object; });
        if (travels) {
            Reach reach{&object, path.PointAt(0).y - own, path.PointAt(0).y - own};
            // Samples the curve at 65 points with both ends, so a peak between two samples is met
            // only approximately.
            for (int step = 1; step <= CURVE_STEPS; ++step) {
                const float y = path.PointAt(static_cast<float>(step) / CURVE_STEPS).y - own;
                reach.low = std::min(reach.low, y);
                reach.high = std::max(reach.high, y);
            }
            return reach;
        }
        if (orbit.orbitCenter &&
            std::ranges::any_of(orbit.orbitedLocations, [&](const auto& orbited) { return &*orbited == &object; })) {
            const float center = orbit.orbitCenter->Position().y - own;
            // With the row at 3, the centre at 4 and a radius of 1.5, the reach is -0.5 to 2.5.
            return Reach{&object, center - widestOrbit, center + widestOrbit};
        }
        return Reach{&object, object.Position().y - own, object.Position().y - own};
    };
    std::vector<Reach> reaches;
    for (const Handle<AlienClusterLocation>& slot : alienLocationObjects)
        reaches.push_back(reachOf(slot->Owner()));
    for (const Handle<AlienClusterFloatingObject>& object : floatingObjects)
        reaches.push_back(reachOf(object->Owner()));
    return reaches;
}

void AlienClusterLine::attachCurveSlave(SceneObject& object, IClusterGateElement& element) {
    // A slave that the object already has is kept, along with its own `loop` value.
    curveSlaves.emplace_back(object.GetOrAdd<AlienClusterCurveSlave>())->SetGateListener(&element);
}

int AlienClusterLine::GetForbiddenTrapsCount() const {
    return static_cast<int>(std::ranges::count_if(alienLocationObjects, &AlienClusterLocation::IsTrapsForbiddden));
}

int AlienClusterLine::GetForcedAlienCountWithType(TargetType type) const {
    const auto slots = forcedTargetsLocations.find(type);
    // A type without forced slots has no entry, hence the 0.
    return slots == forcedTargetsLocations.end() ? 0 : static_cast<int>(slots->second.size());
}

float AlienClusterLine::DespawnDelay() const {
    // Scenery and gates need time to go: 1.5 s with a complete path, 1 s with floating objects
    // alone. A row of nothing but targets needs none, since Dismiss detaches them.
    return !floatingObjects.empty() || path.IsComplete() ? despawnTime() : 0;
}

bool AlienClusterLine::PlaceRandomizedAlienTransform(SlingshotTarget& alien, int locationIndex,
                                                     bool testForbiddenTrapLocations) {
    // An index outside the unforced slots throws.
    AlienClusterLocation& slot = *randomizedLocations.at(locationIndex);
    if (testForbiddenTrapLocations && isTrap(alien) && slot.IsTrapsForbiddden())
        return false;
    place(alien, slot);
    return true;
}

// There may be no more aliens than unforced slots, because the first pass indexes the slots
// unchecked.
void AlienClusterLine::PlaceRandomizedAlienTransforms(std::span<Handle<SlingshotTarget>> aliens) {
    const auto forbidsTraps = [&](size_t i) { return randomizedLocations[i]->IsTrapsForbiddden(); };
    // A trap in a forbidding slot is swapped with each permitting slot in turn until the slot
    // holds something else. If slot 0 forbids traps and the targets are trap, trap, plain, the
    // swaps with 1 and then 2 give plain, trap, trap. When traps outnumber the permitting slots,
    // some stay where they are, and the last loop places them without a test.
    for (size_t i = 0; i < aliens.size(); ++i)
        for (size_t other = 0; other < aliens.size() && forbidsTraps(i) && isTrap(*aliens[i]); ++other)
            if (!forbidsTraps(other))
                std::swap(aliens[i], aliens[other]);
    for (int i = 0; i < std::ssize(aliens); ++i)
        PlaceRandomizedAlienTransform(*aliens[i], i, false);
}

void AlienClusterLine::PlaceForcedAlienTransforms(const TargetsByType& aliens) {
    // The smaller count wins: of five targets for three slots the first three are placed, and with
    // too few targets the remaining slots stay empty.
    for (const auto& [type, targets] : aliens)
        for (int i = 0; i < std::min<int>(std::ssize(targets), GetForcedAlienCountWithType(type)); ++i)
            place(*targets[i], *forcedTargetsLocations[type][i]);
}

void AlienClusterLine::place(SlingshotTarget& alien, AlienClusterLocation& slot) {
    heldTargets.emplace_back(&alien);
    ++totalAliensCount;
    hasTraps = hasTraps || isTrap(alien);
    alien.SetClusterLocation(&slot);
    slot.SetAlienTarget(&alien);
    // Keeps the target from being hit while the row slides in. onAppeared lifts this for rows that
    // do not travel along a curve.
    alien.ForceColliderInactive(true);
    if (path.IsComplete())
        slot.InitializeGateElement(path.entryGate, path.exitGate);
    else
        alien.ActivateLifeBar(true, 1);
    alien.AddEventListener(SlingshotEvent::EVT_WILL_DESPAWN_ENEMY, this, &AlienClusterLine::onTargetWillDespawn);
}

void AlienClusterLine::onTargetWillDespawn(IEventDispatcher& sender) {
    if (auto* target = As<SlingshotTarget>(sender)) {
        target->RemoveEventListener(SlingshotEvent::EVT_WILL_DESPAWN_ENEMY, this,
                                    &AlienClusterLine::onTargetWillDespawn);
        // totalAliensCount stays as it is: after two of five targets have despawned, the total is
        // 5 and the current count 3.
        std::erase(heldTargets, target);
    }
}

void AlienClusterLine::InitSettings(LineStartPosition startPosition, float linePos, float delay,
                                    LineBehaviour behaviour, LineSettingsSelection settingsSelection, Random& sysRand) {
    // Comes first, because settings() reads currentSettings from here on. The settings also get
    // sysRand before the asteroids do; another order could change what a seed gives.
    currentSettings = (settingsGroup ? *settingsGroup : ownSettings).RefreshCurrentSettings(settingsSelection, sysRand);
    if (!currentSettings)
        Log::Error("{} has no {} settings: it uses the defaults", LogName(), NameOf(settingsSelection));
    lineBehaviour = settings().forceDefaultLineBehaviour ? settings().defaultLineBehaviour : behaviour;
    lineApperanceDelay = delay;
    const LineStartPosition side = forceDefaultStartPosition ? defaultStartPosition : startPosition;
    entryDirection = side == LineStartPosition::LEFT ? 1 : -1;
    // Needs entryDirection: a row from the left waits at x = -10, one from the right at 10.
    Owner().SetLocalPosition({outOfScreenX(), linePos, Owner().LocalPosition().z});

    if (!floatingObjects.empty()) {
        for (const Handle<AlienClusterFloatingObject>& object : floatingObjects)
            object->Reset();
        for (const Handle<Asteroid>& asteroid : asteroids)
            asteroid->RefreshAsteroid(sysRand);
    }
    resetRadius();
    // A step of no time lets the orbit take up the reset radius before the row is seen, as onFrame
    // does not advance it until the row has appeared.
    orbit.Advance(0);
    for (const Handle<AlienClusterCurveSlave>& slave : curveSlaves)
        slave->Initialize(path.entryGate, path.exitGate);
}

void AlienClusterLine::Appear() {
    const Callback<> then{this, &AlienClusterLine::onAppeared};
    if (lineBehaviour != MOVE_ALONG_CURVE) {
        slideTo(0, LINE_APPEAR_TIME, lineApperanceDelay, then);
        return;
    }
    // The gates are hidden first so that they do not show during the slide. The appearance delay
    // serves as the slide's duration here, not as a wait.
    for (const Handle<AlienClusterGate>& gate : {path.entryGate, path.exitGate})
        if (gate)
            gate->Initialize();
    slideTo(0, lineApperanceDelay, 0, then);
}

void AlienClusterLine::slideTo(float x, float time, float delay, Callback<> then) {
    lateralInterpolator.interpolationEndedCallbackBlank = std::move(then);
    // Starts from where the row stands, so a new slide can cut off a running one without a jump.
    lateralInterpolator.setTarget(Owner().LocalPosition().x);
    lateralInterpolator.setTarget(x, time, delay);
}

void AlienClusterLine::onAppeared() {
    didAppear = true;
    pulseRadius();
    // Curve rows leave here, before the colliders are switched on.
    if (lineBehaviour == MOVE_ALONG_CURVE) {
        startCurveTravel();
        return;
    }
    for (const Handle<SlingshotTarget>& target : heldTargets) {
        target->BodyBounce(BODY_BOUNCE_TIME, 1.3f);
        target->ForceColliderInactive(false);
    }
    const bool stays = lineBehaviour == STAY_AT_CENTER;
    const float offset = stays ? settings().lateralStayAtCenterOffset : settings().lateralBounceOffset;
    const float time = stays ? settings().stayAtCenterAnimTime : settings().bounceAnimTime;
    // Goes on in the direction in which the row came. From the centre to one end is half a swing,
    // hence half the time: an offset of 1 and a time of 2 take it to 1 in 1 s, after a pause of
    // 0.5 s.
    slideTo(offset * entryDirection, time / 2, 0.5f, {this, &AlienClusterLine::sway});
}

void AlienClusterLine::sway() {
    // It stands at one end of its swing: over to the other end, and back.
    const bool stays = lineBehaviour == STAY_AT_CENTER;
    // From 1 it goes to -1 and back to 1. The callback that slideTo stored is left in place, so
    // that the end of a bounce leads here again until Dismiss clears it.
    lateralInterpolator.setTarget(-lateralInterpolator.value(),
                                  stays ? settings().stayAtCenterAnimTime : settings().bounceAnimTime,
                                  stays ? 0 : settings().delayBetweenBounces, AnimatedInterpolationMode::Bounce);
}

void AlienClusterLine::startCurveTravel() {
    AudioManager::Instance()->PlaySound(AudioGroups::BLACK_HOLES_APPEAR);
    for (const auto& [gate, delay] : {std::pair(path.entryGate, 0.0f), std::pair(path.exitGate, 0.25f)}) {
        if (gate) {
            gate->Initialize();
            gate->Appear(lineApperanceDelay, delay);
        }
    }
    // The factor applies to the settings alone: 10 s there become 7 s, while an overriding time is
    // used as it is.
    const float time = overrideCurveTravelTime ? overridenTravelTime : settings().curveTravelTime * 0.7f;
    for (size_t i = 0; i < curveSlaves.size(); ++i) {
        // Spreads the slaves evenly over one trip: four of them with a time of 8 start 0, 2, 4 and
        // 6 s apart from the first. The appearance delay is added below, so the first leaves when
        // the entry gate has finished growing.
        const float turn = time * static_cast<float>(i) / static_cast<float>(curveSlaves.size());
        curveSlaves[i]->DisableLifeBar();
        curveSlaves[i]->StartMoveAlong(time, lineApperanceDelay + turn, settings().travelCurve);
    }
}

void AlienClusterLine::pulseRadius() {
    if (!orbit.bounceOrbit || !orbit.orbitCenter)
        return;
    // Each bounce ends back at the smallest radius and starts the next one, until resetRadius
    // removes the callback.
    orbitRadiusInterpolator.interpolationEndedCallbackBlank = {this, &AlienClusterLine::pulseRadius};
    orbitRadiusInterpolator.setTarget(orbit.orbitRadius);
    orbitRadiusInterpolator.setTarget(orbit.maxBounceRadius, orbit.radiusBounceTime, AnimatedInterpolationMode::Bounce);
}

void AlienClusterLine::resetRadius() {
    if (!orbit.bounceOrbit)
        return;
    orbit.orbitRadius = orbit.minBounceRadius;
    // Removed before the radius is set, so that the pulse cannot start itself again.
    orbitRadiusInterpolator.ResetCallbackBlank();
    orbitRadiusInterpolator.setTarget(orbit.minBounceRadius);
}

void AlienClusterLine::onFrame() {
    Vec3 position = Owner().LocalPosition();
    // Depth follows the screen's shape and is worked out anew each frame: a wideness of 0.5 gives
    // 3.35.
    position.z = 5 - 3.3f * Engine::Current().screen.Wideness();
    if (lateralInterpolator.isAnimated())
        position.x = lateralInterpolator.value();
    Owner().SetLocalPosition(position);
    // Stands after the x and z step, so that the row can still slide while it arrives and after
    // Dismiss has cleared the flag.
    if (!didAppear)
        return;

    // The radius must be current before Advance uses it for this frame.
    if (orbitRadiusInterpolator.isAnimated())
        orbit.orbitRadius = orbitRadiusInterpolator.value();
    orbit.Advance(Time().delta);
    if (lineBehaviour == MOVE_ALONG_CURVE)
        path.Place(curveSlaves);
}

void AlienClusterLine::Dismiss() {
    hasTraps = false;
    didAppear = false;
    // Otherwise the end of a running swing would call sway on a dismissed row.
    lateralInterpolator.ResetCallbackBlank();
    resetRadius();
    releaseTargets();
    dismissScenery();

    // Must follow dismissScenery, which reads the behaviour to decide whether there are gates to
    // close.
    lineBehaviour = STAY_AT_CENTER;
    for (const Handle<AlienClusterCurveSlave>& slave : curveSlaves)
        slave->Reset();
    for (const Handle<AlienClusterLocation>& slot : alienLocationObjects)
        slot->Reset();
    // Sent before the total is cleared, so that a listener can still read how many slots the row
    // had filled.
    DispatchEvent(SlingshotEvent::EVT_DID_DISMISS_LINE);
    totalAliensCount = 0;
}

void AlienClusterLine::releaseTargets() {
    // The list is emptied before the loop, so nothing that a target sets off while it leaves can
    // change the list being walked.
    for (const Handle<SlingshotTarget>& target : std::exchange(heldTargets, {})) {
        if (!target)
            continue;
        target->RemoveEventListener(SlingshotEvent::EVT_WILL_DESPAWN_ENEMY, this,
                                    &AlienClusterLine::onTargetWillDespawn);
        // Detached, so that the target does not move with the row as it slides out.
        target->Owner().SetParent(nullptr);
        if (target->IsBonusType())
            target->Explode(nullptr, false);
        else
            target->LeaveBattleField();
    }
}

void AlienClusterLine::dismissScenery() {
    const bool hasGates = lineBehaviour == MOVE_ALONG_CURVE;
    // With a complete path and curve travel, each phase lasts 0.5 s: the gates shrink, then fade,
    // then the remaining scenery slides out from 1 s to 1.5 s, just as DespawnDelay ends. Without
    // travel, gateTime is 0 and the slide takes all of the time.
    const float slideTime = hasGates ? despawnTime() / 3 : despawnTime();
    const float gateTime = hasGates ? slideTime : 0;
    if (hasGates) {
        AudioManager::Instance()->PlaySound(AudioGroups::BLACK_HOLES_DISAPPEAR);
        for (const Handle<AlienClusterGate>& gate : {path.entryGate, path.exitGate})
            if (gate)
                gate->Dismiss(gateTime, gateTime, 0, gateTime);
    }

    bool slidesOut = false;
    for (size_t i = 0; i < floatingObjects.size(); ++i) {
        AlienClusterFloatingObject& object = *floatingObjects[i];
        if (path.IsComplete() && object.IsPartOfCurve()) {
            // Shares the objects out between the gates by their index: 0 and 2 go to the exit, 1
            // to the entry.
            const Handle<AlienClusterGate>& gate = i % 2 == 0 ? path.exitGate : path.entryGate;
            object.GoToPosition(gate->Owner().Position(), gateTime, 0);
            object.EnterGate(gateTime, 0, gate);
        } else {
            object.AnimateDepth(4, despawnTime() / 4);
            slidesOut = true;
        }
    }
    // The whole row moves, so this is done once, and only if some object did not go into a gate.
    if (slidesOut)
        slideTo(outOfScreenX(), slideTime, 2 * gateTime, nullptr);
}

} // namespace Tarvo
