#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/SceneObject.h"

#include <deque>

namespace Tarvo {

/// A set of objects that are loaded and unloaded together. It owns those at its top.
class Scene final : public virtual Object {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    std::span<const std::unique_ptr<SceneObject>> Roots() const { return roots; }

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class Scenes;
    friend class TemplateBuilder;

    std::string name;
    std::vector<std::unique_ptr<SceneObject>> roots;
};

enum class LoadMode {
    /// Unloads every other scene first, and becomes the active one.
    Single,
    Additive,
};

/// How a load or an unload is getting on.
struct SceneOperation {
    /// 0 to 1.
    float progress = 0;
    bool isDone = false;
    /// The reason has been logged, and no notice was sent.
    bool hasFailed = false;
};

/// The loaded scenes. Requests are served in order, one at a time, at the start of later frames.
class Scenes {
public:
    Scenes();

    /// Loads "scenes/<name>.json".
    std::shared_ptr<const SceneOperation> Load(std::string name, LoadMode mode);
    std::shared_ptr<const SceneOperation> Unload(std::string name);

    /// After the scene's wakes.
    Signal<Scene&> loaded;
    /// After its destroy hooks, with its name.
    Signal<const std::string&> unloaded;

    Handle<Scene> Find(std::string_view name) const;
    /// Where new objects go.
    Scene& Active() const { return *active; }
    void SetActive(Scene& scene) { active = &scene; }
    /// The first holds what is kept across loads. The second stands in as the active scene when no other does.
    std::span<const std::unique_ptr<Scene>> All() const { return scenes; }

    /// The first active object of that name.
    Handle<SceneObject> FindObject(std::string_view name) const;

    template <class T>
    std::vector<Handle<T>> FindComponents(Search search = Search::Active) const {
        std::vector<Handle<T>> found;
        for (const auto& scene : scenes)
            for (const auto& root : scene->roots)
                if (search == Search::All || root->IsActiveSelf())
                    root->AppendAllInChildren(found, search);
        return found;
    }

    template <class T>
    Handle<T> FindComponent(Search search = Search::Active) const {
        const std::vector<Handle<T>> found = FindComponents<T>(search);
        return found.empty() ? nullptr : found.front();
    }

    int CountObjects() const;

private:
    friend class Engine;
    friend class SceneObject;

    struct Request {
        std::string name;
        /// Nothing for an unload.
        std::optional<LoadMode> mode;
        std::shared_ptr<SceneOperation> operation;
        int framesSpent = 0;
    };

    Scene& kept() const { return *scenes[0]; }
    Scene& fallback() const { return *scenes[1]; }
    void serveRequests();
    bool loadNow(const std::string& name, LoadMode mode);
    void unloadNow(Scene& scene);
    void destroyAll();

    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* active = nullptr;
    std::deque<Request> requests;
};

} // namespace Tarvo
