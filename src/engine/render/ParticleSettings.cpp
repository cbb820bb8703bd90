/*
 * Binds particle settings to the names they carry in data. Describe hands a Fields object one name
 * and member at a time, and the quoted name rather than the member's own is the key it receives.
 * Ranges come in through ReadField.
 */
#include "engine/render/ParticleSettings.h"

#include "engine/assets/Fields.h"

namespace Tarvo {

// Borrows the Vec2 reader, so a range takes whatever spellings a vector does: x becomes min and y
// becomes max, and [2, 5] gives a range from 2 to 5.
void ReadField(const Data& data, const FieldContext& context, FloatRange& range) {
    Vec2 ends;
    ReadField(data, context, ends);
    range = {ends.x, ends.y};
}

void ParticleBurst::Describe(Fields& fields) {
    fields("time", time);
    fields("count", count);
}

void ParticleSettings::Describe(Fields& fields) {
    fields("duration", duration);
    fields("delay", delay);
    fields("loop", loop);
    fields("prewarm", prewarm);
    fields("playOnEnable", playOnEnable);
    fields("worldSpace", worldSpace);
    fields("realTime", realTime);
    fields("maxParticles", maxParticles);
    fields("rate", rate);
    fields("rateOverDistance", rateOverDistance);
    fields("bursts", bursts);
    fields("shape", shape);
    fields("radius", radius);
    fields("fromEdge", fromEdge);
    fields("angle", angle);
    fields("box", box);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("size", size);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("startColor", startColor);
    fields("colors", colors);
    fields("velocity", velocity);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("sway", sway);
    fields("swayRate", swayRate);
    fields("sizeOverLife", sizeOverLife);
    fields("colorOverLife", colorOverLife);
    fields("aspect", aspect);
    fields("alignToVelocity", alignToVelocity);
    fields("stretch", stretch);
    fields("tumble", tumble);
}

} // namespace Tarvo
