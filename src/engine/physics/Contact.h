#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace Tarvo {

/// Two solid colliders have begun to touch, as one of them sees it.
struct Contact {
    Collider& own;
    Collider& other;
    /// The object of the other collider's body; without a body, the collider's own object.
    SceneObject& otherObject;
    /// Where several points touch, these two are their mean. The normal points towards the receiver.
    Vec3 point;
    Vec3 normal;
    /// The other's velocity minus the receiver's, before the contact changed them.
    Vec3 relativeVelocity;
};

} // namespace Tarvo
