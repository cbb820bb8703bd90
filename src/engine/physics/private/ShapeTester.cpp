/*
 * Finds where two shapes touch, and where a moving shape's straight path meets a box. Test wraps
 * both shapes as Operands, lets Bullet pick the algorithm for the pair, and gathers the points
 * through a Collector. Its results lie on the second shape, with normals towards the first,
 * whatever order Bullet was given. PathCrosses and FaceEntered do without Bullet: they work in the
 * box's frame, with the box grown by the mover's bounds so that the mover counts as a point.
 */
#include "engine/physics/private/ShapeTester.h"

#include "engine/physics/private/BulletTypes.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletCollisionCommon.h>

namespace Tarvo {
namespace {

/// Bullet cannot handle a shape that has been scaled to nothing.
constexpr float MIN_EXTENT = 1e-3f;
constexpr float SAME_PLANE = 1e-3f;

/// A shape as Bullet's algorithms take it, grown by `margin`.
class Operand {
public:
    Operand(const Shape& source, float margin)
        : transform(ToBullet(source.position, source.rotation)),
          wrapper(nullptr, makeShape(source, margin), &object, transform, -1, -1) {}

    const btCollisionObjectWrapper* Wrapper() const { return &wrapper; }

private:
    btCollisionShape* makeShape(const Shape& source, float margin) {
        // The minimum comes before the margin, so a flat side still has some thickness when the
        // margin is 0.
        const Vec3 extents = glm::max(source.extents, MIN_EXTENT) + margin;
        switch (source.kind) {
        case Shape::Kind::Sphere:
            return &shape.emplace<btSphereShape>(extents.x);
        case Shape::Kind::Capsule:
            // Bullet wants the distance between the centres of the end balls. The margin cancels
            // out here: extents of 0.5 and 1 give 1 with or without it.
            return &shape.emplace<btCapsuleShape>(extents.x, 2 * (extents.y - extents.x));
        case Shape::Kind::Hull: {
            auto& hull = shape.emplace<btConvexHullShape>();
            for (const Vec3& point : *source.points)
                hull.addPoint(ToBullet(point), false);
            // The points were added without updating the bounds, which is done once here.
            hull.recalcLocalAabb();
            hull.setMargin(margin);
            return &hull;
        }
        case Shape::Kind::Box:
            break;
        }
        auto& box = shape.emplace<btBoxShape>(ToBullet(extents));
        // The extents already include the margin; Bullet's default one would come on top of it.
        box.setMargin(0);
        return &box;
    }

    // The order matters: building the wrapper calls makeShape, which fills `shape`, and the
    // wrapper refers to the object and the transform. All three must exist before it.
    std::variant<std::monostate, btSphereShape, btCapsuleShape, btBoxShape, btConvexHullShape> shape;
    btCollisionObject object;
    btTransform transform;
    btCollisionObjectWrapper wrapper;
};

// Takes each point as Bullet reports it, in place of storing it in a persistent manifold.
class Collector final : public btManifoldResult {
public:
    Collector(const Operand& first, const Operand& second, std::vector<ContactPoint>& points)
        : btManifoldResult(first.Wrapper(), second.Wrapper()), points(points) {}

    void addContactPoint(const btVector3& normal, const btVector3& position, btScalar distance) override {
        // One shape was grown by SKIN, so adding it back gives the distance between the real
        // surfaces. If SKIN were 0.02, a reported -0.005 would be a gap of 0.015.
        if (distance <= 0)
            points.push_back({FromBullet(position), FromBullet(normal), distance + ShapeTester::SKIN});
    }

private:
    std::vector<ContactPoint>& points;
};

/// One pair is tested at a time, so Bullet's pools can be tiny.
btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 4;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 4;
    return info;
}

// Takes the Z part out of a contact between shapes in one Z plane. A normal along Z alone leaves
// no direction, so the line between the centres is used, and straight up if they coincide.
// ContactSolver relies on a Z of exactly 0 to treat a body as planar.
void flatten(ContactPoint& point, const Shape& first, const Shape& second) {
    Vec2 direction = Normalized(Vec2(point.normal));
    if (direction == Vec2(0))
        direction = Normalized(Vec2(first.position - second.position));
    point.normal = direction == Vec2(0) ? Axis::UP : Vec3(direction, 0);
    point.position.z = second.position.z;
}

} // namespace

struct ShapeTester::Bullet {
    Bullet() {
        // The general algorithm is iterative, and slow for a ball deep inside a box.
        dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
        dispatcher.setDispatcherFlags(0);
    }

