#pragma once

#include "engine/math/Random.h"
#include "engine/render/ParticleSettings.h"
#include "engine/render/Renderer.h"

namespace Tarvo {

/// Emits, moves and draws sprites that face the camera, in one draw call. It runs with or without drawing, on a
/// generator of its own. Play, Stop, Clear and IsAlive take in the systems on the objects below. Disabling clears it.
class ParticleSystem final : public Renderer {
public:
    /// After whatever moves the object.
    static constexpr int EXECUTION_ORDER = 10000;

    ParticleSystem() : Renderer("materials/transparent") {}

    void Describe(Fields& fields) override;
    void onWake() override;
    void onEnable() override;
    void onLateFrame() override;
    void onDisable() override;

    /// Starts from the beginning, unless it is still emitting. Does nothing on an inactive object.
    void Play();
    /// Ends the emission; the live particles finish.
    void Stop();
    /// Removes the live particles.
    void Clear();
    /// Adds particles at once, to this system alone.
    void Emit(int count);

    /// It, or a system below it, is emitting or has live particles.
    bool IsAlive() const;
    /// The same for this system alone.
    bool IsPlaying() const { return isEmitting || !particles.empty(); }
    bool IsEmitting() const { return isEmitting; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    /// For the particles that are born from now on.
    void SetStartColor(const Color& color) { settings.startColor = color; }

    Box Bounds() const override;
    void Build(TriangleBatch& batch) const override;
    bool IsEmpty() const override { return particles.empty(); }

    ParticleSettings settings;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float tumble = 0;
        /// In radians; keeps the particles from swaying in step.
        float phase = 0;
    };

    void start();
    void simulate(float seconds);
    void emitOver(float seconds);
    void spawn(const Vec3& origin, float age);
    void advance(Particle& particle, float seconds) const;
    float draw(const FloatRange& range) { return random.Range(range.min, range.max); }
    float emitterScale() const;

    std::vector<Particle> particles;
    Random random;
    bool isEmitting = false;
    bool needsPrewarm = false;
    /// Seconds into the cycle; negative during the delay.
    float clock = 0;
    /// The fraction of a particle that the rates have earned.
    float owed = 0;
    /// Where the emitter was in the previous frame, if it was emitting.
    std::optional<Vec3> lastPosition;
};

} // namespace Tarvo
