#pragma once

#include "core/ComponentBase.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace Tarvo {

/// A developer's check of drawing into a texture: it shows a camera's picture on its own mesh, and spins "Cube".
class RenderTextureTest final : public ComponentBase {
public:
    void Describe(Fields& fields) override;

private:
    void onWake() override;
    void onFrame() override;

    Handle<Camera> rtCamera;
    std::unique_ptr<Texture> rt;
    Handle<MeshRenderer> meshRd;
    Handle<SceneObject> cubeTransform;
};

} // namespace Tarvo
