/*
 * Reads a material's settings over those of an optional base, and falls back on the shader for a
 * queue or property that the material does not set.
 */
#include "engine/render/Material.h"

#include "engine/assets/Fields.h"

namespace Tarvo {

void Material::Describe(Fields& fields) {
    Handle<Material> base;
    fields("base", base);
    // Copied before the fields below are read, so that what they give replaces the base's values.
    if (base) {
        shader = base->shader;
        queue = base->queue;
        SetAll(*base);
    }
    fields("shader", shader);
    fields("queue", queue);
    fields("properties", static_cast<ShaderProperties&>(*this));
}

int Material::Queue() const {
    return queue.value_or(shader ? shader->Queue() : RenderQueue::SOLID);
}

Vec4 Material::fallback(PropertyId id) const {
    return shader ? shader->Defaults().GetVector(id) : Vec4(0);
}

} // namespace Tarvo
