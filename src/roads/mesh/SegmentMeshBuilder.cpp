/*
 * Turns a sampled road curve into rings of cross-section points and joins neighbouring rings with
 * quads. BuildSegmentMesh walks the samples in order: it picks the half width, cuts the bitten
 * sides, adds the edge offsets, then drops the feet and bases from the edges, so each step rests
 * on the one before. The first sample may put two more rings in front as a start cap. Ring::Emit,
 * addRow and ringSize must agree on the number and order of points, or positions, texture
 * coordinates and indices drift apart. Nothing is kept between calls except what the caller's
 * Random carries.
 */
#include "roads/mesh/SegmentMeshBuilder.h"

#include "core/helpers/MathTools.h"

#include <array>
#include <cmath>

namespace Tarvo {

namespace {

bool isBitten(SectionGeometry geometry) {
    return geometry == SectionGeometry::BITTEN_RIGHT || geometry == SectionGeometry::BITTEN_LEFT ||
           geometry == SectionGeometry::BITTEN_LEFT_RIGHT;
}

// Folds NONE into PLAIN before geometries are compared, so a missing section next to a plain one
// does not count as a change of shape.
SectionGeometry orPlain(SectionGeometry geometry) {
    return geometry == SectionGeometry::NONE ? SectionGeometry::PLAIN : geometry;
}

/// One cross-section: plus-side base, border foot and top edge, then the minus side's top edge, foot and base.
struct Ring {
    Vec3 basePlus, footPlus, edgePlus, edgeMinus, footMinus, baseMinus;

    // FLAT leaves out the two base points and so has no side walls below the border. The order
    // runs across the road from plus to minus, and the triangle loop relies on it to join point k
    // to point k + 1.
    void Emit(RoadStructureType type, std::vector<Vec3>& vertices) const {
        if (type == RoadStructureType::SOLID)
            vertices.insert(vertices.end(), {basePlus, footPlus, edgePlus, edgeMinus, footMinus, baseMinus});
        else if (type == RoadStructureType::FLAT)
            vertices.insert(vertices.end(), {footPlus, edgePlus, edgeMinus, footMinus});
    }

    void Move(const Vec3& offset) {
        for (Vec3* point : {&basePlus, &footPlus, &edgePlus, &edgeMinus, &footMinus, &baseMinus})
            *point += offset;
    }
};

// Must equal the number of points Ring::Emit pushes for the type, since the triangle indices are
// computed from it.
int ringSize(RoadStructureType type) {
    return type == RoadStructureType::SOLID ? 6 : type == RoadStructureType::FLAT ? 4 : 0;
}

/// Walks the V rows of the atlas from ring to ring.
class VCycle {
public:
    explicit VCycle(const RoadTexturingSettings& settings) : settings(settings) {}

    // After a start at V_VisibleSideTop the rows run VTile0, VTile1, VTile0, V_VisibleSideTop and
    // round again, four rings to a cycle. VTile0 is met in both directions, so `backwards` tells
    // which neighbour comes next. The exact float comparisons hold because vPrev is a copy of what
    // the same getters return.
    float Next() {
        const float previous = vPrev;
        if (previous == settings.VTile1()) {
            backwards = true;
            vPrev = settings.VTile0();
        } else if (previous == settings.VTile0()) {
            vPrev = backwards ? settings.V_VisibleSideTop() : settings.VTile1();
        } else if (previous == settings.V_VisibleSideTop()) {
            backwards = false;
            vPrev = settings.VTile0();
        } else {
            vPrev = settings.V_VisibleSideTop();
        }
        return vPrev;
    }

