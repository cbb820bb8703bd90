/*
 * Holds the scenes in one list, with two built-in ones at its front, and changes that list through
 * a queue. Load and Unload merely append a request and hand back its shared SceneOperation.
 * serveRequests spends frames on the front request, then carries it out through loadNow or
 * unloadNow and marks the operation done. Objects are destroyed through Lifecycle before their
 * scene is freed.
 */
#include "engine/scene/Scenes.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/private/Lifecycle.h"
#include "engine/scene/private/TemplateBuilder.h"
#include "engine/scene/private/TemplateResolver.h"

namespace Tarvo {
namespace {

constexpr size_t BUILT_IN_SCENES = 2;

int countObjects(std::span<const std::unique_ptr<SceneObject>> objects) {
    int count = 0;
    for (const auto& object : objects)
        count += 1 + countObjects(object->Children());
    return count;
}

// Searches depth first, so a match comes before its own descendants, and an earlier sibling's
// whole subtree before a later sibling. An inactive object hides everything below it.
Handle<SceneObject> findActive(std::span<const std::unique_ptr<SceneObject>> objects, std::string_view name) {
    for (const auto& object : objects)
        if (object->IsActive())
            if (auto found = object->Name() == name ? Handle(object.get()) : findActive(object->Children(), name))
                return found;
    return nullptr;
}

/// Destroys what the scenes hold, and then whatever the destroy hooks have put there.
void destroyObjectsOf(std::span<const Scene* const> scenes) {
    while (true) {
        // The roots are gathered anew on each pass, and the loop ends when none of the scenes has
        // one left.
        std::vector<SceneObject*> tops;
        for (const Scene* scene : scenes)
            for (const auto& root : scene->Roots())
                tops.push_back(root.get());
        if (tops.empty())
            return;
        The<Lifecycle>().DestroyNow(tops);
    }
}

} // namespace

Scenes::Scenes() {
    scenes.push_back(std::make_unique<Scene>("(kept)"));
    scenes.push_back(std::make_unique<Scene>("(unnamed)"));
    // This must follow both insertions, because fallback() reads index 1. The scenes are held by
    // pointer, so this address survives growth of the list.
    active = &fallback();
}

std::shared_ptr<const SceneOperation> Scenes::Load(std::string name, LoadMode mode) {
    return requests.emplace_back(Request{std::move(name), mode, std::make_shared<SceneOperation>()}).operation;
}

std::shared_ptr<const SceneOperation> Scenes::Unload(std::string name) {
    return requests.emplace_back(Request{std::move(name), std::nullopt, std::make_shared<SceneOperation>()}).operation;
}

Handle<Scene> Scenes::Find(std::string_view name) const {
    // The built-in scenes cannot be found by name, and so cannot be unloaded by request. Of two
    // loaded scenes with the same name, the earlier is found.
    const auto loadedScenes = All().subspan(BUILT_IN_SCENES);
    const auto found = std::ranges::find(loadedScenes, name, &Scene::name);
    return found == loadedScenes.end() ? nullptr : found->get();
}

Handle<SceneObject> Scenes::FindObject(std::string_view name) const {
    for (const auto& scene : scenes)
        if (Handle<SceneObject> found = findActive(scene->roots, name))
            return found;
    return nullptr;
}

int Scenes::CountObjects() const {
    int count = 0;
    for (const auto& scene : scenes)
        count += countObjects(scene->roots);
    return count;
}

void Scenes::serveRequests() {
    if (requests.empty())
        return;
    Request& next = requests.front();
    const int frames = next.mode ? Engine::Current().Options().sceneLoadFrames : 1;
    // With sceneLoadFrames at 4, three calls report 0.25, 0.5 and 0.75, and the fourth does the
    // loading. An unload needs 1 frame, so it goes through on its first call.
    if (++next.framesSpent < frames) {
        next.operation->progress = static_cast<float>(next.framesSpent) / static_cast<float>(frames);
        return;
    }

    // The request leaves the queue before any hook or signal runs, so requests made there simply
    // line up behind those already waiting.
    const Request request = std::move(next);
    requests.pop_front();
    request.operation->progress = 1;
    if (request.mode) {
        request.operation->hasFailed = !loadNow(request.name, *request.mode);
    } else if (const Handle<Scene> scene = Find(request.name)) {
        unloadNow(*scene);
    } else {
        Log::Warning("The scene \"{}\" cannot be unloaded: it is not loaded", request.name);
        request.operation->hasFailed = true;
    }
    request.operation->isDone = true;
}

bool Scenes::loadNow(const std::string& name, LoadMode mode) {
    std::vector<std::unique_ptr<SceneObject>> objects;
    try {
        // Building comes before any unloading, so a faulty file leaves the current scenes as they
        // were.
        objects = TemplateBuilder::Build(The<TemplateResolver>().ResolveScene("scenes/" + name + ".json"));
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return false;
    }

    if (mode == LoadMode::Single) {
        // Each unloadNow removes its scene from the list, so the latest goes first and the size
        // falls to the built-in two.
        while (scenes.size() > BUILT_IN_SCENES)
            unloadNow(*scenes.back());
        destroyObjectsOf(std::array{&fallback()});
    }
    // The scene is listed, and for a single load active, before its objects enter, so that hooks
    // run on entry already find it in place.
    Scene& scene = *scenes.emplace_back(std::make_unique<Scene>(name));
    if (mode == LoadMode::Single)
        active = &scene;
    TemplateBuilder::Enter(std::move(objects), scene);
    loaded.CallGuarded(scene);
    return true;
}

void Scenes::unloadNow(Scene& scene) {
    // A copy, because the scene and its own name are freed before the signal is sent.
    const std::string name = scene.name;
    if (active == &scene)
        active = &fallback();
    destroyObjectsOf(std::array{&scene});
    std::erase_if(scenes, [&](const auto& other) { return other.get() == &scene; });
    unloaded.CallGuarded(name);
}

void Scenes::destroyAll() {
    std::vector<const Scene*> all;
    for (const auto& scene : scenes)
        all.push_back(scene.get());
    // One call for all scenes lets the destroy hooks run in a single order across them. The queue
    // is cleared afterwards, which also drops requests made by those hooks; operations dropped
    // here do not become done.
    destroyObjectsOf(all);
    requests.clear();
    active = &fallback();
    scenes.resize(BUILT_IN_SCENES);
}

} // namespace Tarvo
