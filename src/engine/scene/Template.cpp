/*
 * Turns a resolved description into object trees, which either enter the active scene as instances
 * or stay aside as a cached prototype. Both ways go through build, where a content error becomes a
 * log entry and an empty list.
 */
#include "engine/scene/Template.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/private/TemplateBuilder.h"
#include "engine/scene/private/TemplateResolver.h"

namespace Tarvo {
namespace {

std::vector<std::unique_ptr<SceneObject>> build(const Data& description) {
    try {
        return TemplateBuilder::Build({description});
    } catch (const ContentError& failure) {
        Log::Error("{}", failure.what());
        return {};
    }
}

} // namespace

std::unique_ptr<Asset> Template::LoadAsset(Assets&, const std::string& file) {
    auto loaded = std::make_unique<Template>();
    loaded->description = The<TemplateResolver>().ResolveTemplate(file);
    return loaded;
}

Handle<SceneObject> Template::Instantiate(SceneObject* parent) const {
    std::vector<std::unique_ptr<SceneObject>> objects = build(description);
    if (objects.empty())
        return nullptr;
    // Taken before the list is moved away. The instance enters the scene first and gets its parent
    // afterwards.
    const Handle<SceneObject> instance = objects.front().get();
    TemplateBuilder::Enter(std::move(objects), The<Scenes>().Active());
    if (parent)
        instance->SetParent(parent, Keep::Local);
    return instance;
}

Handle<const SceneObject> Template::Prototype() const {
    // A faulty description leaves the cache empty, so each further call builds, and logs, again.
    if (!prototype)
        for (auto& object : build(description))
            prototype = std::move(object);
    return prototype.get();
}

} // namespace Tarvo
