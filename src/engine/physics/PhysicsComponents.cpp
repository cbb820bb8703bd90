/*
 * Registers the body, the concrete colliders and both settings assets; Collider itself is abstract
 * and cannot be created.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"

namespace Tarvo {

void RegisterPhysicsComponents(Registry& registry) {
    registry.Add<Body, SphereCollider, BoxCollider, CapsuleCollider, MeshCollider, PhysicsMaterial, PhysicsSettings>();
}

} // namespace Tarvo
