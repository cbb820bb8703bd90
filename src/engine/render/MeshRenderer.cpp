/*
 * Draws either a mesh found by the name in its "mesh" field or one filled from given data, and
 * reports that mesh's box in the world.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Tarvo {

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    Data name;
    fields("mesh", name);
    if (name.IsNull())
        return;
    const std::string& text = name.AsText();
    try {
        mesh = Mesh::Find(text);
    } catch (const ContentError& failure) {
        name.Fail(failure.what());
    }
}

void MeshRenderer::SetMesh(MeshData data) {
    // Later calls refill the same Mesh, so `mesh` keeps pointing at one object.
    if (!ownMesh)
        ownMesh = std::make_unique<Mesh>();
    ownMesh->SetData(std::move(data));
    mesh = ownMesh.get();
}

Box MeshRenderer::Bounds() const {
    Box bounds = mesh ? mesh->Bounds() : Box{};
    bounds.extents += reach;
    return bounds.Transformed(Owner().LocalToWorld());
}

} // namespace Tarvo
