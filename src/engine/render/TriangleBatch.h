#pragma once

#include "engine/render/Image.h"

#include <vector>

namespace Tarvo {

struct MeshData;

/// Triangles in the world's frame that are gathered for one draw call. It keeps its memory from frame to frame.
class TriangleBatch {
public:
    struct Vertex {
        Vec3 position;
        Rgba color;
        Vec2 uv;
    };

    /// A whole picture around `center`. `halfRight` and `halfUp` lead to the middles of its edges.
    void AddSprite(const Vec3& center, const Vec3& halfRight, const Vec3& halfUp, const Color& color);
    void AddMesh(const MeshData& mesh, const Mat4& toWorld);
    /// Joins the last four vertices, which are two rungs of a ladder, each from left to right.
    void JoinRungs();
    void Clear();

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// The axes of the camera that is drawing.
    Vec3 right = Axis::RIGHT;
    Vec3 up = Axis::UP;
    Vec3 forward = Axis::FORWARD;
    Vec3 eye;
};

} // namespace Tarvo
