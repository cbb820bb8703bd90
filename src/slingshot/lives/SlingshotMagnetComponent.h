#pragma once

#include "core/events/ComponentDispatcher.h"

#include <vector>

namespace Tarvo {

class SlingshotTarget;

/// Something that aliens home in on and carry off. It knows who aims at it, who has taken it, and where it belongs.
class SlingshotMagnetComponent : public ComponentDispatcher {
public:
    static constexpr int MOST_ATTRACTED_ENEMIES = 16;

    void Describe(Fields& fields) override;
    void onStart() override;

    float GetPullForce(float distance) const;
    float AttractionRange() const { return attractionRange; }

    /// False when no more may aim at it, also for one that already does.
    bool GetTargeted(SlingshotTarget* enemy);
    /// Answers whether that one was aiming at it.
    bool StopBeingTargeted(SlingshotTarget* enemy);
    bool CanBeATarget() const { return std::ssize(targetingObjects) < attractedEnemiesLimit; }
    /// In the order in which they chose it.
    const std::vector<Handle<SlingshotTarget>>& TargetingObjects() const { return targetingObjects; }
    void SetAttractedEnemiesLimit(int limit) { attractedEnemiesLimit = Clamp(limit, 1, MOST_ATTRACTED_ENEMIES); }

    /// The one that has taken it; empty while it is free.
    Handle<SlingshotTarget> EnemyObject() const { return enemyObject; }
    void GetReleased() { enemyObject = nullptr; }

    /// Frees it and puts it back where it started.
    virtual void Reset();
    virtual void StartProtection() {}
    virtual void StopProtection() {}
    virtual bool IsProtected() const { return false; }
    virtual void StartPanicking() {}
    virtual void StopPanicking() {}
    virtual void StopMoving() {}
    virtual void StartMoving() {}
    virtual void GetTaken(SlingshotTarget* enemy);
    virtual void ResetChildren() {}

private:
    struct RestingPlace {
        Handle<SceneObject> parent;
        Vec3 localPosition;
        Quat localRotation;
        Vec3 localScale;
    };

    float attractionRange = 10;
    float maxForce = 10;
    /// From the full force (0) to none (1), over the range.
    Curve attractionCurve;

    /// Empty until it has started.
    std::optional<RestingPlace> restingPlace;
    Handle<SlingshotTarget> enemyObject;
    std::vector<Handle<SlingshotTarget>> targetingObjects;
    int attractedEnemiesLimit = 1;
};

} // namespace Tarvo
