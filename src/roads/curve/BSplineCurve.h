#pragma once

#include "core/events/ComponentDispatcher.h"
#include "core/threading/ConcurrentList.h"
#include "roads/api/RoadSettings.h"
#include "roads/curve/AnchorWrapper.h"
#include "roads/curve/ISplineCurve.h"

#include <cstdint>

namespace Tarvo {

/// A chain of uniform cubic B-spline pieces, one per road section, on a scene object of its own under its segment.
///
/// Calling order: Reset, one AddSpline per section, optionally the two alignment setters, then ComputeCurve. The
/// computation runs on a worker over a copy of the pieces; its results are put in on the main thread, which then
/// announces CurveEvent::EVT_CURVE_DID_UPDATE on the curve. Results of a computation that a Reset or a new piece
/// overtook are dropped.
///
/// The curve is its own re-entrant lock: the piece and length operations take it. Positions, tangents and normals
/// read the lists, which lock themselves.
class BSplineCurve : public ComponentDispatcher, public ISplineCurve, public Monitor {
public:
    // The read view.
    std::vector<Vec3> Vertices() const override { return vertices.ToArray(); }
    std::vector<Vec3> Tangents() const override { return tangents.ToArray(); }
    std::vector<Vec3> Normals() const override { return normals.ToArray(); }
    Vec3 LastTangent() const override { return lastTangent; }
    float TotalLength() const override { return totalLength; }
    float GetLengthForSpline(int piece) const override;
    float GetCumulatedLengthForSpline(int piece) const override;
    int VerticeCount() const override { return vertices.Count(); }
    int GetCountForSpline(int piece) const override;
    int GetSplineIndexForVertexIndex(int vertex) const override;
    int SplinesCount() const override { return countPerSpline.Count(); }
    Vec3 GetPosition(float ratio, int piece) const override;
    Vec3 GetTangent(float ratio, int piece, float smoothness) const override;
    Vec3 GetNormal(float ratio, int piece, float smoothness) const override;
    Vec3 GetRoughTangent(float ratio, int piece) const override;
    Vec3 GetRoughNormal(float ratio, int piece) const override;
    Vec3 FirstPoint() const override { return firstPoint; }
    Vec3 LastPoint() const override { return lastPoint; }
    bool IsComputed() const override { return isComputed; }
    const std::string& CurveName() const override { return curveName; }
    float GetRatioForLength(int piece, float length) const override;

    /// Gives every anchor set back to its pool and forgets all results.
    void Reset();
    /// Reset, then closes the dispatcher.
    void Dispose() override;
    /// Starts the computation on a worker. Tiling measures each piece with its own vertex count.
    void ComputeCurve(bool useTiling);
    /// Recomputes the positions and lengths on the calling thread and announces them at once. Each piece gives its
    /// vertices from ratio 0, so joints appear twice; tangents and normals stay as they were.
    void ComputeCurveImmediate(bool useFixedDistances);
    /// The first piece's normal blends from this one.
    void SetAlignementNormal(const Vec3& normal);
    /// The first piece's tangent blends from this one.
    void SetAlignementTangent(const Vec3& tangent);
    /// Appends a piece with `count` vertex steps; the curve owns the anchors from now on.
    void AddSpline(const Handle<AnchorWrapper>& anchors, int count);
    Vec3 LastNormal() const { return lastNormal; }

    /// Each Reset and each new piece make a new generation; a computation started in an older one is dropped.
    std::uint64_t Generation() const { return generation; }

    /// The plain values that one computation reads and gives. Public so that tests can run the arithmetic alone.
    struct Input {
        std::vector<std::array<Vec3, 4>> anchors;
        std::vector<float> expectedLengths;
        std::vector<bool> aligned;
        std::vector<int> counts;
        bool useTiling = false;
        bool hasAlignementNormal = false;
        bool hasAlignementTangent = false;
        Vec3 alignementNormal = Axis::LEFT;
        Vec3 alignementTangent = Axis::FORWARD;
        BSplineCurveSettings settings;
    };
    struct Result {
        std::vector<Vec3> offsets;
        std::vector<float> lengths;
        std::vector<float> cumulatedLengths;
        float totalLength = 0;
        std::vector<Vec3> vertices;
        std::vector<Vec3> tangents;
        std::vector<Vec3> normals;
        std::vector<int> pieceOfVertex;
        /// Lines to log on the main thread.
        std::vector<std::string> errors;
    };
    /// The evaluation and discretisation passes. Touches nothing but its arguments: safe on any thread.
    static Result Compute(const Input& input);

    /// The uniform cubic B-spline point at t, clamped to 0..1.
    static Vec3 Evaluate(const std::array<Vec3, 4>& anchors, float t);
    /// The normalised derivative at t, clamped to 0..1.
    static Vec3 Derivative(const std::array<Vec3, 4>& anchors, float t);
    /// Whether the four lie on one ray, compared exactly.
    static bool AreAligned(const std::array<Vec3, 4>& anchors);

private:
    Input snapshot() const;
    void putIn(Result result);
    Routine compute(Input input, std::uint64_t forGeneration);

    bool useTiling = false;
    Vec3 lastTangent = Axis::FORWARD;
    Vec3 lastNormal = Axis::LEFT;
    float totalLength = 0;
    Vec3 firstPoint{0};
    Vec3 lastPoint{0};
    std::string curveName;
    bool hasAlignementNormal = false;
    Vec3 alignementNormal = Axis::LEFT;
    bool hasAlignementTangent = false;
    Vec3 alignementTangent = Axis::FORWARD;
    bool isComputed = false;
    ConcurrentList<Handle<AnchorWrapper>> anchors;
    ConcurrentList<Vec3> anchorOffsets;
    ConcurrentList<bool> splineAnchorsAligned;
    ConcurrentList<int> countPerSpline;
    ConcurrentList<float> lengthPerSpline;
    ConcurrentList<float> lengthPerSplineCumulated;
    ConcurrentList<int> splineIndexPerVertexIndex;
    ConcurrentList<Vec3> vertices;
    ConcurrentList<Vec3> tangents;
    ConcurrentList<Vec3> normals;
    /// The anchors' control points as plain values, which the queries read on any thread.
    ConcurrentList<std::array<Vec3, 4>> anchorPoints;
    std::uint64_t generation = 0;
};

} // namespace Tarvo
