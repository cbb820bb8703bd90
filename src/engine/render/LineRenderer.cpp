/*
 * Turns a list of points into a band of triangles that faces the camera, for fixed lines and for
 * trails. Both kinds hand their points and a matrix to the shared base, which works out the bounds
 * and adds a pair of vertices per point to the batch. A line gets its points from outside, while a
 * trail records its own in world space in onLateFrame and drops them with age. The trail's lists
 * of points and times must change together, entry for entry.
 */
#include "engine/render/LineRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/TriangleBatch.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace Tarvo {

void RibbonRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("startWidth", startWidth);
    fields("endWidth", endWidth);
    fields("gradient", gradient);
}

Box RibbonRenderer::boundsAround(std::span<const Vec3> points, const Mat4& toWorld) const {
    if (points.empty())
        return {Owner().Position()};
    Box box{points.front()};
    for (const Vec3& point : points)
        box.Encapsulate(point);
    box = box.Transformed(toWorld);
    // Grown after the transform, so that the object's scale does not touch the widths.
    box.extents += std::max(startWidth, endWidth) / 2;
    return box;
}

void RibbonRenderer::buildThrough(std::span<const Vec3> points, const Mat4& toWorld, TriangleBatch& batch) const {
    const auto at = [&](size_t i) { return Vec3(toWorld * Vec4(points[std::min(i, points.size() - 1)], 1)); };
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += Distance(at(i - 1), at(i));
    // No points, a single one or all at one place end here, before the division by `length`; the
    // negated test catches NaN too.
    if (!(length > VECTOR_TOLERANCE))
        return;

    float travelled = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 point = at(i);
        const Vec3 arriving = i > 0 ? point - at(i - 1) : Vec3(0);
        travelled += Length(arriving);
        // Points at x = 0, 1 and 4 give t = 0, 0.25 and 1, so width and colour follow the distance
        // and not the number of points.
        const float t = travelled / length;
        // Both neighbouring pieces count alike, so that the band turns halfway at a corner. At
        // either end one piece is a zero vector, which Normalized has to accept.
        const Vec3 heading = Normalized(arriving) + Normalized(at(i + 1) - point);
        const Vec3 right = Normalized(Cross(heading, batch.forward)) * (Lerp(startWidth, endWidth, t) / 2);
        const Rgba color = Rgba::From(gradient.Evaluate(t));
        batch.vertices.insert(batch.vertices.end(), {{point - right, color, {t, 0}}, {point + right, color, {t, 1}}});
        if (i > 0)
            batch.JoinRungs();
    }
}

void LineRenderer::Describe(Fields& fields) {
    RibbonRenderer::Describe(fields);
    fields("points", points);
    fields("useWorldSpace", useWorldSpace);
}

Mat4 LineRenderer::toWorld() const {
    return useWorldSpace ? Mat4(1) : Owner().LocalToWorld();
}

void TrailRenderer::Describe(Fields& fields) {
    RibbonRenderer::Describe(fields);
    fields("time", time);
    fields("minPointDistance", minPointDistance);
    fields("emitting", isEmitting);
}

void TrailRenderer::onLateFrame() {
    const double now = Time().now;
    if (isEmitting && (points.empty() || points[0] != Owner().Position())) {
        // The head follows the object until it is far enough from the point behind it to stay.
        if (points.size() < 2 || Distance(points[0], points[1]) >= minPointDistance) {
            // With a distance of 0.1 and steps of 0.04 from 0, the head moves on from 0.04 to
            // 0.12, and the step to 0.16 leaves 0.12 behind as a point.
            points.emplace(points.begin());
            times.emplace(times.begin());
        }
        points[0] = Owner().Position();
        times[0] = now;
    }

    // Ageing goes on when nothing is emitted or the object rests, so the trail then shrinks away.
    const double oldest = now - time;
    while (!times.empty() && times.back() < oldest) {
        const size_t last = times.size() - 1;
        if (last > 0 && times[last - 1] > oldest) {
            // The tail slides along its last piece, so that it does not shorten in jumps.
            const double t = (oldest - times[last]) / (times[last - 1] - times[last]);
            // With `oldest` at 0.7 between times 0.6 and 0.8, t is 0.5 and the tail moves half the
            // piece. Its time becomes `oldest`, which ends the loop.
            points[last] = Lerp(points[last], points[last - 1], static_cast<float>(t));
            times[last] = oldest;
        } else {
            points.pop_back();
            times.pop_back();
        }
    }
}

void TrailRenderer::onDisable() {
    RibbonRenderer::onDisable();
    Clear();
}

void TrailRenderer::Clear() {
    points.clear();
    times.clear();
}

} // namespace Tarvo
