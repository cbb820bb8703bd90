#pragma once

#include "core/ComponentBase.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/interpolation/Interpolators.h"

namespace Tarvo {

/// Turns the farm from morning to dusk and back. The scenery's light is painted into its meshes, so a veil dims the
/// view while they are exchanged.
class Nightfall final : public ComponentBase {
public:
    void Describe(Fields& fields) override;
    void onFrame() override;

    void SetDusk(bool dusk, float time) { darkness.setTarget(dusk ? 1 : 0, time, AnimatedInterpolationMode::Linear); }

private:
    struct Scenery {
        void Describe(Fields& fields);

        Handle<MeshRenderer> renderer;
        /// The mesh for the other time of day.
        Handle<Mesh> spare;
    };

    std::vector<Scenery> scenery;
    Handle<SceneObject> duskOnly;
    Handle<Renderer> veil;

    /// 0 is morning, 1 dusk.
    FloatInterpolator darkness;
    bool isDusk = false;
};

} // namespace Tarvo
