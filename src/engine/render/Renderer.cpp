/*
 * Puts a renderer on the stage's draw list while it is enabled, and settles which material it is
 * drawn with: the shared one, loaded from its path on first need, or a private copy once something
 * has to change it alone.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/Stage.h"
#include "engine/scene/Engine.h"

namespace Tarvo {

void Renderer::Describe(Fields& fields) {
    Handle<Material> named;
    fields("material", named);
    if (named)
        SetSharedMaterial(named);

    ShaderProperties properties;
    std::optional<int> queue;
    fields("properties", properties);
    fields("queue", queue);
    // The copy is made only when a queue or some property is given; otherwise the material stays
    // shared.
    if (const Handle<Material> own = queue || !properties.IsEmpty() ? OwnMaterial() : nullptr) {
        own->SetAll(properties);
        if (queue)
            own->SetQueue(*queue);
    }

    fields("texture", texture);
    fields("sortingOrder", sortingOrder);
    fields("culled", isCulled);
}

void Renderer::onEnable() {
    // Loads the default material now, and not in the middle of drawing.
    SharedMaterial();
    The<Stage>().renderers.push_back(this);
}

void Renderer::onDisable() {
    std::erase(The<Stage>().renderers, this);
}

Handle<Material> Renderer::SharedMaterial() const {
    if (!defaultMaterial.empty())
        material = The<Assets>().Load<Material>(std::exchange(defaultMaterial, {}));
    return material;
}

void Renderer::SetSharedMaterial(Handle<Material> value) {
    // Else a default not yet loaded would replace this value at the next SharedMaterial.
    defaultMaterial = {};
    material = std::move(value);
}

Handle<Material> Renderer::OwnMaterial() {
    // Once the copy is in use, further calls return it as it is, with its changes kept.
    if (const Handle<Material> shared = SharedMaterial(); shared && shared != ownMaterial.get())
        SetOwnMaterial(*shared);
    return material;
}

void Renderer::SetOwnMaterial(const Material& original) {
    ownMaterial = std::make_unique<Material>(original);
    SetSharedMaterial(ownMaterial.get());
}

} // namespace Tarvo
