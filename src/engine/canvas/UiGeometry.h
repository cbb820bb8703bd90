#pragma once

#include "engine/math/Color.h"

#include <array>
#include <span>
#include <vector>

namespace Tarvo {

/// An upright rectangle, y up.
struct Rect {
    Vec2 min;
    Vec2 size;

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size / 2.0f; }
    /// (0, 0) gives the bottom left corner and (1, 1) the top right.
    Vec2 PointAt(Vec2 fraction) const { return min + size * fraction; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= Max().x && p.y <= Max().y; }
    bool operator==(const Rect&) const = default;
};

class Data;
struct FieldContext;

/// A distance from each edge. Written as one number, [horizontal, vertical] or [left, bottom, right, top].
struct Insets {
    Vec2 low;
    Vec2 high;

    Vec2 Sum() const { return low + high; }
};

void ReadField(const Data& data, const FieldContext& context, Insets& value);
/// [x, y, width, height]
void ReadField(const Data& data, const FieldContext& context, Rect& value);

struct UiVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// Three vertices to a triangle, six to a quad.
using UiMesh = std::vector<UiVertex>;

/// The points p for which dot(normal, p) is at least `offset`.
struct HalfPlane {
    Vec2 normal;
    float offset = 0;

    static HalfPlane Through(Vec2 point, Vec2 normal) { return {normal, glm::dot(normal, point)}; }
    float Depth(Vec2 point) const { return glm::dot(normal, point) - offset; }
};

/// The half planes whose common part is the convex shape. Its corners may go round either way.
std::array<HalfPlane, 4> PlanesOf(const std::array<Vec2, 4>& corners);
std::array<Vec2, 4> CornersOf(const Rect& area);

/// In the order top left, top right, bottom right; bottom right, bottom left, top left.
void AppendQuad(UiMesh& mesh, const Rect& area, const Rect& uv, Color color);
/// Keeps what lies inside all the half planes.
void Clip(UiMesh& mesh, std::span<const HalfPlane> planes);

} // namespace Tarvo
