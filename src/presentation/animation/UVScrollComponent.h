#pragma once

#include "core/ComponentBase.h"
#include "engine/render/Renderer.h"

namespace Tarvo {

/// Scrolls the main texture of a material, which it sets to repeat.
class UVScrollComponent final : public ComponentBase {
public:
    void Describe(Fields& fields) override;

    /// Whole textures a second.
    float scrollSpeed = 0.5f;
    bool scrollU = false;
    bool scrollV = false;
    /// Exchanges the two coordinates.
    bool invertUV = false;

private:
    void onWake() override;
    void onFrame() override;

    Handle<Renderer> objectRenderer;
    /// Replaced by the renderer's own material, when there is a renderer.
    Handle<Material> objectMaterial;
    Vec2 start;
};

} // namespace Tarvo
