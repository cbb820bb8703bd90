/*
 * Turns a light's range into one camera-facing sprite, whose alpha is scaled by intensity.
 */
#include "engine/render/Glow.h"

#include "engine/assets/Fields.h"
#include "engine/render/TriangleBatch.h"
#include "engine/scene/SceneObject.h"

namespace Tarvo {

void Glow::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("color", color);
    fields("range", range);
    fields("sizePerRange", sizePerRange);
    fields("intensity", intensity);
    fields("lift", lift);
}

Box Glow::Bounds() const {
    return {Owner().Position(), Vec3(range * sizePerRange / 2 + lift)};
}

void Glow::Build(TriangleBatch& batch) const {
    const float radius = range * sizePerRange / 2;
    batch.AddSprite(MoveTowards(Owner().Position(), batch.eye, lift), batch.right * radius, batch.up * radius,
                    color.WithAlpha(color.a * intensity));
}

} // namespace Tarvo
