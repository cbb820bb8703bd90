#pragma once

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "runner/api/RunnerTypes.h"

namespace Tarvo {

/// When the run asks for more road, and how often the view is culled.
class RunGenerationSettings final : public SettingsAsset {
public:
    /// Road length; a request is forced when less than this lies ahead of the main runner.
    float minLengthAheadPlayer = 100;
    /// Seconds between the periodic requests.
    float maxSecondsBeforeCompute = 1.5f;
    /// The road adds an unforced segment only while it holds no more than this.
    int optimalSegmentCount = 1;
    /// Seconds between two frustum checks.
    float cameraFrustumCheckFrequency = 0.2f;
    float cameraFarPlane = 120;

    float MinLengthAheadPlayer() const { return minLengthAheadPlayer; }
    float MaxSecondsBeforeCompute() const { return maxSecondsBeforeCompute; }
    int OptimalSegmentCount() const { return optimalSegmentCount; }
    float CameraFrustumCheckFrequency() const { return cameraFrustumCheckFrequency; }
    float CameraFarPlane() const { return cameraFarPlane; }

    void Describe(Fields& fields) override {
        fields("minLengthAheadPlayer", minLengthAheadPlayer);
        fields("maxSecondsBeforeCompute", maxSecondsBeforeCompute);
        fields("optimalSegmentCount", optimalSegmentCount);
        fields("cameraFrustumCheckFrequency", cameraFrustumCheckFrequency);
        fields("cameraFarPlane", cameraFarPlane);
    }
};

/// One runner type's template.
struct RunnerSettings {
    Tarvo::RunnerType runnerType = Tarvo::RunnerType::NONE;
    std::string templatePath;
    /// The designers' label; the game does not read it.
    std::string templateName;

    Tarvo::RunnerType RunnerType() const { return runnerType; }
    const std::string& TemplatePath() const { return templatePath; }

    void Describe(Fields& fields) {
        fields("runnerType", runnerType);
        fields("templatePath", templatePath);
        fields("templateName", templateName);
    }
};

/// Which runners a run has, and how many of each kind it takes.
class RunnersGlobalSettings final : public SettingsAsset {
public:
    /// Not set by the game.
    bool isInit = false;
    int maxPersistentRunners = 2;
    int maxNonPersistentRunners = 2;
    RunnerType mainRunnerType = RunnerType::NONE;
    /// NONE makes a run with no follower and no chase.
    RunnerType mainFollowerRunnerType = RunnerType::NONE;
    std::vector<RunnerSettings> runners;

    /// Files each entry by its type, in list order, leaving out NONE. Of a type listed twice the first entry counts.
    void Init();
    /// Null for a type without an entry.
    const RunnerSettings* GetRunnerSettings(RunnerType type) const;
    const RunnerSettings* MainRunnerSettings() const { return GetRunnerSettings(mainRunnerType); }
    const RunnerSettings* MainFollowerSettings() const { return GetRunnerSettings(mainFollowerRunnerType); }
    int MaxPersistentRunners() const { return maxPersistentRunners; }
    int MaxNonPersistentRunners() const { return maxNonPersistentRunners; }
    RunnerType MainRunnerType() const { return mainRunnerType; }
    RunnerType MainFollowerRunnerType() const { return mainFollowerRunnerType; }

    void Describe(Fields& fields) override {
        fields("isInit", isInit);
        fields("maxPersistentRunners", maxPersistentRunners);
        fields("maxNonPersistentRunners", maxNonPersistentRunners);
        fields("mainRunnerType", mainRunnerType);
        fields("mainFollowerRunnerType", mainFollowerRunnerType);
        fields("runners", runners);
    }

private:
    std::map<RunnerType, const RunnerSettings*> settingsPerType;
};

inline void RunnersGlobalSettings::Init() {
    settingsPerType.clear();
    for (const RunnerSettings& entry : runners) {
        if (entry.runnerType == RunnerType::NONE)
            continue;
        if (!settingsPerType.try_emplace(entry.runnerType, &entry).second)
            Log::Error("Runner type {} has two entries in the runners' settings; the first one counts",
                       NameOf(entry.runnerType));
    }
}

inline const RunnerSettings* RunnersGlobalSettings::GetRunnerSettings(RunnerType type) const {
    const auto found = settingsPerType.find(type);
    return found == settingsPerType.end() ? nullptr : found->second;
}

} // namespace Tarvo