    float Start(float v) {
        backwards = false;
        vPrev = v;
        return v;
    }

private:
    const RoadTexturingSettings& settings;
    float vPrev = 0;
    bool backwards = false;
};

/// The engine reads V 0 at a picture's top row; the atlas's rows count from its bottom row.
Vec2 atlasToTexture(float u, float v) {
    return {u, 1 - v};
}

// Writes one ring's coordinates, all with the same V. FLAT takes U1 to U4, the columns of foot,
// edge, edge and foot, which are the four points its ring emits.
void addRow(const SegmentMeshInput& input, float v, std::vector<Vec2>& uv) {
    const RoadTexturingSettings& t = input.textureSettings;
    const std::array solid{t.U0(), t.U1(), t.U2(), t.U3(), t.U4(), t.U5()};
    if (input.structureType == RoadStructureType::SOLID)
        for (const float u : solid)
            uv.push_back(atlasToTexture(u, v));
    else
        for (size_t k = 1; k < 5; ++k)
            uv.push_back(atlasToTexture(solid[k], v));
}

} // namespace

SegmentMeshGeometry BuildSegmentMesh(const SegmentMeshInput& input, Random& random) {
    SegmentMeshGeometry built;
    const RoadStructureType type = input.structureType;
    // The shortest array decides, so the loop can index all four without further checks. With no
    // samples the result is empty.
    const int count = static_cast<int>(std::min({input.curveVertices.size(), input.curveTangents.size(),
                                                 input.curveNormals.size(), input.splineIndices.size()}));
    if (count < 1 || type == RoadStructureType::NO_MESH)
        return built;

    const RoadMeshSettings& settings = input.meshSettings;
    const bool textured = input.textureSettings.TexturingIsEnabled();
    const float wideHalf = input.widthLarge / 2;
    const float narrowHalf = input.widthSmall / 2;
    // A bite is measured in sixths of the wide width. At widthLarge 12 a lane is 2 and a full road
    // runs from +6 to -6: BITTEN_RIGHT leaves -2 to -6, BITTEN_LEFT leaves +6 to +2, and
    // BITTEN_LEFT_RIGHT leaves +2 to -2.
    const float lane = input.widthLarge / 6;
    const Vec3 depthVec = Axis::DOWN * settings.RoadDepth();
    const Vec3 borderVec = Axis::DOWN * settings.BorderDepth();
    const float edgeMean = (settings.CrunchEdgeMin() + settings.CrunchEdgeMax()) / 2;
    const float borderMean = (settings.CrunchBorderMin() + settings.CrunchBorderMax()) / 2;
    const int intersectionIndex = input.indexWithinIntersection;

    VCycle cycle(input.textureSettings);
    int rings = 0;
    int previousSpline = -1;
    int counter = 0;
    int splineCount = 0;
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<size_t>(i);
        const Vec3 c = input.curveVertices[at];
        const Vec3 n = input.curveNormals[at];
        const bool isLastPoint = i == count - 1;

        const int spline = input.splineIndices[at];
        bool isFirstOfSpline = true;
        bool isLastOfSpline = false;
        // Counts the position within the curve piece. Entry 1 repeats the point of entry 0, so the
        // counter stands still there: entries 0, 1, 2, 3 of the first piece count 0, 0, 1, 2.
        if (i > 0 && spline == previousSpline) {
            isFirstOfSpline = false;
            if (i != 1)
                ++counter;
            isLastOfSpline = counter == splineCount;
        } else {
            counter = 0;
            splineCount = spline >= 0 && static_cast<size_t>(spline) < input.splineCounts.size()
                              ? input.splineCounts[static_cast<size_t>(spline)]
                              : 0;
        }
        previousSpline = spline;

        const auto sectionAt = [&](int index) {
            return index >= 0 && static_cast<size_t>(index) < input.sectionGeometries.size()
                       ? input.sectionGeometries[static_cast<size_t>(index)]
                       : SectionGeometry::NONE;
        };
        const SectionGeometry geometry = orPlain(sectionAt(spline));
        // The first piece has no section before it in this segment, so it looks at the last one of
        // the previous segment.
        const SectionGeometry previousGeometry = orPlain(spline == 0 ? input.previousGeometry : sectionAt(spline - 1));

        // The last point before an intersection is narrow. Inside one, branches 0 and 1 are narrow
        // all along, except that branch 1 widens again at its last point.
        float half = wideHalf;
        if (isLastPoint && input.isBeforeIntersection)
            half = narrowHalf;
        else if (intersectionIndex == 0 || intersectionIndex == 1)
            half = isLastPoint && intersectionIndex == 1 ? wideHalf : narrowHalf;

        Ring ring;
        ring.edgePlus = c + n * half;
        ring.edgeMinus = c - n * half;
        if (geometry == SectionGeometry::BITTEN_LEFT_RIGHT) {
            ring.edgePlus = c + n * lane;
            ring.edgeMinus = c - n * lane;
        } else if (geometry == SectionGeometry::BITTEN_RIGHT) {
            ring.edgePlus = c - n * lane;
        } else if (geometry == SectionGeometry::BITTEN_LEFT) {
            ring.edgeMinus = c + n * lane;
        }

        float edgePlusOffset = 0;
        float edgeMinusOffset = 0;
        float footPlusOffset = 0;
        float footMinusOffset = 0;
        if (settings.EdgeMode() == MeshEdgeMode::BEVELED) {
            footPlusOffset = footMinusOffset = settings.BorderBevelExtrude();
        } else if (settings.EdgeMode() == MeshEdgeMode::CRUNCHED) {
            edgePlusOffset = edgeMinusOffset = edgeMean;
            footPlusOffset = footMinusOffset = borderMean;
            // The first two entries and the last keep the mean offsets, so the ends of a segment
            // do not depend on the draws. All four values are drawn before the piece boundary is
            // tested, so the number of draws follows from the count alone: 10 entries draw for
            // entries 2 to 8, 28 values in all.
            if (i >= 2 && i < count - 1) {
                const float edgePlus = MathTools::NextFloat(random, settings.CrunchEdgeMin(), settings.CrunchEdgeMax());
                const float edgeMinus =
                    MathTools::NextFloat(random, settings.CrunchEdgeMin(), settings.CrunchEdgeMax());
                const float footPlus =
                    MathTools::NextFloat(random, settings.CrunchBorderMin(), settings.CrunchBorderMax());
                const float footMinus =
                    MathTools::NextFloat(random, settings.CrunchBorderMin(), settings.CrunchBorderMax());
                if (!isFirstOfSpline && !isLastOfSpline) {
                    edgePlusOffset = edgePlus;
                    edgeMinusOffset = edgeMinus;
                    footPlusOffset = footPlus;
                    footMinusOffset = footMinus;
                }
            }
        }
        // A positive offset points away from the road on both sides. On a bitten side it is turned
        // inwards and halved: 0.4 becomes -0.2.
        if (geometry == SectionGeometry::BITTEN_RIGHT || geometry == SectionGeometry::BITTEN_LEFT_RIGHT) {
            edgePlusOffset *= -0.5f;
            footPlusOffset *= -0.5f;
        }
        if (geometry == SectionGeometry::BITTEN_LEFT || geometry == SectionGeometry::BITTEN_LEFT_RIGHT) {
            edgeMinusOffset *= -0.5f;
            footMinusOffset *= -0.5f;
        }
        if (settings.EdgeMode() == MeshEdgeMode::CRUNCHED) {
            ring.edgePlus += n * edgePlusOffset;
            ring.edgeMinus -= n * edgeMinusOffset;
        }

        // Feet hang from the edges as already moved, so the offsets add up: an edge offset of 0.2
        // and a foot offset of 0.1 put the foot 0.3 out.
        ring.footPlus = ring.edgePlus + borderVec + n * footPlusOffset;
        ring.footMinus = ring.edgeMinus + borderVec - n * footMinusOffset;

        ring.basePlus = ring.footPlus + depthVec;
        ring.baseMinus = ring.footMinus + depthVec;
        // The base is measured from the curve's centre here, not from the foot. The root comes to
        // about 0.707 times the reference, so a depth of 10 and a factor of 0.5 put each base
        // point about 3.54 from the centre. A bitten side keeps the base under its foot.
        if (settings.DepthMode() == MeshDepthMode::PYRAMID) {
            const float reference = settings.PyramidFactor() >= 0 ? settings.RoadDepth() : input.structureWidthLarge;
            const Vec3 spread = n * (std::sqrt(2 * reference * reference) / 2 * settings.PyramidFactor());
            const bool bittenPlus =
                geometry == SectionGeometry::BITTEN_RIGHT || geometry == SectionGeometry::BITTEN_LEFT_RIGHT;
            const bool bittenMinus =
                geometry == SectionGeometry::BITTEN_LEFT || geometry == SectionGeometry::BITTEN_LEFT_RIGHT;
            if (!bittenPlus)
                ring.basePlus = c + spread + depthVec;
            if (!bittenMinus)
                ring.baseMinus = c - spread + depthVec;
        }

        // Closes the front where the road starts in the open: after a gap, or when the previous
        // segment ended bitten in another shape. A plain end followed by a bitten start gets no
        // cap.
        const bool hasCap =
            i == 0 && (input.isAfterGap || (isBitten(previousGeometry) && previousGeometry != geometry));
        if (hasCap) {
            // For SOLID, `bottom` is the first ring flattened to base height and `rim` a ring set
            // back against the tangent, so the quads bottom to rim to ring form the front face.
            // For FLAT both stay copies of the first ring, and the quads between them have no
            // area.
            Ring bottom = ring;
            Ring rim = ring;
            if (type == RoadStructureType::SOLID) {
                for (Vec3* point : {&bottom.basePlus, &bottom.footPlus, &bottom.edgePlus, &bottom.edgeMinus,
                                    &bottom.footMinus, &bottom.baseMinus})
                    point->y = ring.basePlus.y;
                const Vec3 back = -input.curveTangents[0] * settings.BorderDepth();
                const Vec3 lowered = back + 4.0f * borderVec;
                // One edge corner of the rim drops 4 border depths and the other between 4 and 8,
                // with a coin toss for the side. Both are computed from `ring`, because Move has
                // already shifted the rim's own corners.
                const float depth = MathTools::NextFloat(random, 4, 8);
                const Vec3 raised = back + depth * borderVec;
                const bool plusIsLowered = MathTools::NextBoolean(random);
                const Vec3 edgePlus = ring.edgePlus + (plusIsLowered ? lowered : raised);
                const Vec3 edgeMinus = ring.edgeMinus + (plusIsLowered ? raised : lowered);
                rim.Move(lowered);
                rim.edgePlus = edgePlus;
                rim.edgeMinus = edgeMinus;
            }
            bottom.Emit(type, built.vertices);
            rim.Emit(type, built.vertices);
            rings += 2;
            if (textured) {
                addRow(input, cycle.Start(input.textureSettings.V_VisibleSideBottom()), built.uv);
                addRow(input, input.textureSettings.V_VisibleSideMiddle(), built.uv);
            }
        }
        ring.Emit(type, built.vertices);
        ++rings;
        // The first ring restarts the cycle whether or not a cap came before, so the road surface
        // begins on the same row in both cases.
        if (textured)
            addRow(input, i == 0 ? cycle.Start(input.textureSettings.V_VisibleSideTop()) : cycle.Next(), built.uv);
    }

    const int size = ringSize(type);
    for (int j = 0; j + 1 < rings; ++j) {
        // Joins each ring to the next, but not a ring's last point to its first, so the underside
        // stays open. With 6 points the first quad is (1, 6, 0) and (6, 1, 7): both triangles
        // share the diagonal 1-6 and wind the same way. A single ring gives no triangles.
        for (int k = 0; k + 1 < size; ++k) {
            const auto c = static_cast<std::uint32_t>(j * size + k);
            const auto s = static_cast<std::uint32_t>(size);
            built.indices.insert(built.indices.end(), {c + 1, c + s, c, c + s, c + 1, c + s + 1});
        }
    }
    return built;
}

} // namespace Tarvo
