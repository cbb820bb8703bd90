#pragma once

#include "engine/base/Enum.h"
#include "engine/math/Geometry.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Tarvo {

class Body;

/// A volume that is solid or, as a trigger, only reports what enters and leaves it. It is on its object's layer,
/// follows that object's placement and scale, and is switched with SetEnabled.
class Collider : public Component {
public:
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value) { isTrigger = value; }
    Handle<PhysicsMaterial> GetMaterial() const { return material; }
    void SetMaterial(Handle<PhysicsMaterial> value) { material = std::move(value); }
    /// In its object's frame.
    Vec3 Center() const { return center; }
    void SetCenter(const Vec3& value) { center = value; }

    /// The nearest enabled body on its object or above it. Without one the collider is scenery.
    Handle<Body> AttachedBody() const;
    /// In the world, as the object stands now. Valid while disabled too.
    Box Bounds() const { return WorldShape().Bounds(); }
    Shape WorldShape() const;

    /// Holds for both, through deactivation, until it is taken back.
    void IgnoreCollisions(Collider& other, bool ignore = true);
    bool Ignores(const Collider& other) const;

    void Describe(Fields& fields) override;
    void onEnable() final;
    void onDisable() final;

private:
    /// The kind and size under a scale that has no negative part.
    virtual Shape scaledShape(const Vec3& scale) const = 0;

    Vec3 center;
    bool isTrigger = false;
    Handle<PhysicsMaterial> material;
    std::vector<Handle<Collider>> ignored;
};

/// Stays a sphere: the largest part of the scale counts.
class SphereCollider final : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }

    void Describe(Fields& fields) override;

private:
    Shape scaledShape(const Vec3& scale) const override;

    float radius = 0.5f;
};

class BoxCollider final : public Collider {
public:
    Vec3 Size() const { return size; }
    void SetSize(const Vec3& value) { size = value; }

    void Describe(Fields& fields) override;

private:
    Shape scaledShape(const Vec3& scale) const override;

    Vec3 size{1};
};

/// The convex hull of its vertices, in its object's frame: a mesh's, say. Without vertices it is a point.
class MeshCollider final : public Collider {
public:
    const std::vector<Vec3>& Vertices() const { return vertices; }
    void SetVertices(std::vector<Vec3> value);

    void Describe(Fields& fields) override;

private:
    Shape scaledShape(const Vec3& scale) const override;

    std::vector<Vec3> vertices;
    /// The last scaled shape, which each step asks for again.
    mutable Shape scaled;
    mutable Vec3 scaledBy{-1};
};

TARVO_ENUM(CapsuleAxis, X, Y, Z);

class CapsuleCollider final : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }
    /// From tip to tip.
    float Height() const { return height; }
    void SetHeight(float value) { height = value; }

    void Describe(Fields& fields) override;

private:
    Shape scaledShape(const Vec3& scale) const override;

    float radius = 0.5f;
    float height = 2;
    CapsuleAxis axis = CapsuleAxis::Y;
};

} // namespace Tarvo
