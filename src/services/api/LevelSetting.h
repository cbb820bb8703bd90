#pragma once

#include "engine/assets/Fields.h"

namespace Tarvo {

/// A level, and the scene that the world step loads for it.
class LevelSetting : public SettingsAsset {
public:
    bool LoadLevelScene() const { return loadLevelScene; }
    const std::string& LevelSceneId() const { return levelScene; }

    void Describe(Fields& fields) override {
        fields("levelName", levelName);
        fields("loadLevelScene", loadLevelScene);
        fields("levelScene", levelScene);
    }

private:
    std::string levelName; ///< Only a label for the designers.
    bool loadLevelScene = false;
    std::string levelScene;
};

} // namespace Tarvo
