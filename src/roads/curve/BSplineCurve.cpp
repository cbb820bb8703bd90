/*
 * Chains cubic B-spline pieces into one run of vertices, tangents, normals and lengths. AddSpline
 * fills parallel lists indexed by piece; ComputeCurve copies them into an Input, a worker turns
 * that into a Result, and the main thread stores it if the generation still matches, then
 * announces it. ComputeCurveImmediate skips the worker and reuses the offsets of the last stored
 * run. Positions and directions are evaluated on demand from the stored control points, while
 * lengths and vertex lookups answer from the last results.
 */
#include "roads/curve/BSplineCurve.h"

#include "core/threading/Task.h"
#include "engine/base/Log.h"
#include "roads/api/CurrentRoadSettings.h"
#include "roads/api/RoadEvent.h"

namespace Tarvo {

namespace {

using Anchors = std::array<Vec3, 4>;
using Guard = std::scoped_lock<const Monitor>;

/// What the smoothed tangent and normal read: the pieces and the alignment that the first one blends from.
struct Shape {
    // Held by reference, so the vector must outlive the Shape; the getters below keep a local copy
    // for that.
    const std::vector<Anchors>& pieces;
    bool hasAlignementTangent;
    Vec3 alignementTangent;
    bool hasAlignementNormal;
    Vec3 alignementNormal;

    int Count() const { return static_cast<int>(pieces.size()); }

    Vec3 Derivative(float ratio, int piece) const {
        return piece < 0 || piece >= Count() ? Vec3(0) : BSplineCurve::Derivative(pieces[size_t(piece)], ratio);
    }

    // Blends from the previous piece's end direction, or from the alignment for the first piece,
    // to this piece's direction at s. With smoothness 0.5, ratio 0.25 lies halfway between the
    // two, and past 0.5 the plain derivative applies. Without a start direction there is no blend.
    Vec3 Tangent(float ratio, int piece, float smoothness) const {
        const float s = Clamp01(smoothness);
        if (ratio < 0 || ratio > s)
            return Derivative(ratio, piece);
        Vec3 start;
        if (piece >= 1 && Count() >= 2)
            start = Derivative(1, piece - 1);
        else if (hasAlignementTangent)
            start = alignementTangent;
        else
            return Derivative(ratio, piece);
        return Normalized(Lerp(start, Derivative(s, piece), ratio / s));
    }

    Vec3 Normal(float ratio, int piece, float smoothness) const {
        const float s = Clamp01(smoothness);
        if (ratio < 0 || ratio > s)
            return roughNormal(ratio, piece);
        Vec3 start;
        if (piece >= 1 && Count() >= 2)
            start = roughNormal(1, piece - 1);
        else if (hasAlignementNormal)
            start = alignementNormal;
        else
            return roughNormal(ratio, piece);
        return Normalized(Lerp(start, roughNormal(s, piece), ratio / s));
    }

