#pragma once

#include "core/ComponentBase.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Tarvo {

/// Keeps a texture on a material, whatever else sets it.
class QuadMeshComponent final : public ComponentBase {
public:
    void Describe(Fields& fields) override;

    void SetTexture(Handle<Texture> texture) { mainTex = std::move(texture); }
    void SetMaterial(Handle<Material> material) { mat = std::move(material); }

private:
    void onFrame() override;

    Handle<Texture> mainTex;
    Handle<Material> mat;
};

} // namespace Tarvo
