#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/render/GpuObject.h"
#include "engine/render/Image.h"
#include "engine/render/Revision.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Tarvo {

class Device;

/// Triangles, clockwise when seen from the front. Each list of attributes is empty or as long as `positions`.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    std::vector<Vec2> uvs;
    std::vector<Vec2> secondUvs;
    std::vector<std::uint32_t> indices;

    /// Two triangles over four vertices that are given clockwise.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        indices.insert(indices.end(), {a, b, c, a, c, d});
    }
};

/// A vertex as the driver gets it.
struct MeshVertex {
    Vec3 position;
    /// The last is 1 in the outline.
    std::array<std::int8_t, 4> normal;
    Rgba color;
    Vec2 uv;
    Vec2 secondUv;
};

/// Geometry that renderers share. It can always be read back, and goes to the driver when it is first drawn.
class Mesh final : public Asset {
public:
    /// "quad", "disc" (both facing -Z), "cube" or "sphere", each one unit across; or a model's mesh, as in
    /// "models/cow.glb#Head", where the node's name may be left out for the first. Throws a ContentError.
    static Handle<Mesh> Find(std::string_view name);

    /// A mesh made at run time belongs to whoever holds it, or to MeshRenderer::SetMesh.
    explicit Mesh(MeshData data = {}) { SetData(std::move(data)); }

    const MeshData& GetData() const { return data; }
    /// Throws std::invalid_argument, and changes nothing, when an index or the length of a list is wrong.
    void SetData(MeshData value);
    const Box& Bounds() const { return bounds; }
    /// Changes with the data.
    std::uint64_t Revision() const { return revision; }

    /// Binds the driver's copy and answers how many indices to draw. The outline is a second, inside-out skin.
    int Bind(Device& device, bool withOutline);
    /// The vertices and indices that Bind gives the driver, the outline's after the mesh's own.
    void Build(bool withOutline, std::vector<MeshVertex>& vertices, std::vector<std::uint32_t>& indices) const;

    /// A copy with fewer triangles, which leaves out what is too small to show far away; drawn in its place there. It
    /// may have a lighter copy of its own, for farther away.
    Mesh* Lighter() const { return lighter; }
    void SetLighter(Mesh* mesh) { lighter = mesh; }

private:
    MeshData data;
    Box bounds;
    std::uint64_t revision = 0;
    GpuObject layout;
    GpuObject vertexBuffer;
    GpuObject indexBuffer;
    bool isUploaded = false;
    bool hasOutline = false;
    Mesh* lighter = nullptr;
};

} // namespace Tarvo
