/*
 * Reads rectangles and insets from data, and builds and clips lists of triangles. PlanesOf turns
 * four corners into half planes that face inwards, and Clip cuts the mesh by one after another,
 * with position, uv and colour interpolated at each cut.
 */
#include "engine/canvas/UiGeometry.h"

#include "engine/assets/Fields.h"

namespace Tarvo {

namespace {

/// Appends the part of the triangle that is inside: nothing, one triangle or two.
void appendInside(UiMesh& mesh, const std::array<UiVertex, 3>& triangle, const HalfPlane& plane) {
    // One plane leaves at most four corners: three when one corner is inside, four when two are.
    std::array<UiVertex, 4> kept;
    size_t count = 0;
    for (size_t i = 0; i < 3; ++i) {
        const UiVertex& from = triangle[i];
        const UiVertex& to = triangle[(i + 1) % 3];
        const float fromDepth = plane.Depth(from.position);
        const float toDepth = plane.Depth(to.position);
        if (fromDepth >= 0)
            kept[count++] = from;
        // A corner exactly on the plane has depth 0 and was kept above, so the product of 0 adds
        // no second point there.
        if (fromDepth * toDepth < 0) {
            // Depths of 3 and -1 give 3 / 4, three quarters of the way to the outer corner.
            const float t = fromDepth / (fromDepth - toDepth);
            kept[count++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                             Lerp(from.color, to.color, t)};
        }
    }
    for (size_t last = 2; last < count; ++last)
        mesh.insert(mesh.end(), {kept[0], kept[last - 1], kept[last]});
}

} // namespace

void ReadField(const Data& data, const FieldContext& context, Insets& value) {
    // Four numbers are read as a Rect only to split them: [1, 2, 3, 4] gives low (1, 2) and high
    // (3, 4).
    if (data.IsList() && data.AsList().size() == 4) {
        Rect pair;
        ReadField(data, context, pair);
        value = {pair.min, pair.size};
    } else {
        ReadField(data, context, value.low);
        value.high = value.low;
    }
}

void ReadField(const Data& data, const FieldContext& context, Rect& value) {
    Vec4 numbers;
    ReadField(data, context, numbers);
    value = {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
}

std::array<Vec2, 4> CornersOf(const Rect& area) {
    return {area.min, area.PointAt({1, 0}), area.Max(), area.PointAt({0, 1})};
}

std::array<HalfPlane, 4> PlanesOf(const std::array<Vec2, 4>& corners) {
    const Vec2 a = corners[1] - corners[0];
    const Vec2 b = corners[3] - corners[0];
    const float winding = a.x * b.y - a.y * b.x;
    std::array<HalfPlane, 4> planes;
    if (winding == 0) {
        // Corners on one line enclose nothing. With no normal and an offset of 1, each point has a
        // depth of -1, so Clip removes the whole mesh.
        planes.fill({.normal = {}, .offset = 1});
        return planes;
    }
    for (size_t i = 0; i < 4; ++i) {
        const Vec2 edge = corners[(i + 1) % 4] - corners[i];
        // A quarter turn to the left points inwards when the corners go counterclockwise, and the
        // sign flips it when they go clockwise. The normal keeps the edge's length, so a depth is
        // a scaled distance.
        planes[i] = HalfPlane::Through(corners[i], Vec2(-edge.y, edge.x) * Sign(winding));
    }
    return planes;
}

void AppendQuad(UiMesh& mesh, const Rect& area, const Rect& uv, Color color) {
    for (const Vec2& corner : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)})
        mesh.push_back({area.PointAt(corner), uv.PointAt(corner), color});
}

void Clip(UiMesh& mesh, std::span<const HalfPlane> planes) {
    for (const HalfPlane& plane : planes) {
        const auto isInside = [&](const UiVertex& vertex) { return plane.Depth(vertex.position) >= 0; };
        if (std::ranges::all_of(mesh, isInside))
            continue;
        // The pieces are gathered behind the originals, so that a mesh that is used again needs no new memory.
        const size_t count = mesh.size();
        // The three vertices are copied into an array for the call, as inserting may move the
        // mesh's storage.
        for (size_t i = 0; i + 2 < count; i += 3)
            appendInside(mesh, {mesh[i], mesh[i + 1], mesh[i + 2]}, plane);
        mesh.erase(mesh.begin(), mesh.begin() + static_cast<std::ptrdiff_t>(count));
    }
}

} // namespace Tarvo
