#pragma once

#include "engine/assets/Fields.h"
#include "services/api/TarvoGameMode.h"

namespace Tarvo {

/// What is kept of one mode's scores. What has an empty tag is not saved.
struct GameModeScoreConfig {
    TarvoGameMode gameMode = TarvoGameMode::NONE;
    int lastScoresSaveAmount = 0;
    std::string highScoreBackupId;
    std::string savedScoresBackupId;

    bool KeepsRecentScores() const { return !savedScoresBackupId.empty() && lastScoresSaveAmount >= 1; }

    void Describe(Fields& fields) {
        fields("gameMode", gameMode);
        fields("lastScoresSaveAmount", lastScoresSaveAmount);
        fields("highScoreBackupId", highScoreBackupId);
        fields("savedScoresBackupId", savedScoresBackupId);
    }
};

class ScoreConfig : public SettingsAsset {
public:
    std::vector<GameModeScoreConfig> scoreConfigsList;

    void Describe(Fields& fields) override { fields("scoreConfigsList", scoreConfigsList); }
};

} // namespace Tarvo
