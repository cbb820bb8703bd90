/*
 * Gathers sprites and meshes into one shared pair of vertex and index lists, so each addition must
 * offset its indices by the vertices already there.
 */
#include "engine/render/TriangleBatch.h"

#include "engine/render/Mesh.h"

namespace Tarvo {

void TriangleBatch::AddSprite(const Vec3& center, const Vec3& halfRight, const Vec3& halfUp, const Color& color) {
    const Rgba bytes = Rgba::From(color);
    // A sprite whose alpha comes to 0 as a byte adds nothing.
    if (bytes.a == 0)
        return;
    vertices.insert(vertices.end(), {{center - halfRight - halfUp, bytes, {0, 1}},
                                     {center + halfRight - halfUp, bytes, {1, 1}},
                                     {center - halfRight + halfUp, bytes, {0, 0}},
                                     {center + halfRight + halfUp, bytes, {1, 0}}});
    JoinRungs();
}

void TriangleBatch::AddMesh(const MeshData& mesh, const Mat4& toWorld) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // Colours and coordinates may be missing altogether, but if present there must be one for each
    // position.
    for (size_t i = 0; i < mesh.positions.size(); ++i)
        vertices.push_back({Vec3(toWorld * Vec4(mesh.positions[i], 1)),
                            mesh.colors.empty() ? Rgba{} : Rgba::From(mesh.colors[i]),
                            mesh.uvs.empty() ? Vec2(0) : mesh.uvs[i]});
    // With 4 vertices already held, the mesh's index 2 becomes 6.
    for (const std::uint32_t index : mesh.indices)
        indices.push_back(first + index);
}

void TriangleBatch::JoinRungs() {
    // Needs at least four vertices, or the subtraction wraps around.
    const auto first = static_cast<std::uint32_t>(vertices.size() - 4);
    // Both triangles turn the same way: from 4 on, they are 4, 6, 7 and 4, 7, 5.
    indices.insert(indices.end(), {first, first + 2, first + 3, first, first + 3, first + 1});
}

void TriangleBatch::Clear() {
    vertices.clear();
    indices.clear();
}

} // namespace Tarvo
