#pragma once

#include "core/actors/BasicComponentGameActor.h"
#include "engine/scene/Scenes.h"
#include "flow/api/ITarvoSceneManager.h"

#include <set>

namespace Tarvo {

/// Loads and unloads scenes, and knows which main scene is current. A load that fails ends in BasicEventTypes::ERROR,
/// with a SceneEvent.
class TarvoSceneManager final : public BasicComponentGameActor, public ITarvoSceneManager, public ITarvoSceneProvider {
public:
    /// The one scene that takes long enough to report its progress.
    static constexpr std::string_view WORLD_SCENE_NAME = "world";

    void InitGameActor() override;
    void OnGameInit() override;
    void onDisable() override;

    const std::string& CurrentScene() const override { return currentScene; }
    void LoadScene(std::string_view id) override;
    void LoadSceneAdditive(std::string_view id, bool setAsMain) override;
    void ActivateScene(std::string_view id) override;
    void UnloadScene(std::string_view id) override;

private:
    using Names = std::set<std::string, std::less<>>;

    Routine load(std::string id, LoadMode mode);
    void updateCurrentScene(std::string_view id);
    void onSceneLoaded(Scene& scene);
    void onSceneUnloaded(const std::string& id);
    void notify(std::string_view type, std::string_view id);

    std::string currentScene = "gameinit";
    Names loadingScenes;
    Names loadedScenes;
    Names mainScenes;
};

} // namespace Tarvo
