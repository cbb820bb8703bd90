#pragma once

#include "engine/base/Enum.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"

namespace Tarvo {

class Data;
class Fields;
struct FieldContext;

/// Where particles are born and which way they leave, in the emitter's frame. A CIRCLE lies in the XY plane and throws
/// outwards; a CONE and a BOX throw along +Y.
TARVO_ENUM(EmitterShape, SPHERE, CIRCLE, CONE, BOX);

/// Each particle draws its own value between the two. In a file: [min, max], or one number.
struct FloatRange {
    float min = 0;
    float max = min;
};

void ReadField(const Data& data, const FieldContext& context, FloatRange& range);

struct ParticleBurst {
    /// Seconds into each cycle.
    float time = 0;
    FloatRange count{10};

    void Describe(Fields& fields);
};

/// What a designer sets on a particle system; docs/rendering.md explains each field.
struct ParticleSettings {
    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool prewarm = false;
    bool playOnEnable = true;
    bool worldSpace = true;
    bool realTime = false;
    int maxParticles = 200;

    float rate = 0;
    float rateOverDistance = 0;
    std::vector<ParticleBurst> bursts;

    EmitterShape shape = EmitterShape::SPHERE;
    float radius = 0;
    bool fromEdge = false;
    float angle = 25;
    Vec3 box{1};

    FloatRange lifetime{1};
    FloatRange speed{1};
    FloatRange size{0.3f};
    FloatRange rotation;
    FloatRange spin;
    Color startColor;
    std::vector<Color> colors;

    Vec3 velocity;
    float gravity = 0;
    float drag = 0;
    float sway = 0;
    float swayRate = 1;
    Curve sizeOverLife;
    Gradient colorOverLife;

    float aspect = 1;
    bool alignToVelocity = false;
    float stretch = 0;
    FloatRange tumble;

    void Describe(Fields& fields);
};

} // namespace Tarvo
