/*
 * Simulates particles on the CPU and turns the live ones into camera-facing sprites. Starting a
 * system sets its clock; the late frame then moves existing particles, drops expired ones and
 * spawns what the rates and bursts call for, and Build reads the result. Positions and velocities
 * are in world space or in the emitter's frame, depending on worldSpace, and spawn, Bounds and
 * Build must agree on which. A kept particle's age is below its lifetime, so Build can divide by
 * the lifetime.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/assets/Fields.h"
#include "engine/render/Stage.h"
#include "engine/render/TriangleBatch.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace Tarvo {

namespace {

constexpr std::string_view DEFAULT_PICTURE = "pictures/particle/dot";
constexpr float GRAVITY = 9.81f;
// Keeps the cycle loop in emitOver finite: with a duration of 0 the clock would never drop below
// the cycle's end.
constexpr float SHORTEST_CYCLE = 0.01f;
constexpr float PREWARM_STEP = 1 / 30.0f;
constexpr float LONGEST_PREWARM = 20;
/// An emitter that moves farther in one frame was put somewhere else, and leaves nothing along the way.
constexpr float LONGEST_STRIDE = 3;

/// Calls `visit` with the systems on the object and below it.
void visitSystems(const SceneObject& object, const auto& visit) {
    for (const auto& component : object.Components())
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get()))
            visit(*system);
    for (const auto& child : object.Children())
        visitSystems(*child, visit);
}

struct Launch {
    Vec3 position;
    Vec3 direction;
};

// Draws a birthplace and a unit direction in the emitter's frame. The roots of share spread births
// evenly, since a disc's area grows with the square of its radius and a ball's volume with the
// cube: a quarter of a circle's births fall within half the radius, and an eighth of a sphere's.
Launch drawLaunch(const ParticleSettings& settings, Random& random) {
    const float turn = random.Range(0.0f, 2 * PI);
    const Vec2 around(std::cos(turn), std::sin(turn));
    const float share = settings.fromEdge ? 1 : random.Value();
    switch (settings.shape) {
    case EmitterShape::SPHERE: {
        const float z = random.Range(-1.0f, 1.0f);
        const Vec3 direction(around * std::sqrt(1 - z * z), z);
        return {direction * (settings.radius * std::cbrt(share)), direction};
    }
    case EmitterShape::CIRCLE:
        return {Vec3(around, 0) * (settings.radius * std::sqrt(share)), Vec3(around, 0)};
    case EmitterShape::CONE: {
        const Vec3 outwards(around.x, 0, around.y);
        // The share also sets the place, so a particle born at the centre goes straight up and one
        // at the rim leans by the full angle.
        const float tilt = settings.angle * DEG_TO_RAD * std::sqrt(share);
        return {outwards * (settings.radius * std::sqrt(share)), Axis::UP * std::cos(tilt) + outwards * std::sin(tilt)};
    }
    case EmitterShape::BOX:
        break;
    }
    Vec3 position;
    for (int axis = 0; axis < 3; ++axis)
        position[axis] = random.Range(-0.5f, 0.5f) * settings.box[axis];
    return {position, Axis::UP};
}

} // namespace

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    settings.Describe(fields);
}

void ParticleSystem::onWake() {
    // Systems take successive seeds in the order they wake, so two with the same settings do not
    // emit in step.
    random.Seed(The<Stage>().nextParticleSeed++);
    if (!texture)
        texture = The<Assets>().Load<Texture>(DEFAULT_PICTURE);
}

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    if (settings.playOnEnable)
        start();
}

void ParticleSystem::onDisable() {
    Renderer::onDisable();
    isEmitting = false;
    particles.clear();
}

void ParticleSystem::Play() {
    visitSystems(Owner(), [](ParticleSystem& system) { system.start(); });
}

void ParticleSystem::Stop() {
    visitSystems(Owner(), [](ParticleSystem& system) { system.isEmitting = false; });
}

void ParticleSystem::Clear() {
    visitSystems(Owner(), [](ParticleSystem& system) {
        system.particles.clear();
        system.lastPosition.reset();
    });
}

bool ParticleSystem::IsAlive() const {
    bool isAlive = false;
    visitSystems(Owner(), [&](const ParticleSystem& system) { isAlive |= system.IsPlaying(); });
    return isAlive;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < std::min(count, settings.maxParticles); ++i)
        spawn(Owner().Position(), 0);
}

/// Nothing is emitted until the late frame, since whoever plays a system often places it afterwards.
void ParticleSystem::start() {
    if (isEmitting || !IsEnabled() || !Owner().IsActive())
        return;
    isEmitting = true;
    needsPrewarm = settings.prewarm && settings.loop;
    // A delay of 0.5 starts the clock at -0.5, and emitOver yields nothing until it passes 0. A
    // prewarmed system skips the delay.
    clock = needsPrewarm ? 0 : -settings.delay;
    owed = 0;
    lastPosition.reset();
}

void ParticleSystem::onLateFrame() {
    if (!IsPlaying())
        return;
    // The flag is cleared as it is read, so this runs once per start. Covering the longest
    // lifetime fills the system as if it had long been looping: 2 seconds make 60 steps, and the
    // cap allows 600.
    if (std::exchange(needsPrewarm, false))
        for (int step = RoundToInt(std::min(settings.lifetime.max, LONGEST_PREWARM) / PREWARM_STEP); step > 0; --step)
            simulate(PREWARM_STEP);
    if (const float seconds = settings.realTime ? Time().realDelta : Time().delta; seconds > 0)
        simulate(seconds);
}

void ParticleSystem::simulate(float seconds) {
    // Old particles move before new ones are born, because spawn already advances a newborn by its
    // own share of the step.
    for (Particle& particle : particles)
        advance(particle, seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (isEmitting)
        emitOver(seconds);
}

void ParticleSystem::emitOver(float seconds) {
    const Vec3 position = Owner().Position();
    const Vec3 previous = lastPosition && Distance(*lastPosition, position) < LONGEST_STRIDE ? *lastPosition : position;
    lastPosition = position;

    const float cycle = std::max(settings.duration, SHORTEST_CYCLE);
    float from = clock;
    clock += seconds;
    // The part of the step that lies inside the emission: from -0.1 to 0.2 it is 0.2, and from 0.9
    // to 1.2, with a duration of 1 and no loop, it is 0.1.
    const float emittingFor = (settings.loop ? clock : std::min(clock, cycle)) - std::max(from, 0.0f);
    if (emittingFor <= 0)
        return;

    // A steady flow is spread over the frame's time and the emitter's way, so that it leaves no clumps.
    const float earned = settings.rate * emittingFor + settings.rateOverDistance * Distance(previous, position);
    // At a rate of 50 over 0.05 seconds, 2.5 are earned: the first is born 0.6 of the way back
    // with an age of 0.03, the second 0.2 back with 0.01, and 0.5 stays owed. The cap keeps a long
    // frame from looping over births that cannot fit.
    for (owed = std::min(owed + earned, static_cast<float>(settings.maxParticles)); owed >= 1;) {
        owed -= 1;
        const float earlier = Clamp01(owed / earned);
        spawn(Lerp(position, previous, earlier), earlier * emittingFor);
    }

    // One pass for each cycle the step touches. From 0.9 to 1.2 with a duration of 1, the first
    // pass fires a burst at 0.95, then the clock wraps to 0.2 and the second fires one at 0. The
    // window leaves out its end, so the next frame can start there without firing a burst twice.
    while (isEmitting) {
        for (const ParticleBurst& burst : settings.bursts)
            if (burst.time >= from && burst.time < clock)
                Emit(RoundToInt(draw(burst.count)));
        if (clock < cycle)
            break;
        isEmitting = settings.loop;
        clock -= cycle;
        from = 0;
    }
}

void ParticleSystem::spawn(const Vec3& origin, float age) {
    if (ParticleCount() >= settings.maxParticles)
        return;
    const Launch launch = drawLaunch(settings, random);
    Particle particle{.position = launch.position, .color = settings.startColor};
    particle.velocity = launch.direction * draw(settings.speed) + settings.velocity;
    particle.lifetime = draw(settings.lifetime);
    particle.size = draw(settings.size);
    particle.rotation = draw(settings.rotation);
    particle.spin = draw(settings.spin);
    particle.tumble = draw(settings.tumble);
    particle.phase = random.Range(0.0f, 2 * PI);
    if (!settings.colors.empty())
        particle.color = particle.color * settings.colors[random.Range(0, static_cast<int>(settings.colors.size()))];
    if (settings.worldSpace) {
        // The zero w leaves out the object's translation, since origin supplies the place. In
        // local space origin goes unused and the particles follow the object.
        particle.position = origin + Vec3(Owner().LocalToWorld() * Vec4(particle.position, 0));
        particle.velocity = Owner().Rotation() * particle.velocity * emitterScale();
        particle.size *= emitterScale();
    }
    advance(particle, age);
    if (particle.age < particle.lifetime)
        particles.push_back(particle);
}

void ParticleSystem::advance(Particle& particle, float seconds) const {
    particle.age += seconds;
    particle.velocity.y -= settings.gravity * GRAVITY * seconds;
    // Clamped so that strong drag stops a particle: a drag of 40 over 0.05 seconds would otherwise
    // give a factor of -1 and throw it backwards.
    particle.velocity *= std::max(0.0f, 1 - settings.drag * seconds);
    particle.position += particle.velocity * seconds;
    if (settings.sway != 0)
        particle.position.x +=
            settings.sway * std::sin(particle.phase + particle.age * settings.swayRate * 2 * PI) * seconds;
    particle.rotation += particle.spin * seconds;
}

float ParticleSystem::emitterScale() const {
    const Vec3 scale = glm::abs(Owner().Scale());
    return std::max({scale.x, scale.y, scale.z});
}

Box ParticleSystem::Bounds() const {
    if (particles.empty())
        return {Owner().Position()};
    Vec3 min = particles.front().position;
    Vec3 max = min;
    float size = 0;
    float speedSquared = 0;
    for (const Particle& particle : particles) {
        min = glm::min(min, particle.position);
        max = glm::max(max, particle.position);
        size = std::max(size, particle.size);
        speedSquared = std::max(speedSquared, LengthSquared(particle.velocity));
    }
    float growth = 1;
    for (const Curve::Key& key : settings.sizeOverLife.keys)
        growth = std::max(growth, key.value);

    Box box = Box::FromCorners(min, max);
    // Build puts a square sprite's corners 0.71 of its size from the centre, so padding by the
    // whole size covers any rotation.
    box.extents += size * growth * std::max(settings.aspect, 1.0f) + settings.stretch * std::sqrt(speedSquared);
    return settings.worldSpace ? box : box.Transformed(Owner().LocalToWorld());
}

void ParticleSystem::Build(TriangleBatch& batch) const {
    const Mat4 toWorld = settings.worldSpace ? Mat4(1) : Owner().LocalToWorld();
    const float scale = settings.worldSpace ? 1 : emitterScale();
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const float growth = settings.sizeOverLife.IsEmpty() ? 1 : settings.sizeOverLife.Evaluate(life);
        Vec2 half = Vec2(settings.aspect, 1) * (particle.size * growth * scale / 2);
        // The cosine takes the width through zero to negative, so the picture turns over like a
        // coin.
        if (particle.tumble != 0)
            half.x *= std::cos(particle.phase + particle.age * particle.tumble * DEG_TO_RAD);

        // The direction of the picture's top, on the screen.
        Vec2 top(-std::sin(particle.rotation * DEG_TO_RAD), std::cos(particle.rotation * DEG_TO_RAD));
        // Stretching implies aligning, and both replace the particle's rotation. A particle that
        // hardly moves across the screen has no usable direction and keeps its rotation.
        if (settings.alignToVelocity || settings.stretch != 0) {
            const Vec3 velocity(toWorld * Vec4(particle.velocity, 0));
            const Vec2 across(Dot(velocity, batch.right), Dot(velocity, batch.up));
            if (const float speed = Length(across); speed > VECTOR_TOLERANCE) {
                top = across / speed;
                half.y += settings.stretch * speed / 2;
            }
        }
        batch.AddSprite(Vec3(toWorld * Vec4(particle.position, 1)), (batch.right * top.y - batch.up * top.x) * half.x,
                        (batch.right * top.x + batch.up * top.y) * half.y,
                        particle.color * settings.colorOverLife.Evaluate(life));
    }
}

} // namespace Tarvo
