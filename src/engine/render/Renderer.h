#pragma once

#include "engine/animation/AnimationTargets.h"
#include "engine/math/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Tarvo {

class TriangleBatch;
class Mesh;

/// A component that cameras draw while it is live.
class Renderer : public Component, public AlphaTarget {
public:
    void Describe(Fields& fields) override;
    void onEnable() override;
    void onDisable() override;

    /// The material that it is drawn with, which others may be using too.
    Handle<Material> SharedMaterial() const;
    void SetSharedMaterial(Handle<Material> value);
    /// A material for this renderer alone: the first call copies the shared one. Empty when there is none.
    Handle<Material> OwnMaterial();
    /// From now on it is drawn with its own copy of `original`.
    void SetOwnMaterial(const Material& original);
    /// Scales the alpha of its own material.
    void SetAnimatedAlpha(float alpha) override;

    /// In the world. Valid also while it is disabled or inactive.
    virtual Box Bounds() const = 0;

    /// The mesh that is drawn at the object's placement, if that is how this renderer draws.
    virtual Mesh* PlacedMesh() const { return nullptr; }
    /// Otherwise: adds its triangles, in the world's frame.
    virtual void Build(TriangleBatch&) const {}
    virtual bool IsEmpty() const { return false; }

    /// Used when the material has no main texture, so that one material serves many pictures.
    Handle<Texture> texture;
    /// Within one queue a higher order is drawn later, whatever the distance.
    int sortingOrder = 0;
    /// Switch this off for a mesh that its shader moves out of its bounds.
    bool isCulled = true;

protected:
    explicit Renderer(std::string_view defaultMaterial) : defaultMaterial(defaultMaterial) {}

private:
    /// The path of the material to load on first need; empty once there is one.
    mutable std::string_view defaultMaterial;
    mutable Handle<Material> material;
    std::unique_ptr<Material> ownMaterial;
    /// The material's alpha from before the clip that is fading it.
    std::optional<float> restAlpha;
};

} // namespace Tarvo
