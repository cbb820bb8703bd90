/*
 * Turns scene requests into engine loads and unloads and reports the outcome as events. A load
 * routine only waits for the engine and reports failure; success comes back through the engine's
 * loaded signal, where membership in mainScenes decides between making the scene current and
 * announcing an additional one. The three name sets are the shared state: names in flight, names
 * loaded, and names meant to become current.
 */
#include "flow/machine/TarvoSceneManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "flow/api/PreloadEvent.h"
#include "flow/api/SceneEvent.h"

namespace Tarvo {

void TarvoSceneManager::InitGameActor() {
    BasicComponentGameActor::InitGameActor();
    setReadyForGameInit();
}

void TarvoSceneManager::OnGameInit() {
    Scenes& scenes = The<Scenes>();
    // The scene already active at start is entered as a main scene first, because
    // updateCurrentScene ignores a name that is not in the set.
    updateCurrentScene(*mainScenes.emplace(scenes.Active().Name()).first);
    scenes.loaded.Add({this, &TarvoSceneManager::onSceneLoaded});
    scenes.unloaded.Add({this, &TarvoSceneManager::onSceneUnloaded});
}

void TarvoSceneManager::onDisable() {
    The<Scenes>().loaded.Remove({this, &TarvoSceneManager::onSceneLoaded});
    The<Scenes>().unloaded.Remove({this, &TarvoSceneManager::onSceneUnloaded});
}

void TarvoSceneManager::LoadScene(std::string_view id) {
    if (id == currentScene)
        return notify(SceneEvent::EVT_MAIN_SCENE_IS_READY, id);
    // Marked before the load starts, because onSceneLoaded looks here to tell a main scene from an
    // additional one.
    mainScenes.emplace(id);
    StartRoutine(load(std::string(id), LoadMode::Single));
}

void TarvoSceneManager::LoadSceneAdditive(std::string_view id, bool setAsMain) {
    if (setAsMain)
        mainScenes.emplace(id);
    if (!loadedScenes.contains(id))
        StartRoutine(load(std::string(id), LoadMode::Additive));
    else if (setAsMain)
        updateCurrentScene(id);
    else
        notify(SceneEvent::EVT_DID_LOAD_ADDITIONAL_SCENE, id);
}

void TarvoSceneManager::ActivateScene(std::string_view id) {
    if (!loadedScenes.contains(id))
        return;
    mainScenes.emplace(id);
    if (const Handle<Scene> scene = The<Scenes>().Find(id))
        The<Scenes>().SetActive(*scene);
}

void TarvoSceneManager::UnloadScene(std::string_view id) {
    if (loadedScenes.contains(id))
        The<Scenes>().Unload(std::string(id));
    else
        DispatchEvent(SceneEvent::EVT_DID_UNLOAD_SCENE);
}

// The id is taken by value, since the routine runs on over later frames when the caller's view may
// be gone.
Routine TarvoSceneManager::load(std::string id, LoadMode mode) {
    // A second request joins the first, whose notice answers both.
    if (id.empty() || !loadingScenes.insert(id).second)
        co_return;
    const std::shared_ptr<const SceneOperation> operation = The<Scenes>().Load(id, mode);
    while (!operation->isDone) {
        if (id == WORLD_SCENE_NAME && mode == LoadMode::Additive) {
            PreloadEvent event;
            event.Progress = operation->progress;
            DispatchEventToController(PreloadEvent::EVT_CTR_SET_PROGRESS, event);
        }
        co_await NextFrame{};
    }
    // Cleared before the notices below, so a listener that asks for the same scene again on ERROR
    // gets a new load.
    loadingScenes.erase(id);
    if (operation->hasFailed) {
        mainScenes.erase(id);
        notify(BasicEventTypes::ERROR, id);
    }
}

void TarvoSceneManager::updateCurrentScene(std::string_view id) {
    if (id.empty())
        return Log::Error("SceneManager error : trying to load an unknown scene");
    if (!mainScenes.contains(id))
        return;
    currentScene = id;
    // ActivateScene ignores a name that is not in loadedScenes, so it is entered first.
    loadedScenes.emplace(id);
    ActivateScene(id);
    notify(SceneEvent::EVT_MAIN_SCENE_IS_READY, id);
}

void TarvoSceneManager::onSceneLoaded(Scene& scene) {
    if (mainScenes.contains(scene.Name()))
        return updateCurrentScene(scene.Name());
    loadedScenes.insert(scene.Name());
    notify(SceneEvent::EVT_DID_LOAD_ADDITIONAL_SCENE, scene.Name());
}

void TarvoSceneManager::onSceneUnloaded(const std::string& id) {
    loadedScenes.erase(id);
    mainScenes.erase(id);
    notify(SceneEvent::EVT_DID_UNLOAD_SCENE, id);
}

void TarvoSceneManager::notify(std::string_view type, std::string_view id) {
    SceneEvent event;
    event.Id = id;
    DispatchEvent(type, event);
}

} // namespace Tarvo
