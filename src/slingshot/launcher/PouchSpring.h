#pragma once

#include "core/ComponentBase.h"

namespace Tarvo {

class SlingshotComponent;
class SlingshotProjectileBase;

/// On the drag point: whips it back to the mid point whenever nothing holds it, leans the pouch along the pull, and
/// pops a new projectile in after a shot. It runs on real time, so that a pouch is never left drawn under a pause.
/// A shot carries the pouch with it as far as the mid point: a spring this stiff would otherwise snap the empty pouch
/// past the shot it has just thrown.
class PouchSpring final : public ComponentBase {
public:
    /// Ahead of the game root, which has the last word while the player drags, and draws the ropes.
    static constexpr int EXECUTION_ORDER = -10;

    void Describe(Fields& fields) override;
    void onStart() override;
    void onFrame() override;

private:
    void onShot();
    /// Whether the shot still holds the pouch; it lets go at the mid point, and the pouch swings on from there.
    bool carry();
    void lean(const Vec3& offset);
    void swing(Vec3 offset);
    void reload(float seconds);

    Handle<SlingshotComponent> slingshot;
    Handle<SceneObject> ammunition;
    /// Radians a second.
    float frequency = 34;
    /// A swing must overshoot by less than the tension that shoots.
    float dampingRatio = 0.4f;
    float maxLeanDegrees = 55;
    float reloadSeconds = 0.3f;
    /// The ammunition's scale over the reload.
    Curve reloadCurve;

    Vec3 velocity{0};
    Handle<SlingshotProjectileBase> carrier;
    /// From where the finger let go to the mid point.
    Vec3 carryDirection{0};
    /// Where the spring last put it: anywhere else, it is being held.
    Vec3 lastLocalPosition{0};
    float reloadRatio = 1;
};

} // namespace Tarvo
