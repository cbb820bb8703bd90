#pragma once

#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "roads/api/RoadSettings.h"
#include "roads/api/RoadTypes.h"

#include <cstdint>
#include <vector>

namespace Tarvo {

/// What a segment's mesh is built from: a copy taken on the main thread, so that a worker can build it alone.
struct SegmentMeshInput {
    RoadStructureType structureType = RoadStructureType::SOLID;
    RoadMeshSettings meshSettings;
    RoadTexturingSettings textureSettings;
    /// The current road structure's, which PYRAMID takes when its factor is negative.
    float structureWidthLarge = 12;
    float widthLarge = 0;
    float widthSmall = 0;
    bool isAfterGap = false;
    bool isBeforeIntersection = false;
    /// -1 outside an intersection.
    int indexWithinIntersection = -1;

    /// The sampled curve, index-aligned; entries 0 and 1 are the same point.
    std::vector<Vec3> curveVertices;
    std::vector<Vec3> curveTangents;
    std::vector<Vec3> curveNormals;
    /// For each curve entry i, the curve piece of vertex max(i - 1, 0); all 0 for a segment of one section or less.
    std::vector<int> splineIndices;
    /// The vertex count of each curve piece.
    std::vector<int> splineCounts;
    /// The geometry of each section, in order; NONE stands for a missing section and counts as PLAIN.
    std::vector<SectionGeometry> sectionGeometries;
    /// The last section's of the previous segment; NONE when there is none.
    SectionGeometry previousGeometry = SectionGeometry::NONE;
};

/// A built mesh: positions ring after ring, one texture coordinate each (none when texturing is off), and triangles.
struct SegmentMeshGeometry {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<std::uint32_t> indices;
};

/// Builds the rings, their texture coordinates and the triangles. `random` gives the crunched edges and the start cap,
/// and advances as they draw. V values are the atlas's own (0 is the picture's top row, as the engine reads textures).
SegmentMeshGeometry BuildSegmentMesh(const SegmentMeshInput& input, Random& random);

} // namespace Tarvo