    // The dispatcher keeps pointers to this and to the configuration, so both are declared before
    // it and outlive it.
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox;
    btDefaultCollisionConfiguration configuration{smallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDispatcherInfo info;
};

ShapeTester::ShapeTester() : bullet(std::make_unique<Bullet>()) {}

ShapeTester::~ShapeTester() = default;

std::span<const ContactPoint> ShapeTester::Test(const Shape& first, const Shape& second) {
    // Pairs are sorted by kind, so a ball and a box always arrive ball first, the one order for
    // which sphereBox is registered.
    const bool isSwapped = first.kind > second.kind;
    const Operand a(isSwapped ? second : first, SKIN);
    const Operand b(isSwapped ? first : second, 0);

    points.clear();
    Collector collector(a, b, points);
    btCollisionAlgorithm* algorithm =
        bullet->dispatcher.findAlgorithm(a.Wrapper(), b.Wrapper(), nullptr, BT_CONTACT_POINT_ALGORITHMS);
    algorithm->processCollision(a.Wrapper(), b.Wrapper(), bullet->info, &collector);
    // The algorithm lives in the dispatcher's memory, so it is destroyed and given back in two
    // steps. Doing so after each test is what lets the pools stay tiny.
    std::destroy_at(algorithm);
    bullet->dispatcher.freeCollisionAlgorithm(algorithm);

    for (ContactPoint& point : points) {
        // Undoes the swap: the point moves across to the other surface and the normal turns round.
        // The distance is the same from either side.
        if (isSwapped)
            point = {point.position + point.normal * point.distance, -point.normal, point.distance};
        if (std::abs(first.position.z - second.position.z) < SAME_PLANE)
            flatten(point, first, second);
    }
    // A view of the tester's own list, which the next Test overwrites.
    return points;
}

bool PathCrosses(const Shape& mover, const Vec3& from, const Shape& box) {
    const Quat toBox = Inverse(box.rotation);
    const Vec3 start = toBox * (from - box.position);
    const Vec3 end = toBox * (mover.position - box.position);
    // A box of half size 1 and a ball of radius 0.5 reach 1.5. The mover counts as its bounding
    // box, so a ball that just misses a corner can still cross. A hull has no points here, and its
    // extents serve as a box.
    const Vec3 reach = box.extents + Shape{mover.kind, mover.extents, {}, toBox * mover.rotation}.Bounds().extents;

    // The part of the path within each pair of faces; the path crosses where all three parts overlap.
    float enter = 0;
    // Fractions of the path: starting from 0 and 1 rules out crossings before its start or beyond
    // its end.
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float travel = end[axis] - start[axis];
        // Without travel there is nothing to divide by. Outside the faces the path can never
        // cross; between them this axis sets no limit.
        if (travel == 0) {
            if (std::abs(start[axis]) > reach[axis])
                return false;
            continue;
        }
        // From -3 to 3 with a reach of 1.5, near is 0.25 and far 0.75. The sign keeps near the
        // smaller in both directions.
        const float near = (-Sign(travel) * reach[axis] - start[axis]) / travel;
        const float far = (Sign(travel) * reach[axis] - start[axis]) / travel;
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    return enter <= leave;
}

// Gives the point and outward normal on the box, or nothing if the mover started inside or
// approaches no face that it was outside of. It does not test whether the path reaches the box;
// PathCrosses answers that.
std::optional<ContactPoint> FaceEntered(const Shape& mover, const Vec3& from, const Shape& box) {
    const Quat toBox = Inverse(box.rotation);
    const Vec3 start = toBox * (from - box.position);
    const Vec3 end = toBox * (mover.position - box.position);
    const Vec3 reach = box.extents + Shape{mover.kind, mover.extents, {}, toBox * mover.rotation}.Bounds().extents;

    // Of the faces that it started outside of, it entered by the one that it crossed last.
    std::optional<int> face;
    float latest = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float gap = std::abs(start[axis]) - reach[axis];
        const float approach = (start[axis] - end[axis]) * Sign(start[axis]);
        // From (-3, -2) to (1, 2) with a reach of 1.5, X is crossed at 1.5 / 4 = 0.375 and Y at
        // 0.125, so X wins. A start right on a face has a gap of 0 and still counts.
        if (gap >= 0 && approach > 0 && gap / approach >= latest) {
            latest = gap / approach;
            face = axis;
        }
    }
    if (!face)
        return std::nullopt;

    Vec3 normal;
    normal[*face] = Sign(start[*face]);
    // The mover's centre at that moment lies outside the real box, so it is clamped to it and then
    // set on the face.
    Vec3 position = glm::clamp(Lerp(start, end, latest), -box.extents, box.extents);
    position[*face] = normal[*face] * box.extents[*face];
    return ContactPoint{box.position + box.rotation * position, box.rotation * normal};
}

} // namespace Tarvo
