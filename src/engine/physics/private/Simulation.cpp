/*
 * Runs the physics step: it reads poses and shapes from the scene, finds the pairs of colliders
 * that may meet, then collides, solves and moves them in substeps, and reports the touches last.
 * Entry, one for each live collider, carries the shape and its place on its body from one stage to
 * the next, so the stages cannot change places. Pairs point into the entries, which must therefore
 * hold still until the report. Between steps, showBodies only blends what is shown.
 */
#include "engine/physics/private/Simulation.h"

#include "engine/scene/Engine.h"

namespace Tarvo {
namespace {

/// Bounds the cost of a body that is very fast, or scaled to almost nothing.
constexpr float MAX_SUBSTEPS = 12;
// Floor for each axis of the inertia. A box with half-sizes of 0.01 comes to 0.0002 / 3, about
// 0.00007, and is raised to this.
constexpr float MIN_INERTIA = 1e-4f;

// Bounds that merely touch count as overlapping.
bool overlap(const Vec3& minA, const Vec3& maxA, const Vec3& minB, const Vec3& maxB) {
    return minA.y <= maxB.y && minB.y <= maxA.y && minA.x <= maxB.x && minB.x <= maxA.x && minA.z <= maxB.z &&
           minB.z <= maxA.z;
}

/// For a mass of 1. A capsule counts as the ellipsoid inside it.
Vec3 inertiaOf(const Shape& shape) {
    // Extents are half-sizes: a box of 1, 2, 3 gives sums of 13, 10, 5, and so an inertia of 13/3,
    // 10/3, 5/3.
    const Vec3 squares = shape.extents * shape.extents;
    const Vec3 sums(squares.y + squares.z, squares.x + squares.z, squares.x + squares.y);
    return sums / (shape.kind == Shape::Kind::Box ? 3.0f : 5.0f);
}

// The bouncier side decides the bounce, while friction is the mean: 0.2 against 0.6 gives 0.4. A
// missing material counts as no bounce and default friction.
ContactSolver::Response responseOf(const PhysicsMaterial* a, const PhysicsMaterial* b) {
    constexpr float PLAIN = PhysicsMaterial::DEFAULT_FRICTION;
    return {.bounciness = std::max(a ? a->bounciness : 0, b ? b->bounciness : 0),
            .friction = ((a ? a->friction : PLAIN) + (b ? b->friction : PLAIN)) / 2};
}

} // namespace

Simulation::Simulation() : settings(&PhysicsSettings::Current()) {
    Engine::Current().On(Phase::Simulate).Add({this, &Simulation::step});
    Engine::Current().On(Phase::AfterPhysics).Add({this, &Simulation::showBodies});
}

void Simulation::Add(Body& body) {
    bodies.push_back(&body);
    // A new version makes findBody search again for each collider, since the body that came or
    // went may change which one a collider belongs to.
    ++bodiesVersion;
}

void Simulation::Remove(Body& body) {
    std::erase(bodies, &body);
    ++bodiesVersion;
}

void Simulation::Add(Collider& collider) {
    // Ids only rise, so appending keeps the entries sorted by id, as the binary search in find
    // needs.
    entries.push_back({.id = nextId++, .collider = &collider});
}

void Simulation::Remove(Collider& collider) {
    // Erasing shifts the later entries, so pointers to entries do not survive this; touches are
    // kept by id instead.
    std::erase_if(entries, [&](const Entry& entry) { return entry.collider == &collider; });
}

void Simulation::step() {
    const float seconds = Time().delta;
    for (Body* body : bodies) {
        body->followObject();
        body->show(body->pose);
        body->previousPose = body->pose;
    }
    // Comes after the bodies are shown, because offsets are measured from the shown pose. Inertia
    // in turn needs the offsets.
    readColliders();
    measureInertia();
    for (Body* body : bodies)
        if (!body->IsKinematic())
            body->accelerate(settings->gravity, seconds);

    // Comes after the acceleration, so that the reach counts this step's gravity. The pairs then
    // serve all substeps.
    findPairs(seconds);
    const int substeps = countSubsteps(seconds);
    const float substep = seconds / static_cast<float>(substeps);
    for (int i = 0; i < substeps; ++i) {
        for (Pair& pair : pairs)
            collide(pair);
        solver.Solve(substep, settings->bounceThreshold);
        advance(substep);
    }

    // Only now, since SweptFrom and beginTouch still needed the previous position during the
    // substeps.
    for (Entry& entry : entries)
        entry.lastPosition = entry.shape.position;
    for (Body* body : bodies) {
        body->followObject();
        body->show(body->pose);
        // Both flags steer SweptFrom throughout the substeps, so they are cleared only after the
        // last one.
        body->wasMoved = false;
        body->forgetsPath = false;
    }
    // Must be last: a hook may add or remove colliders, which leaves the entry pointers in the
    // pairs stale.
    report();
}

void Simulation::showBodies() {
    const GameTime& time = Time();
    // With steps of 0.02 s, a frame 0.005 s past physicsNow gives 0.25.
    const float fraction = Clamp01(static_cast<float>(time.now - time.physicsNow) / time.physicsStep);
    for (Body* body : bodies)
        body->showBetweenSteps(fraction);
}

void Simulation::readColliders() {
    for (Entry& entry : entries) {
        findBody(entry);
        entry.layer = entry.collider->Owner().Layer();
        entry.shape = entry.collider->WorldShape();
        if (const Body* body = entry.Dynamic()) {
            // Takes the shape into the body's frame; advance applies the same offset the other way
            // round to carry the shape along.
            const Quat toBody = Inverse(body->shown.rotation);
            entry.offset = {toBody * (entry.shape.position - body->shown.position), toBody * entry.shape.rotation};
        }
    }
}

// Searching components is slow, and walking up the tree is not: it searches again only when that walk has changed. Nor
// is the walk free, a step from one object to another in memory for each ancestor of each collider: it is taken only
// once some object has moved in the tree.
void Simulation::findBody(Entry& entry) const {
    // The tree may not have changed, but the bodies have, so the shortcut below must not be taken.
    if (entry.bodiesVersion != bodiesVersion)
        entry.moves.reset();
    if (entry.moves == SceneObject::Moves())
        return;
    const SceneObject* object = &entry.collider->Owner();
    // Each call climbs one parent, so the walk and the remembered list advance side by side and
    // part at the first difference.
    const auto isNextAncestor = [&](const SceneObject* known) { return (object = object->Parent()) == known; };
    entry.moves = SceneObject::Moves();
    if (entry.bodiesVersion == bodiesVersion && std::ranges::all_of(entry.ancestors, isNextAncestor))
        return;

    entry.body = entry.collider->AttachedBody();
    entry.bodiesVersion = bodiesVersion;
    entry.ancestors.clear();
    // The list runs up to and including the body's object. Without a body it ends with the null
    // above the root, so that a new parent for the root is noticed too. A collider on the body's
    // own object needs no list.
    const SceneObject* last = entry.body ? &entry.body->Owner() : nullptr;
    for (object = &entry.collider->Owner(); object != last;)
        entry.ancestors.push_back(object = object->Parent());
}

// A body takes the inertia of its largest solid collider, not the sum, and the collider's distance
// from the body's position does not count.
void Simulation::measureInertia() {
    for (Body* body : bodies)
        body->inertia = Vec3(0);
    for (const Entry& entry : entries) {
        Body* body = entry.Dynamic();
        if (!body || entry.collider->IsTrigger())
            continue;
        const glm::mat3 axes = glm::mat3_cast(entry.offset.rotation);
        // Squaring the entries of the rotation gives the diagonal of the turned inertia tensor,
        // the rest of which is dropped. A quarter turn about z swaps the values of x and y.
        const Vec3 inertia = glm::max(glm::matrixCompMult(axes, axes) * inertiaOf(entry.shape), MIN_INERTIA);
        if (LengthSquared(inertia) > LengthSquared(body->inertia))
            body->inertia = inertia;
    }
    // Zero means that no solid collider counted, since MIN_INERTIA keeps the others above it.
    for (Body* body : bodies)
        if (body->inertia == Vec3(0))
            body->inertia = Vec3(1);
}

void Simulation::findPairs(float seconds) {
    sweep.clear();
    for (Entry& entry : entries) {
        // A bounce can turn a body round within the step, so it reaches equally far in all directions.
        float reach = ShapeTester::SKIN;
        // At speed 10, with a spin of 5 on an offset of 2, a step of 0.02 s adds (10 + 5 * 2) *
        // 0.02 = 0.4.
        if (const Body* body = entry.Dynamic())
            reach += (Length(body->velocity) + Length(body->angularVelocity) * Length(entry.offset.position)) * seconds;
        const Box bounds = entry.shape.Bounds();
        entry.min = bounds.Min() - reach;
        entry.max = bounds.Max() + reach;
        // Stretches the bounds back to where the path began, so that a box passed on the way
        // becomes a pair.
        if (const std::optional<Vec3> from = entry.SweptFrom()) {
            entry.min = glm::min(entry.min, entry.min + *from - entry.shape.position);
            entry.max = glm::max(entry.max, entry.max + *from - entry.shape.position);
        }
        // Bounds that are infinite or not a number would upset the sort, so such a collider meets
        // nothing in this step.
        if (std::isfinite(LengthSquared(entry.max - entry.min)))
            sweep.push_back(&entry);
    }
    const int axis = sweepAxis();
    // Sorted by lower edge, the inner loop can stop at the first entry that starts beyond the left
    // one's end.
    std::ranges::sort(sweep, {}, [axis](const Entry* entry) { return entry->min[axis]; });

    pairs.clear();
    for (auto left = sweep.begin(); left != sweep.end(); ++left) {
        for (auto right = left + 1; right != sweep.end() && (*right)->min[axis] <= (*left)->max[axis]; ++right) {
            if (!overlap((*left)->min, (*left)->max, (*right)->min, (*right)->max) || !canMeet(**left, **right))
                continue;
            // The lower id goes first whatever the sweep order, so that the same two colliders
            // make the same touch in each step.
            const auto [first, second] = std::ranges::minmax({*left, *right}, {}, &Entry::id);
            const Touch touch{first->id, second->id, first->collider->IsTrigger() || second->collider->IsTrigger()};
            // At this point touches still holds the last step's, sorted because the pairs were.
            pairs.push_back({touch, first, second, std::ranges::binary_search(touches, touch)});
        }
    }
    std::ranges::sort(pairs, {}, &Pair::touch);
}

// Sweeping along the axis on which the colliders spread the most keeps the candidates near-linear in number: a road
// strung out along z would overlap almost everywhere in x.
int Simulation::sweepAxis() const {
    Vec3 sum(0);
    Vec3 squares(0);
    for (const Entry* entry : sweep) {
        const Vec3 centre = (entry->min + entry->max) * 0.5f;
        sum += centre;
        squares += centre * centre;
    }
    // At least 1, so that an empty sweep does not divide by zero.
    const float count = std::max(1.0f, static_cast<float>(sweep.size()));
    // Variance is the mean of the squares less the square of the mean: centres at 0 and 10 give 50
    // - 25 = 25.
    const Vec3 spread = squares / count - (sum / count) * (sum / count);
    return spread.z > spread.x && spread.z >= spread.y ? 2 : spread.y > spread.x ? 1 : 0;
}

bool Simulation::canMeet(const Entry& a, const Entry& b) const {
    // Equal bodies include two nulls, so two colliders without a body never meet, even if one is a
    // trigger.
    if (a.body == b.body || !settings->layers.Meet(a.layer, b.layer) || a.collider->Ignores(*b.collider))
        return false;
    if ((a.body && !a.body->DetectsCollisions()) || (b.body && !b.body->DetectsCollisions()))
        return false;
    // Two solids that physics does not move are paired only if one is a fixed box; such a touch is
    // reported but not solved.
    return a.Dynamic() || b.Dynamic() || a.collider->IsTrigger() || b.collider->IsTrigger() || a.IsFixedBox() ||
           b.IsFixedBox();
}

int Simulation::countSubsteps(float seconds) const {
    // Keeps a fast body from moving further than its inner radius in a substep, up to the cap:
    // speed 30 for 0.02 s is 0.6, which over a radius of 0.25 is 2.4, so 3 substeps. A radius of 0
    // gives infinity, which the cap catches before the cast.
    float needed = 1;
    for (const Pair& pair : pairs)
        for (const Entry* entry : {pair.first, pair.second})
            if (const Body* body = entry->Dynamic(); body && body->IsFast())
                needed = std::max(needed, Length(body->velocity) * seconds / entry->shape.InnerRadius());
    return static_cast<int>(std::ceil(std::min(needed, MAX_SUBSTEPS)));
}

void Simulation::collide(Pair& pair) {
    const Entry& a = *pair.first;
    const Entry& b = *pair.second;
    const bool isSolved = !pair.touch.isTrigger && (a.Dynamic() || b.Dynamic());
    // Once its touch has begun, a pair that is not solved has nothing left to find out in this
    // step.
    if (pair.isTouching && !isSolved)
        return;
    Box nearA = a.shape.Bounds();
    nearA.extents += ShapeTester::SKIN;
    if (!nearA.Intersects(b.shape.Bounds())) {
        // Without overlap there are no contact points, so beginTouch has to take the place from
        // the path.
        if (!pair.isTouching && crossed(pair))
            beginTouch(pair, {});
        return;
    }

    const std::span points = tester.Test(a.shape, b.shape);
    // An old touch lasts while the shapes are within the skin, but a new one needs real overlap:
    // at 0.005 apart, the first goes on and the second does not begin.
    if (pair.wasTouching && !points.empty())
        pair.isTouching = true;
    if (std::ranges::none_of(points, [](const ContactPoint& point) { return point.distance <= 0; })) {
        if (!pair.isTouching && crossed(pair))
            beginTouch(pair, {});
        return;
    }
    if (!pair.isTouching)
        beginTouch(pair, points);

    if (isSolved) {
        ContactSolver::Response response = responseOf(a.collider->GetMaterial(), b.collider->GetMaterial());
        // A fixed box has no body, so in a solved pair the other side must have one, and reading
        // its wasMoved is sound.
        response.pushesApart = !(a.IsFixedBox() && b.body->wasMoved) && !(b.IsFixedBox() && a.body->wasMoved);
        solver.Add(a.Dynamic(), b.Dynamic(), points, response);
    }
}

bool Simulation::crossed(Pair& pair) {
    const auto crosses = [](const Entry& mover, const Entry& box) {
        const std::optional<Vec3> from = mover.SweptFrom();
        return from && box.shape.kind == Shape::Kind::Box && !box.Dynamic() &&
               PathCrosses(mover.shape, *from, box.shape);
    };
    return crosses(*pair.first, *pair.second) || crosses(*pair.second, *pair.first);
}

void Simulation::beginTouch(Pair& pair, std::span<const ContactPoint> points) {
    const Entry& a = *pair.first;
    const Entry& b = *pair.second;
    pair.isTouching = true;
    // Read before this substep is solved, so that it holds the speed of the impact. A side without
    // a body counts as still.
    pair.relativeVelocity = (b.body ? b.body->velocity : Vec3(0)) - (a.body ? a.body->velocity : Vec3(0));
    for (const ContactPoint& point : points) {
        // The mean of the points: x of 1 and 3 gives 2. Without points the loop is skipped, and so
        // is the division.
        pair.point += point.position / static_cast<float>(points.size());
        pair.normal += point.normal;
    }
    pair.normal = Normalized(pair.normal);

    // What the game moves can land deep inside a box, or go through it, where the nearest face is not the one that it
    // came through.
    const Entry& mover = a.SweptFrom() ? a : b.SweptFrom() ? b : a.IsFixedBox() ? b : a;
    const Entry& box = &mover == &a ? b : a;
    if (mover.SweptFrom() && box.shape.kind == Shape::Kind::Box) {
        if (const auto face = FaceEntered(mover.shape, *mover.lastPosition, box.shape)) {
            pair.point = face->position;
            pair.normal = &mover == &a ? face->normal : -face->normal;
        }
        return;
    }
    // Against a fixed box, the entry face also serves a mover that is not swept, unless physics
    // itself brought it there; then the contact points stand.
    if (!box.IsFixedBox() || !mover.lastPosition || (mover.Dynamic() && !mover.body->wasMoved))
        return;
    if (const auto face = FaceEntered(mover.shape, *mover.lastPosition, box.shape)) {
        // Pair normals point towards the first entry, so the face's normal is turned round when
        // the mover is the second.
        pair.point = face->position;
        pair.normal = &mover == &a ? face->normal : -face->normal;
    }
}

void Simulation::advance(float seconds) {
    for (Body* body : bodies)
        if (!body->IsKinematic())
            body->advance(seconds);
    for (Entry& entry : entries) {
        // Shapes of kinematic and bodiless colliders stay as read at the start of the step.
        if (const Body* body = entry.Dynamic()) {
            entry.shape.position = body->pose.position + body->pose.rotation * entry.offset.position;
            entry.shape.rotation = body->pose.rotation * entry.offset.rotation;
        }
    }
}

} // namespace Tarvo
