#pragma once

#include "engine/render/Renderer.h"

namespace Tarvo {

/// A band that faces the camera. Its widths are in world units, whatever the object's scale; its gradient and its
/// texture's x run from the start to the end.
class RibbonRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;

    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Gradient gradient;

protected:
    RibbonRenderer() : Renderer("materials/transparent") {}

    Box boundsAround(std::span<const Vec3> points, const Mat4& toWorld) const;
    void buildThrough(std::span<const Vec3> points, const Mat4& toWorld, TriangleBatch& batch) const;
};

/// A band through given points.
class LineRenderer final : public RibbonRenderer {
public:
    void Describe(Fields& fields) override;

    Box Bounds() const override { return boundsAround(points, toWorld()); }
    void Build(TriangleBatch& batch) const override { buildThrough(points, toWorld(), batch); }
    bool IsEmpty() const override { return points.size() < 2; }

    std::vector<Vec3> points;
    /// Otherwise the points are in the object's frame.
    bool useWorldSpace = true;

private:
    Mat4 toWorld() const;
};

/// A band that starts at its object and runs back along where it has lately been. Disabling clears it.
class TrailRenderer final : public RibbonRenderer {
public:
    /// After whatever moves the object.
    static constexpr int EXECUTION_ORDER = 10000;

    TrailRenderer() { endWidth = 0; }

    void Describe(Fields& fields) override;
    void onLateFrame() override;
    void onDisable() override;

    void Clear();

    Box Bounds() const override { return boundsAround(points, Mat4(1)); }
    void Build(TriangleBatch& batch) const override { buildThrough(points, Mat4(1), batch); }
    bool IsEmpty() const override { return points.size() < 2; }

    /// Scaled seconds for which a point stays.
    float time = 0.3f;
    float minPointDistance = 0.1f;
    bool isEmitting = true;

private:
    /// Newest first, each with the time at which the object was there.
    std::vector<Vec3> points;
    std::vector<double> times;
};

} // namespace Tarvo