    Vec3 roughNormal(float ratio, int piece) const { return Normalized(Cross(Axis::UP, Derivative(ratio, piece))); }
};

} // namespace

// The weights sum to 6, hence the division. At t = 0 the point is (a0 + 4 a1 + a2) / 6 and at t =
// 1 it is (a1 + 4 a2 + a3) / 6, so the curve generally does not pass through its anchors.
Vec3 BSplineCurve::Evaluate(const Anchors& a, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (u * u * u * a[0] + (3 * t3 - 6 * t2 + 4) * a[1] + (-3 * t3 + 3 * t2 + 3 * t + 1) * a[2] + t3 * a[3]) / 6.0f;
}

// Points along a2 - a0 at t = 0 and along a3 - a1 at t = 1. Normalising drops the speed, leaving a
// direction only.
Vec3 BSplineCurve::Derivative(const Anchors& a, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    const float t2 = t * t;
    return Normalized((-3 * u * u * a[0] + (9 * t2 - 12 * t) * a[1] + (-9 * t2 + 6 * t + 3) * a[2] + 3 * t2 * a[3]) /
                      6.0f);
}

// Points at 0, 1, 2 and 3 on one axis give three equal directions and dots of 1. On a slanted line
// rounding can leave a dot just off 1, and the piece then counts as curved.
bool BSplineCurve::AreAligned(const Anchors& a) {
    const Vec3 d1 = Normalized(a[0] - a[1]);
    const Vec3 d2 = Normalized(a[0] - a[2]);
    const Vec3 d3 = Normalized(a[0] - a[3]);
    return Dot(d1, d2) == 1.0f && Dot(d2, d3) == 1.0f;
}

BSplineCurve::Result BSplineCurve::Compute(const Input& input) {
    Result result;
    const int pieces = static_cast<int>(input.anchors.size());
    if (pieces == 0)
        return result;

    // Evaluation: each piece is drawn from the end point of the one before, and measured with its own steps.
    std::vector<Vec3> points;
    // Entry i is where piece i is drawn from, and one extra entry at the end holds the end of the
    // chain.
    result.offsets.push_back(Vec3(0));
    for (int i = 0; i < pieces; ++i) {
        const size_t piece = static_cast<size_t>(i);
        int n = 0;
        // n sets only how finely a piece is measured: its end point at t = 1 does not depend on n,
        // and the vertices below use counts.
        if (!input.useTiling) {
            n = input.aligned[piece] ? 4 : input.settings.BSplineEvalPrecision();
        } else if (input.expectedLengths[piece] != 0) {
            n = input.counts[piece];
        } else {
            result.errors.emplace_back("BSpline error : the spline was computed in fixed distances mode but no target "
                                       "distance between vertices was found in data");
            n = input.settings.MinCurvyPrecision();
        }
        float length = 0;
        for (int j = 0; j <= n; ++j) {
            const Vec3 point =
                Evaluate(input.anchors[piece], static_cast<float>(j) / static_cast<float>(n)) + result.offsets[piece];
            // points carries over between pieces, so a later piece's first distance runs from the
            // previous end point. It is 0 when the piece starts at its own origin, that is when a0
            // + 4 a1 + a2 is zero.
            if (!points.empty())
                length += Distance(point, points.back());
            points.push_back(point);
        }
        result.offsets.push_back(points.back());
        result.lengths.push_back(length);
        result.totalLength += length;
        result.cumulatedLengths.push_back(result.totalLength);
    }

    // Discretisation: a later piece's ratio-0 vertex is the previous piece's last one.
    const Shape shape{input.anchors, input.hasAlignementTangent, input.alignementTangent, input.hasAlignementNormal,
                      input.alignementNormal};
    for (int i = 0; i < pieces; ++i) {
        const size_t piece = static_cast<size_t>(i);
        const int count = input.counts[piece];
        // Counts of 10 and 3 give 11 + 3 = 14 vertices, and the joint counts as part of the
        // earlier piece.
        for (int j = i == 0 ? 0 : 1; j <= count; ++j) {
            const float ratio = static_cast<float>(j) / static_cast<float>(count);
            result.vertices.push_back(Evaluate(input.anchors[piece], ratio) + result.offsets[piece]);
            // Smoothness 1 stretches the blend over the whole piece, from the start direction to
            // this piece's own end direction.
            result.tangents.push_back(shape.Tangent(ratio, i, 1.0f));
            result.normals.push_back(shape.Normal(ratio, i, 1.0f));
            result.pieceOfVertex.push_back(i);
        }
    }
    return result;
}

float BSplineCurve::GetLengthForSpline(int piece) const {
    // putIn clears and refills the list under this same lock, so it cannot come between the count
    // check and the read.
    const Guard guard(*this);
    const int measured = lengthPerSpline.Count();
    if (piece < 0 || piece >= measured) {
        Log::Error("BSpline Error : trying to get length for an unreferenced spline at index : {}. Curve has {} "
                   "splines. Returning 0",
                   piece, measured);
        return 0;
    }
    return lengthPerSpline.Item(piece);
}

// Includes the piece itself: lengths of 4 and 6 give 4 for piece 0 and 10 for piece 1.
float BSplineCurve::GetCumulatedLengthForSpline(int piece) const {
    const Guard guard(*this);
    const int measured = lengthPerSplineCumulated.Count();
    if (piece < 0 || piece >= measured) {
        Log::Error("BSpline Error : trying to get cumulated length for an unreferenced spline at index : {}. Curve "
                   "has {} splines. Returning 0",
                   piece, measured);
        return 0;
    }
    return lengthPerSplineCumulated.Item(piece);
}

int BSplineCurve::GetCountForSpline(int piece) const {
    const Guard guard(*this);
    const int count = countPerSpline.Count();
    if (piece < 0 || piece >= count) {
        Log::Error("Curve error : trying to acess a spline out of bounds at index {}. This curve agregates {} splines.",
                   piece, count);
        return 0;
    }
    return countPerSpline.Item(piece);
}

// The 0 for a bad index is also the first piece's index, so only the log line tells them apart.
int BSplineCurve::GetSplineIndexForVertexIndex(int vertex) const {
    const Guard guard(*this);
    const int count = splineIndexPerVertexIndex.Count();
    if (vertex < 0 || vertex >= count) {
        Log::Error("Curve error : trying to acess a vertex out of bounds at index {}. This curve has {} vertices.",
                   vertex, count);
        return 0;
    }
    return splineIndexPerVertexIndex.Item(vertex);
}

Vec3 BSplineCurve::GetPosition(float ratio, int piece) const {
    if (piece < 0 || piece >= anchorPoints.Count())
        return Vec3(0);
    // Before any result is stored there are no offsets, and the piece lies in its own coordinates.
    const Vec3 offset = piece < anchorOffsets.Count() ? anchorOffsets.Item(piece) : Vec3(0);
    return Evaluate(anchorPoints.Item(piece), ratio) + offset;
}

Vec3 BSplineCurve::GetTangent(float ratio, int piece, float smoothness) const {
    const std::vector<Anchors> pieces = anchorPoints.ToArray();
    return Shape{pieces, hasAlignementTangent, alignementTangent, hasAlignementNormal, alignementNormal}.Tangent(
        ratio, piece, smoothness);
}

Vec3 BSplineCurve::GetNormal(float ratio, int piece, float smoothness) const {
    const std::vector<Anchors> pieces = anchorPoints.ToArray();
    return Shape{pieces, hasAlignementTangent, alignementTangent, hasAlignementNormal, alignementNormal}.Normal(
        ratio, piece, smoothness);
}

Vec3 BSplineCurve::GetRoughTangent(float ratio, int piece) const {
    if (piece < 0 || piece >= anchorPoints.Count())
        return Vec3(0);
    return Derivative(anchorPoints.Item(piece), ratio);
}

Vec3 BSplineCurve::GetRoughNormal(float ratio, int piece) const {
    return Normalized(Cross(Axis::UP, GetRoughTangent(ratio, piece)));
}

// Takes length as growing evenly with the ratio, so 2.5 of 10 metres gives 0.25. This is an
// estimate, as equal ratio steps need not cover equal distances.
float BSplineCurve::GetRatioForLength(int piece, float length) const {
    const Guard guard(*this);
    if (piece < 0 || piece >= lengthPerSpline.Count())
        return 0;
    return Clamp01(length / lengthPerSpline.Item(piece));
}

void BSplineCurve::Reset() {
    const Guard guard(*this);
    // Makes the result of a computation still on the worker stale, so it cannot refill the lists
    // cleared below.
    ++generation;
    for (const Handle<AnchorWrapper>& wrapper : anchors.ToArray())
        AnchorWrapperPool::ReleasePooledObject(wrapper);
    anchors.Clear();
    anchorPoints.Clear();
    anchorOffsets.Clear();
    splineAnchorsAligned.Clear();
    countPerSpline.Clear();
    lengthPerSpline.Clear();
    lengthPerSplineCumulated.Clear();
    splineIndexPerVertexIndex.Clear();
    vertices.Clear();
    tangents.Clear();
    normals.Clear();
    useTiling = false;
    lastTangent = Axis::FORWARD;
    lastNormal = Axis::LEFT;
    totalLength = 0;
    firstPoint = Vec3(0);
    lastPoint = Vec3(0);
    curveName.clear();
    hasAlignementNormal = false;
    alignementNormal = Axis::LEFT;
    hasAlignementTangent = false;
    alignementTangent = Axis::FORWARD;
    isComputed = false;
}

void BSplineCurve::Dispose() {
    Reset();
    ComponentDispatcher::Dispose();
}

void BSplineCurve::SetAlignementNormal(const Vec3& normal) {
    const Guard guard(*this);
    alignementNormal = normal;
    hasAlignementNormal = true;
}

void BSplineCurve::SetAlignementTangent(const Vec3& tangent) {
    const Guard guard(*this);
    alignementTangent = tangent;
    hasAlignementTangent = true;
}

// Appends to four parallel lists that must stay the same length. The alignment flag and the step
// count are settled here, and ComputeCurve later refreshes only the points. With the alignment
// check on, an aligned piece takes the count from the settings instead of `count`.
void BSplineCurve::AddSpline(const Handle<AnchorWrapper>& wrapper, int count) {
    const Guard guard(*this);
    ++generation;
    anchors.Add(wrapper);
    anchorPoints.Add(wrapper->Anchors());
    const bool aligned = AreAligned(wrapper->Anchors());
    splineAnchorsAligned.Add(aligned);
    const BSplineCurveSettings& settings = CurrentRoadSettings::Get().curveSettings;
    countPerSpline.Add(aligned && settings.CheckAnchorAlignment() ? settings.AlignedAnchorsPrecision() : count);
}

// One lock over all the reads keeps the arrays equally long, which Compute relies on when it
// indexes them by piece. The settings are copied too, so the worker does not read the current
// ones.
BSplineCurve::Input BSplineCurve::snapshot() const {
    const Guard guard(*this);
    Input input;
    for (const Handle<AnchorWrapper>& wrapper : anchors.ToArray()) {
        input.anchors.push_back(wrapper->Anchors());
        input.expectedLengths.push_back(wrapper->ExpectedLength());
    }
    input.aligned = splineAnchorsAligned.ToArray();
    input.counts = countPerSpline.ToArray();
    input.useTiling = useTiling;
    input.hasAlignementNormal = hasAlignementNormal;
    input.hasAlignementTangent = hasAlignementTangent;
    input.alignementNormal = alignementNormal;
    input.alignementTangent = alignementTangent;
    input.settings = CurrentRoadSettings::Get().curveSettings;
    return input;
}

void BSplineCurve::ComputeCurve(bool tiling) {
    curveName = Owner().Name();
    useTiling = tiling;
    // The anchors may have moved since they were added.
    {
        const Guard guard(*this);
        // This refresh serves queries such as GetPosition; the snapshot reads the wrappers
        // themselves.
        anchorPoints.Clear();
        for (const Handle<AnchorWrapper>& wrapper : anchors.ToArray())
            anchorPoints.Add(wrapper->Anchors());
    }
    StartRoutineAsync(*this, compute(snapshot(), generation));
}

// The input is taken by value so that it lives in the coroutine while the worker runs. Error lines
// are logged even for a stale result. ComputeCurve does not raise the generation, so two runs
// started in the same one both store their results.
Routine BSplineCurve::compute(Input input, std::uint64_t forGeneration) {
    // On the worker: nothing but the copy.
    Result result = Compute(input);
    co_await ThreadHop::JumpToMain;
    for (const std::string& error : result.errors)
        Log::Error("{}", error);
    // A reset or a new piece since the start makes this result stale; so does a curve without pieces.
    if (generation != forGeneration || result.vertices.empty())
        co_return;
    putIn(std::move(result));
    useTiling = false;
    // Sent after putIn has released its lock and every result is in place, so listeners can query
    // the curve at once.
    DispatchEvent(CurveEvent::EVT_CURVE_DID_UPDATE);
}

// Needs at least one vertex for the front and back reads, which compute checks first. isComputed
// is false during the exchange because the lists are replaced one after another.
void BSplineCurve::putIn(Result result) {
    const Guard guard(*this);
    isComputed = false;
    anchorOffsets.Clear();
    anchorOffsets.AddRange(result.offsets);
    lengthPerSpline.Clear();
    lengthPerSpline.AddRange(result.lengths);
    lengthPerSplineCumulated.Clear();
    lengthPerSplineCumulated.AddRange(result.cumulatedLengths);
    totalLength = result.totalLength;
    vertices.Clear();
    vertices.AddRange(result.vertices);
    tangents.Clear();
    tangents.AddRange(result.tangents);
    normals.Clear();
    normals.AddRange(result.normals);
    splineIndexPerVertexIndex.Clear();
    splineIndexPerVertexIndex.AddRange(result.pieceOfVertex);
    firstPoint = result.vertices.front();
    lastPoint = result.vertices.back();
    lastTangent = result.tangents.back();
    lastNormal = result.normals.back();
    isComputed = true;
}

// Works from the stored points and the offsets of the last stored run, and updates neither. Counts
// of 10 and 3 give 11 + 4 = 15 vertices. Each length covers only the distances inside its piece.
// Without pieces the first and last points keep their values, but the event is still sent.
void BSplineCurve::ComputeCurveImmediate(bool useFixedDistances) {
    useTiling = useFixedDistances;
    isComputed = false;
    std::vector<Vec3> points;
    std::vector<int> pieceOfVertex;
    std::vector<float> lengths;
    std::vector<float> cumulated;
    float total = 0;
    const int pieces = countPerSpline.Count();
    for (int i = 0; i < pieces; ++i) {
        const int count = countPerSpline.Item(i);
        float length = 0;
        for (int j = 0; j <= count; ++j) {
            const Vec3 point = GetPosition(static_cast<float>(j) / static_cast<float>(count), i);
            if (j > 0)
                length += Distance(point, points.back());
            points.push_back(point);
            pieceOfVertex.push_back(i);
        }
        lengths.push_back(length);
        total += length;
        cumulated.push_back(total);
    }
    vertices.Clear();
    vertices.AddRange(points);
    splineIndexPerVertexIndex.Clear();
    splineIndexPerVertexIndex.AddRange(pieceOfVertex);
    lengthPerSpline.Clear();
    lengthPerSpline.AddRange(lengths);
    lengthPerSplineCumulated.Clear();
    lengthPerSplineCumulated.AddRange(cumulated);
    totalLength = total;
    if (!points.empty()) {
        firstPoint = points.front();
        lastPoint = points.back();
    }
    isComputed = true;
    DispatchEvent(CurveEvent::EVT_CURVE_DID_UPDATE);
}

} // namespace Tarvo
