/*
 * Finds or makes the one configuration object, reads its fields, checks them when it wakes and
 * answers look-ups into its lists. Instance and onWake share the handle in ConfigState, so the
 * first object to be filed there stays and a later one destroys itself. The wake needs the fields
 * that Describe covers to be filled in by then, because it drops duplicate achievements,
 * initialises settings records and rejects double ones. The look-ups are linear searches that give
 * null, or a default value, for what has no record.
 */
#include "core/config/CoreGameConfig.h"

#include "content/api/ProceduralSpeedAndCoinsSettings.h"
#include "content/api/SegmentContentSettings.h"
#include "core/config/ContinueFlowSettings.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "flow/api/SceneFlowSetting.h"
#include "presentation/api/PropsGraphicsSettings.h"
#include "presentation/api/SwipeSettings.h"
#include "roads/api/RoadSettings.h"
#include "runner/api/RunnerSettings.h"
#include "services/api/AchievementData.h"
#include "services/api/CurrencySettings.h"
#include "services/api/DifficultySettings.h"
#include "services/api/LevelSetting.h"
#include "services/api/ScoreConfig.h"

namespace Tarvo {

namespace {

struct ConfigState {
    Handle<CoreGameConfig> instance;
};

// A template that fails to load and one that fails to instantiate end in the same error, as both
// leave the object empty. An object without the component is destroyed again, so a failure leaves
// nothing stray in the scene.
Handle<CoreGameConfig> InstantiateConfig() {
    const Handle<Template> source = The<Assets>().Load<Template>(CoreGameConfig::TEMPLATE_PATH);
    const Handle<SceneObject> object = source ? source->Instantiate() : nullptr;
    if (!object) {
        Log::Error("The configuration template {}.json failed to load", CoreGameConfig::TEMPLATE_PATH);
        return nullptr;
    }
    const Handle<CoreGameConfig> config = object->Get<CoreGameConfig>();
    if (!config) {
        Log::Error("CoreGameConfig::Instance:: CoreGame initialisation error!");
        object->Destroy();
    }
    return config;
}

} // namespace

// Tries the shared handle, then the loaded scenes, then the template. A failure is not remembered:
// the handle stays empty, so the next call goes through the same steps and may log the error
// again.
Handle<CoreGameConfig> CoreGameConfig::Instance() {
    Handle<CoreGameConfig>& instance = The<ConfigState>().instance;
    if (!instance)
        instance = The<Scenes>().FindComponent<CoreGameConfig>();
    // Nothing new is made while the engine is quitting, so code that runs during shutdown has to
    // expect an empty handle, and gets no error line for it.
    if (!instance && !Engine::Current().IsQuitting())
        instance = InstantiateConfig();
    return instance;
}

// The keys equal the member names, odd spellings such as roadtextureSettings included. Renaming a
// key cuts the field off from configurations already stored under the old one.
void CoreGameConfig::Describe(Fields& fields) {
    // Quality
    fields("currentBundleQuality", currentBundleQuality);
    fields("vSyncCount", vSyncCount);
    fields("targetFrameRate", targetFrameRate);

    // Asset paths
    fields("uiTemplatesRootPath", uiTemplatesRootPath);
    fields("uiFullScreenLoaderPath", uiFullScreenLoaderPath);
    fields("uiLoadingScreenPath", uiLoadingScreenPath);
    fields("materialsRootPath", materialsRootPath);
    fields("uiToastErrorPoolPath", uiToastErrorPoolPath);
    fields("flagsResourcesPath", flagsResourcesPath);
    fields("geolocationUrl", geolocationUrl);

    // Asset commands
    fields("gameCommands", gameCommands);

    // Backend and login
    fields("backendEnvironment", backendEnvironment);
    fields("authenticationMode", authenticationMode);
    fields("preAuthenticateDevice", preAuthenticateDevice);
    fields("backendSettings", backendSettings);

    // Saves
    fields("localSaveCheckDelay", localSaveCheckDelay);
    fields("saveQueueMaxSize", saveQueueMaxSize);

    // Currencies
    fields("currencySettings", currencySettings);

    // Continues
    fields("continueSettings", continueSettings);

    // Ads and attribution
    fields("androidAdsGameId", androidAdsGameId);
    fields("iosAdsGameId", iosAdsGameId);
    fields("attributionDeveloperKey", attributionDeveloperKey);

    // Leaderboards
    fields("leaderboardConfigList", leaderboardConfigList);

    // Achievements
    fields("achievements", achievements);

    // Input
    fields("isSwipeActive", isSwipeActive);
    fields("swipeSettings", swipeSettings);
    fields("isTapActive", isTapActive);
    fields("isDragActive", isDragActive);

    // Scores
    fields("scoreConfig", scoreConfig);

    // Steps
    fields("sceneFlowSettings", sceneFlowSettings);

    // Levels
    fields("levels", levels);

    // Difficulty
    fields("defaultDifficultySettings", defaultDifficultySettings);

    // Props graphics and fog
    fields("defaultPropsGraphicsSetting", defaultPropsGraphicsSetting);
    fields("defaultFogHeightData", defaultFogHeightData);

    // Combined meshes
    fields("combinedPropsSettings", combinedPropsSettings);
    fields("defaultIndicesCount", defaultIndicesCount);
    fields("defaultRenderQ", defaultRenderQ);
    fields("defaultShadingMode", defaultShadingMode);

    // Roads and runners
    fields("isKeshRunnerEnabled", isKeshRunnerEnabled);
    fields("isNaturalRoadsEnabled", isNaturalRoadsEnabled);
    fields("roadStructure", roadStructure);
    fields("defaultRoadStructure", defaultRoadStructure);
    fields("curveSettings", curveSettings);
    fields("defaultCurveSettings", defaultCurveSettings);
    fields("roadtextureSettings", roadtextureSettings);
    fields("defaultTextureSettings", defaultTextureSettings);
    fields("roadMeshSettings", roadMeshSettings);
    fields("defaultRoadMeshSettings", defaultRoadMeshSettings);
    fields("isKeshRunnerProcedural", isKeshRunnerProcedural);
    fields("defaultProceduralRoadSettings", defaultProceduralRoadSettings);
    fields("defaultProceduralGameplayAlgo", defaultProceduralGameplayAlgo);
    fields("defaultProceduralSpeedAndCoins", defaultProceduralSpeedAndCoins);
    fields("defaultSegmentContentSettings", defaultSegmentContentSettings);
    fields("defaultRunGenerationSettings", defaultRunGenerationSettings);
    fields("runnersGlobalSettings", runnersGlobalSettings);
    fields("cipherSettings", cipherSettings);
}

void CoreGameConfig::onWake() {
    Handle<CoreGameConfig>& instance = The<ConfigState>().instance;
    // A second configuration, for example one in a scene loaded later, takes its whole object with
    // it and skips every step below, so it neither replaces the first nor initialises anything.
    if (instance && instance != this) {
        Owner().Destroy();
        return;
    }
    instance = this;
    Owner().KeepAcrossLoads();

    // The exchange empties the member and the loop refills it, so the look-up sees only the
    // records accepted so far. With the ids a, b, a the third record finds the first one and is
    // dropped, which leaves a, b in their old order.
    for (const Handle<AchievementData>& record : std::exchange(achievements, {}))
        if (record && !record->AchievementId().empty() && !GetAchievementDataMutable(record->AchievementId()))
            achievements.push_back(record);

    for (const SceneFlowSetting* setting : sceneFlowSettings) {
        // Records for NONE have to be passed over here: the look-up gives null for that step, so
        // the comparison below would take each of them for a duplicate.
        if (!setting || setting->sceneFlowStep == SceneFlowStep::NONE)
            continue;
        setting->Init();
        // The look-up returns the first record of a step, so a record that it does not return is a
        // second one. The exception leaves the rest of the wake undone, though the shared handle
        // is already set.
        if (setting != GetStepLoadingSettings(setting->sceneFlowStep))
            throw ContentError(
                fmt::format("Step {} has two records in sceneFlowSettings", NameOf(setting->sceneFlowStep)));
    }

    if (isKeshRunnerEnabled && defaultProceduralSpeedAndCoins)
        defaultProceduralSpeedAndCoins->Init();
    // Unlike the record above, this one is initialised even when the runner is switched off.
    if (runnersGlobalSettings)
        runnersGlobalSettings->Init();

    // The check compares addresses, so the loop must go by reference: a copy would never be the
    // record that the look-up finds in the list. Of two records for one mesh, the second throws.
    for (const CombinedPropsSettings& record : combinedPropsSettings)
        if (record.meshId != CombinedMeshId::NONE && &record != GetCombinedPropsSettings(record.meshId))
            throw ContentError(
                fmt::format("Combined mesh {} has two records in combinedPropsSettings", NameOf(record.meshId)));
}

// Returns the first match in list order and skips empty entries. The duplicate check in onWake
// depends on that order.
const SceneFlowSetting* CoreGameConfig::GetStepLoadingSettings(SceneFlowStep step) const {
    for (const SceneFlowSetting* setting : sceneFlowSettings)
        if (setting && setting->sceneFlowStep == step && step != SceneFlowStep::NONE)
            return setting;
    return nullptr;
}

// The first record of the environment counts. The pointer leads into the backendSettings vector,
// so it must not be kept across a change to that list.
const BackendSettings* CoreGameConfig::GetBackendSettings() const {
    const auto found = std::ranges::find(backendSettings, backendEnvironment, &BackendSettings::Env);
    return backendEnvironment == BackendEnvironment::NONE || found == backendSettings.end() ? nullptr : &*found;
}

// Uses each record without a null check, which holds only once onWake has started to rebuild the
// list; before that, empty entries may still be in it.
Handle<AchievementData> CoreGameConfig::GetAchievementDataMutable(std::string_view id) const {
    for (const Handle<AchievementData>& record : achievements)
        if (record->AchievementId() == id)
            return record;
    return nullptr;
}

// The two null results differ: a configuration without any scoreConfig is passed over silently,
// while a mode missing from an existing one is logged.
const GameModeScoreConfig* CoreGameConfig::GetGameModeScoreConfig(TarvoGameMode mode) const {
    if (!scoreConfig)
        return nullptr;
    for (const GameModeScoreConfig& record : scoreConfig->scoreConfigsList)
        if (record.gameMode == mode)
            return &record;
    Log::Error("Trying to get missing score configuration for game mode {}. Returning null", NameOf(mode));
    return nullptr;
}

// The field keeps the number as it was loaded, so code that needs whole triangles has to go
// through this getter.
int CoreGameConfig::DefaultIndicesCount() const {
    return CombinedPropsSettings::WholeTriangles(defaultIndicesCount);
}

const CombinedPropsSettings* CoreGameConfig::GetCombinedPropsSettings(CombinedMeshId meshId) const {
    // The early return matters because the list may hold records for NONE, even several: the
    // wake's duplicate check lets them through.
    if (meshId == CombinedMeshId::NONE)
        return nullptr;
    const auto found = std::ranges::find(combinedPropsSettings, meshId, &CombinedPropsSettings::meshId);
    return found == combinedPropsSettings.end() ? nullptr : &*found;
}

// A record replaces the default outright, even if its own count is zero; the two are never mixed.
int CoreGameConfig::GetIndicesCount(CombinedMeshId meshId) const {
    const CombinedPropsSettings* record = GetCombinedPropsSettings(meshId);
    return record ? record->DefaultIndicesCount() : DefaultIndicesCount();
}

// Without a record the default comes back as an absolute value: a defaultRenderQ of -5 gives 5.
int CoreGameConfig::GetRenderQ(CombinedMeshId meshId) const {
    const CombinedPropsSettings* record = GetCombinedPropsSettings(meshId);
    return record ? record->RenderQ() : DefaultRenderQ();
}

// Searches the list anew, as the two getters above do. Code that wants several values of one mesh
// can fetch the record once, but must then handle the missing record itself.
ShadingMode CoreGameConfig::GetShadingMode(CombinedMeshId meshId) const {
    const CombinedPropsSettings* record = GetCombinedPropsSettings(meshId);
    return record ? record->ShadingMode() : DefaultShadingMode();
}

} // namespace Tarvo
