#pragma once

#include "flow/api/TransitionSetting.h"
#include "presentation/api/GameCameraType.h"

namespace Tarvo {

/// One scene of a step.
struct SceneFlowScene {
    std::string sceneId;
    bool loadAdditive = true;
    /// A main scene becomes the active one, and is announced as the main scene being ready.
    bool setAsMain = true;

    void SetLevelScene(std::string id) { *this = {.sceneId = std::move(id), .loadAdditive = true, .setAsMain = false}; }

    void Describe(Fields& fields) {
        fields("sceneId", sceneId);
        fields("loadAdditive", loadAdditive);
        fields("setAsMain", setAsMain);
    }
};

/// What a step loads, which camera shows it, and how it is entered and left.
struct SceneFlowSetting final : SettingsAsset {
    GameCameraType cameraType = GameCameraType::NONE;
    SceneFlowStep sceneFlowStep = SceneFlowStep::NONE;
    /// The request that cleans up when this step is left; empty for none.
    std::string onExitCleanupCommand;
    /// In load order.
    std::vector<SceneFlowScene> scenes;
    std::vector<TransitionSetting> transitions;
    /// Going to this step unloads the current level's scene.
    bool unloadLevelScenes = false;

    /// Throws a ContentError when two transitions come from the same step.
    void Init() const {
        for (auto entry = transitions.begin(); entry != transitions.end(); ++entry)
            if (entry != findTransition(entry->previousSceneFlowStep))
                throw ContentError("Step " + std::string(NameOf(sceneFlowStep)) + " has two transitions from " +
                                   std::string(NameOf(entry->previousSceneFlowStep)));
    }

    std::optional<TransitionSetting> GetTransitionSetting(SceneFlowStep previousStep) const {
        const auto entry = findTransition(previousStep);
        return entry == transitions.end() ? std::nullopt : std::optional(*entry);
    }

    void Describe(Fields& fields) override {
        fields("cameraType", cameraType);
        fields("sceneFlowStep", sceneFlowStep);
        fields("onExitCleanupCommand", onExitCleanupCommand);
        fields("scenes", scenes);
        fields("transitions", transitions);
        fields("unloadLevelScenes", unloadLevelScenes);
    }

private:
    std::vector<TransitionSetting>::const_iterator findTransition(SceneFlowStep previousStep) const {
        return std::ranges::find(transitions, previousStep, &TransitionSetting::previousSceneFlowStep);
    }
};

} // namespace Tarvo
