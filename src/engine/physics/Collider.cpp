/*
 * Turns a collider's own numbers and its object's placement into a Shape in the world, and enters
 * the collider in the Simulation while it is enabled. WorldShape asks the virtual scaledShape for
 * kind and size, then adds position and rotation, so a moved or rescaled object shows up at the
 * next call. Pairs that ignore each other are listed on both sides.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Body.h"
#include "engine/physics/private/Simulation.h"
#include "engine/scene/Engine.h"

namespace Tarvo {

// A disabled body does not end the search: the walk goes on upwards to the next enabled one.
Handle<Body> Collider::AttachedBody() const {
    for (const SceneObject* object = &Owner(); object; object = object->Parent())
        if (Handle<Body> body = object->Get<Body>(); body && body->IsEnabled())
            return body;
    return nullptr;
}

Shape Collider::WorldShape() const {
    Shape shape = scaledShape(glm::abs(Owner().Scale()));
    shape.position = Owner().PointToWorld(center);
    // The shape's own rotation, a capsule's tilt, applies first and the object's after it.
    shape.rotation = Owner().Rotation() * shape.rotation;
    return shape;
}

void Collider::IgnoreCollisions(Collider& other, bool ignore) {
    for (const auto& [holder, partner] : {std::pair(this, &other), std::pair(&other, this)}) {
        // Dropping the partner first keeps a repeated call from listing it twice. Handles to
        // colliders that are gone go with it.
        std::erase_if(holder->ignored, [&](const Collider* listed) { return !listed || listed == partner; });
        if (ignore)
            holder->ignored.emplace_back(partner);
    }
}

bool Collider::Ignores(const Collider& other) const {
    return std::ranges::any_of(ignored, [&](const Collider* listed) { return listed == &other; });
}

void Collider::Describe(Fields& fields) {
    fields("center", center);
    fields("isTrigger", isTrigger);
    fields("material", material);
}

void Collider::onEnable() {
    The<Simulation>().Add(*this);
}

void Collider::onDisable() {
    The<Simulation>().Remove(*this);
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
}

Shape SphereCollider::scaledShape(const Vec3& scale) const {
    return {Shape::Kind::Sphere, Vec3(std::abs(radius) * std::max({scale.x, scale.y, scale.z}))};
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
}

Shape BoxCollider::scaledShape(const Vec3& scale) const {
    return {Shape::Kind::Box, glm::abs(size) * scale / 2.0f};
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
    fields("height", height);
    fields("axis", axis);
}

Shape CapsuleCollider::scaledShape(const Vec3& scale) const {
    const int along = static_cast<int>(axis);
    // The two axes across the capsule: along Y (1) they are 2 and 0. A radius of 0.5 under a scale
    // of (2, 3, 1) becomes 1, and a height of 2 a half height of 3.
    const float scaledRadius = std::abs(radius) * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // A height below twice the radius leaves a ball, never a negative straight part.
    const float halfHeight = std::max(scaledRadius, height * scale[along] / 2);
    Vec3 direction;
    direction[along] = 1;
    return {.kind = Shape::Kind::Capsule,
            .extents = {scaledRadius, halfHeight, scaledRadius},
            .rotation = FromToRotation(Axis::UP, direction)};
}

} // namespace Tarvo

namespace Tarvo {

void MeshCollider::SetVertices(std::vector<Vec3> value) {
    vertices = std::move(value);
    // WorldShape passes no negative scale, so -1 matches none and the next call rebuilds the
    // points.
    scaledBy = Vec3(-1);
}

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("vertices", vertices);
}

Shape MeshCollider::scaledShape(const Vec3& scale) const {
    if (scale == scaledBy)
        return scaled;
    // A new vector each time, so shapes handed out earlier keep the points that they share.
    auto points = std::make_shared<std::vector<Vec3>>();
    points->reserve(std::max<size_t>(vertices.size(), 1));
    Vec3 reach(0);
    for (const Vec3& vertex : vertices) {
        points->push_back(vertex * scale);
        reach = glm::max(reach, glm::abs(points->back()));
    }
    // Without vertices the origin stands in, so that a hull has at least one point.
    if (points->empty())
        points->push_back(Vec3(0));
    scaledBy = scale;
    return scaled = {.kind = Shape::Kind::Hull, .extents = reach, .points = std::move(points)};
}

} // namespace Tarvo
