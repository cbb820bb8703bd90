#pragma once

#include "engine/assets/Fields.h"
#include "presentation/api/ShadingMode.h"
#include "roads/api/GraphicsEvent.h"

#include <cstdlib>

namespace Tarvo {

/// One combined mesh's drawing settings: its render queue, shading, first index count and shadows.
struct CombinedPropsSettings {
    CombinedMeshId meshId = CombinedMeshId::NONE;
    bool isFastShadowReceiver = false;
    /// Its sign is dropped.
    int renderQ = 0;
    /// Brought to a whole number of triangles; see DefaultIndicesCount.
    int defaultIndicesCount = 0;
    Tarvo::ShadingMode shadingMode = Tarvo::ShadingMode::OPAQUE;

    CombinedMeshId MeshId() const { return meshId; }
    bool IsFastShadowReceiver() const { return isFastShadowReceiver; }
    int RenderQ() const { return std::abs(renderQ); }
    Tarvo::ShadingMode ShadingMode() const { return shadingMode; }
    /// The nearest multiple of three: down from a remainder of 1, up from 2; a negative count goes towards zero first.
    int DefaultIndicesCount() const { return WholeTriangles(defaultIndicesCount); }

    static int WholeTriangles(int count) {
        const int remainder = count % 3;
        return std::abs(count - remainder + (remainder > 1 ? 3 : 0));
    }

    void Describe(Fields& fields) {
        fields("meshId", meshId);
        fields("isFastShadowReceiver", isFastShadowReceiver);
        fields("renderQ", renderQ);
        fields("defaultIndicesCount", defaultIndicesCount);
        fields("shadingMode", shadingMode);
    }
};

} // namespace Tarvo
