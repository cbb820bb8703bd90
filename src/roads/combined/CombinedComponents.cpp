/*
 * Adds the props, combined and segment mesh component types to the caller's registry in one call.
 */
#include "roads/combined/CombinedComponents.h"

#include "engine/scene/Registry.h"
#include "roads/combined/CombinedPropsMesh.h"
#include "roads/mesh/SegmentMeshComponent.h"

namespace Tarvo {

void RegisterCombinedComponents(Registry& registry) {
    registry.Add<PropsMeshComponent, CombinedPropsMesh, SegmentMeshComponent>();
}

} // namespace Tarvo
