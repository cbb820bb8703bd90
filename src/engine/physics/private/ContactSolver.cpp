/*
 * Copies bodies and their contacts into Bullet's types, solves them together and copies the result
 * back. Add may be called many times before one Solve; a body that appears in several contacts
 * shares one Participant. Its state is taken at its first Add, and Solve overwrites the velocities
 * and position, so changes made to the body in between are lost. The Bullet objects are kept for
 * reuse from one solve to the next.
 */
#include "engine/physics/private/ContactSolver.h"

#include "engine/physics/Body.h"
#include "engine/physics/private/BulletTypes.h"

#include <btBulletDynamicsCommon.h>

#include <deque>

namespace Tarvo {

/// Stands in for a body during one solve.
struct ContactSolver::Participant {
    Body* body = nullptr;
    /// All its contacts lie in a Z plane. Friction against a spin must not carry it out of that plane.
    bool isPlanar = true;
    btRigidBody rigid{0, nullptr, nullptr};
};

struct ContactSolver::Bullet {
    btSequentialImpulseConstraintSolver solver;
    // Keeps a mass of 0, which Bullet treats as static. It is not in usedBodies, so the loop that
    // writes results back never meets its null body.
    Participant immovable;
    /// These two only grow; the lists below say how many are in use.
    std::deque<Participant> participants;
    std::deque<btPersistentManifold> manifolds;
    // Both lists point into the deques, which leave their elements in place as they grow at the
    // end. A vector would move them.
    std::vector<btCollisionObject*> usedBodies;
    std::vector<btPersistentManifold*> usedManifolds;
};

ContactSolver::ContactSolver() : bullet(std::make_unique<Bullet>()) {}

ContactSolver::~ContactSolver() = default;

ContactSolver::Participant& ContactSolver::participant(Body* body) {
    if (!body)
        return bullet->immovable;
    // Participants and usedBodies fill in step, so the first `used` participants are those of this
    // solve. Later ones are left from earlier solves.
    const size_t used = bullet->usedBodies.size();
    for (Participant& present : std::views::take(bullet->participants, used))
        if (present.body == body)
            return present;

    Participant& added =
        used < bullet->participants.size() ? bullet->participants[used] : bullet->participants.emplace_back();
    added.body = body;
    added.isPlanar = true;
    btRigidBody& rigid = added.rigid;
    // Switches off Bullet's default gyroscopic force. A reused rigid body still holds its last
    // values, so everything the solve reads is set anew.
    rigid.setFlags(0);
    rigid.setLinearFactor(ToBullet(body->linearFreedom()));
    rigid.setAngularFactor(ToBullet(body->angularFreedom()));
    // Goes before the transform, because setting that derives the inertia about the world's axes
    // from this one.
    rigid.setMassProps(body->mass, ToBullet(body->inertia * body->mass));
    rigid.setCenterOfMassTransform(ToBullet(body->pose.position, body->pose.rotation));
    rigid.setLinearVelocity(ToBullet(body->velocity));
    rigid.setAngularVelocity(ToBullet(body->angularVelocity));
    bullet->usedBodies.push_back(&rigid);
    return added;
}

void ContactSolver::Add(Body* first, Body* second, std::span<const ContactPoint> points, const Response& response) {
    Participant& a = participant(first);
    Participant& b = participant(second);
    const size_t used = bullet->usedManifolds.size();
    btPersistentManifold& manifold =
        used < bullet->manifolds.size() ? bullet->manifolds[used] : bullet->manifolds.emplace_back();
    manifold = btPersistentManifold(&a.rigid, &b.rigid, 0, ShapeTester::SKIN, 0);
    bullet->usedManifolds.push_back(&manifold);

    for (const ContactPoint& point : points) {
        // Points within the skin but not yet touching have a positive distance and are left out.
        // Once the manifold is full, further points are dropped, so earlier ones win.
        if (point.distance > 0 || manifold.getNumContacts() == MANIFOLD_CACHE_SIZE)
            continue;
        const btVector3 onB = ToBullet(point.position);
        // The normal points from B to A and an overlap is negative: with B's point at height 1, an
        // upward normal and -0.1, A's is at 0.9.
        const btVector3 onA = ToBullet(point.position + point.normal * point.distance);
        // With a distance of 0 the solver stops the approach but sees no overlap to undo.
        btManifoldPoint added(onA, onB, ToBullet(point.normal), response.pushesApart ? point.distance : 0);
        added.m_positionWorldOnA = onA;
        added.m_positionWorldOnB = onB;
        added.m_combinedRestitution = response.bounciness;
        added.m_combinedFriction = response.friction;
        manifold.addManifoldPoint(added);
        if (point.normal.z != 0)
            a.isPlanar = b.isPlanar = false;
    }
}

void ContactSolver::Solve(float seconds, float bounceThreshold) {
    auto& bodies = bullet->usedBodies;
    auto& manifolds = bullet->usedManifolds;
    if (manifolds.empty())
        return;

    btContactSolverInfo info;
    info.m_timeStep = seconds;
    info.m_restitutionVelocityThreshold = bounceThreshold;
    // Every overlap is undone by position alone. Undone by velocity, it would add to the bounce.
    info.m_splitImpulsePenetrationThreshold = 0;
    bullet->solver.solveGroup(bodies.data(), static_cast<int>(bodies.size()), manifolds.data(),
                              static_cast<int>(manifolds.size()), nullptr, 0, info, nullptr, nullptr);

    for (const auto& [body, isPlanar, rigid] : std::views::take(bullet->participants, bodies.size())) {
        const Vec3 velocity = FromBullet(rigid.getLinearVelocity());
        body->velocity = isPlanar ? Vec3(Vec2(velocity), body->velocity.z) : velocity;
        body->angularVelocity = ClampLength(FromBullet(rigid.getAngularVelocity()), body->maxAngularSpeed);
        // The rotation is not taken over, so undoing an overlap shifts a body without turning it.
        body->pose.position = FromBullet(rigid.getWorldTransform().getOrigin());
    }
    bodies.clear();
    manifolds.clear();
}

} // namespace Tarvo
