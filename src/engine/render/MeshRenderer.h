#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Tarvo {

/// Draws a mesh at its object's placement.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() : Renderer("materials/unlit") {}

    void Describe(Fields& fields) override;

    Handle<Mesh> GetMesh() const { return mesh; }
    void SetMesh(Handle<Mesh> value) { mesh = std::move(value); }
    /// Draws a mesh of its own, made of this data.
    void SetMesh(MeshData data);

    Box Bounds() const override;
    Mesh* PlacedMesh() const override { return mesh; }
    bool IsEmpty() const override { return !mesh || mesh->GetData().indices.empty(); }

    /// How far, in the mesh's units and along each axis, a shader that moves vertices may take one: the bounds grow
    /// by it.
    Vec3 reach{0};

private:
    Handle<Mesh> mesh;
    std::unique_ptr<Mesh> ownMesh;
};

} // namespace Tarvo
