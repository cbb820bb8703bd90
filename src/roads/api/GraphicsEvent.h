#pragma once

#include "core/events/IEventData.h"
#include "engine/base/Enum.h"
#include "engine/base/Handle.h"

namespace Tarvo {

class PropsMeshAbstractComponent;
class RoadObjectComponent;

TARVO_ENUM(CombinedMeshId, NONE, GROUND_0, PROPS_0, PROPS_1, PROPS_2, PROPS_3, BLOBS, WIND_PROPS, DECOR_1, DECOR_0,
           GROUND_1, DECOR_2, DECOR_3);

/// The requests and notices of the combined meshes.
struct GraphicsEvent : IEventData {
    static constexpr std::string_view EVT_CTR_INIT_COMBINED_MESHES = "EVT_CTR_INIT_COMBINED_MESHES";
    static constexpr std::string_view EVT_CTR_ADD_TO_COMBINED_MESH = "EVT_CTR_ADD_TO_COMBINED_MESH";
    static constexpr std::string_view EVT_CTR_REMOVE_FROM_COMBINED_MESH = "EVT_CTR_REMOVE_FROM_COMBINED_MESH";
    static constexpr std::string_view EVT_CTR_REMOVE_OBJECT_FROM_COMBINED_MESH =
        "EVT_CTR_REMOVE_OBJECT_FROM_COMBINED_MESH";
    static constexpr std::string_view EVT_CTR_ADD_OBJECT_TO_COMBINED_MESH = "EVT_CTR_ADD_OBJECT_TO_COMBINED_MESH";
    static constexpr std::string_view EVT_DID_INIT_COMBINED_MESHES = "EVT_DID_INIT_COMBINED_MESHES";

    CombinedMeshId MeshId = CombinedMeshId::NONE;
    /// With EVT_CTR_ADD_TO_COMBINED_MESH and EVT_CTR_REMOVE_FROM_COMBINED_MESH; cleared by the command that handles
    /// them.
    Handle<PropsMeshAbstractComponent> PropsMeshCmpt;
    /// With EVT_CTR_ADD_OBJECT_TO_COMBINED_MESH and EVT_CTR_REMOVE_OBJECT_FROM_COMBINED_MESH; cleared likewise.
    Handle<RoadObjectComponent> RoadObject;
};

} // namespace Tarvo
