#pragma once

#include "content/api/TrapTypes.h"
#include "core/ComponentBase.h"
#include "core/commands/GameCommand.h"
#include "core/text/Encrypter.h"
#include "flow/api/QualityBundleType.h"
#include "flow/api/SceneFlowStep.h"
#include "presentation/api/ShadingMode.h"
#include "roads/api/CombinedPropsSettings.h"
#include "services/api/BackendSettings.h"
#include "services/api/LeaderboardConfig.h"

namespace Tarvo {

// Settings records are only declared here, so that a change to one does not rebuild the whole game.
class AchievementData;
class ContinueFlowSettings;
struct FogHeightData;
struct PropsGraphicsSettings;
struct SceneFlowSetting;
struct SwipeSettings;
class CurrencySettings;
class DifficultySettings;
class LevelSetting;
class ScoreConfig;
struct GameModeScoreConfig;
class BSplineCurveSettings;
class ProceduralRoadSettings;
class RoadMeshSettings;
class RoadStructureSettings;
class RoadTexturingSettings;
class ProceduralSpeedAndCoinsSettings;
class SegmentContentSettings;
class RunGenerationSettings;
class RunnersGlobalSettings;

/// The designers' settings for the whole game, from the "CoreGameConfig" template. Each settings record is an asset in
/// a file of its own, and may be absent.
class CoreGameConfig final : public ComponentBase {
public:
    static constexpr std::string_view TEMPLATE_PATH = "templates/CoreGameConfig";

    /// Found in the loaded scenes or else made from the template. Empty, with an error logged, when that fails.
    static Handle<CoreGameConfig> Instance();

    void Describe(Fields& fields) override;
    void onWake() override;

    // Quality
    QualityBundleType currentBundleQuality = QualityBundleType::HD;
    int vSyncCount = 0;
    int targetFrameRate = 60;

    // Asset paths. A folder ends in '/'.
    std::string uiTemplatesRootPath;
    std::string uiFullScreenLoaderPath;
    std::string uiLoadingScreenPath;
    std::string materialsRootPath;
    std::string uiToastErrorPoolPath;
    std::string flagsResourcesPath;
    /// Answers a GET with the caller's location, as JSON. Without one every look-up fails.
    std::string geolocationUrl;
    const std::string& UITemplatesRootPath() const { return uiTemplatesRootPath; }
    const std::string& UIFullScreenLoaderPath() const { return uiFullScreenLoaderPath; }
    const std::string& UILoadingScreenPath() const { return uiLoadingScreenPath; }
    const std::string& MaterialsRootPath() const { return materialsRootPath; }
    const std::string& UIToastErrorPoolPath() const { return uiToastErrorPoolPath; }
    const std::string& FlagsResourcesPath() const { return flagsResourcesPath; }

    // Asset commands
    std::vector<GameCommandBinding> gameCommands;
    std::span<const GameCommandBinding> GameCommandBindings() const { return gameCommands; }

    // Backend and login
    BackendEnvironment backendEnvironment = BackendEnvironment::PROD;
    BackendAuthenticationMode authenticationMode = BackendAuthenticationMode::NONE;
    bool preAuthenticateDevice = true;
    std::vector<BackendSettings> backendSettings{{BackendEnvironment::PREPROD}, {BackendEnvironment::PROD}};
    BackendAuthenticationMode AuthenticationMode() const { return authenticationMode; }
    bool PreAuthenticateDevice() const { return preAuthenticateDevice; }
    /// The current environment's; null when that is NONE or has no record.
    const BackendSettings* GetBackendSettings() const;

    // Saves
    float localSaveCheckDelay = 60; ///< Seconds.
    int saveQueueMaxSize = 10;
    float LocalSaveCheckDelay() const { return localSaveCheckDelay; }
    int SaveQueueMaxSize() const { return saveQueueMaxSize; }

    // Currencies
    Handle<Tarvo::CurrencySettings> currencySettings;
    Handle<Tarvo::CurrencySettings> CurrencySettings() const { return currencySettings; }

    // Continues
    Handle<Tarvo::ContinueFlowSettings> continueSettings;
    Handle<Tarvo::ContinueFlowSettings> ContinueFlowSettings() const { return continueSettings; }

    // Ads and attribution
    std::string androidAdsGameId;
    std::string iosAdsGameId;
    std::string attributionDeveloperKey;

    // Leaderboards
    std::vector<LeaderboardConfig> leaderboardConfigList;
    std::span<const LeaderboardConfig> LeaderboardConfigList() const { return leaderboardConfigList; }

    // Achievements
    /// From the wake on, only the first record of each id, and none without one.
    std::vector<Handle<AchievementData>> achievements;
    std::span<const Handle<AchievementData>> AchievementsMutable() const { return achievements; }
    Handle<AchievementData> GetAchievementDataMutable(std::string_view id) const;

    // Input
    bool isSwipeActive = true;
    Handle<SwipeSettings> swipeSettings;
    bool isTapActive = false;
    bool isDragActive = false;

    // Scores
    Handle<ScoreConfig> scoreConfig;
    /// Null, with an error logged, for a mode that has no record.
    const GameModeScoreConfig* GetGameModeScoreConfig(TarvoGameMode mode) const;

    // Steps
    std::vector<Handle<SceneFlowSetting>> sceneFlowSettings;

    /// Null for a step that has no record, and for NONE.
    const SceneFlowSetting* GetStepLoadingSettings(SceneFlowStep step) const;

    // Levels
    std::vector<Handle<LevelSetting>> levels;
    int LevelsCount() const { return static_cast<int>(levels.size()); }
    Handle<LevelSetting> GetLevelSetting(int index) const {
        return index >= 0 && index < LevelsCount() ? levels[index] : Handle<LevelSetting>();
    }

    // Difficulty
    Handle<DifficultySettings> defaultDifficultySettings;
    Handle<DifficultySettings> DefaultDifficultySettings() const { return defaultDifficultySettings; }

    // Props graphics and fog
    Handle<PropsGraphicsSettings> defaultPropsGraphicsSetting;
    Handle<FogHeightData> defaultFogHeightData;

    Handle<PropsGraphicsSettings> DefaultPropsGraphicsSetting() const { return defaultPropsGraphicsSetting; }
    Handle<FogHeightData> DefaultFogHeightData() const { return defaultFogHeightData; }

    // Combined meshes
    /// At most one record per mesh id; records for NONE are not filed.
    std::vector<CombinedPropsSettings> combinedPropsSettings;
    int defaultIndicesCount = 0;
    int defaultRenderQ = 0;
    ShadingMode defaultShadingMode = ShadingMode::OPAQUE;
    /// A whole number of triangles, and never negative.
    int DefaultIndicesCount() const;
    int DefaultRenderQ() const { return std::abs(defaultRenderQ); }
    ShadingMode DefaultShadingMode() const { return defaultShadingMode; }
    /// Null for an id without a record, and for NONE.
    const CombinedPropsSettings* GetCombinedPropsSettings(CombinedMeshId meshId) const;
    /// The id's own values, or the defaults above when it has no record.
    int GetIndicesCount(CombinedMeshId meshId) const;
    int GetRenderQ(CombinedMeshId meshId) const;
    ShadingMode GetShadingMode(CombinedMeshId meshId) const;

    // Roads and runners
    bool isKeshRunnerEnabled = false;
    bool isNaturalRoadsEnabled = true;
    /// The four lists are the designers' alternatives; the game reads only the defaults beside them.
    std::vector<Handle<RoadStructureSettings>> roadStructure;
    Handle<RoadStructureSettings> defaultRoadStructure;
    std::vector<Handle<BSplineCurveSettings>> curveSettings;
    Handle<BSplineCurveSettings> defaultCurveSettings;
    std::vector<Handle<RoadTexturingSettings>> roadtextureSettings;
    Handle<RoadTexturingSettings> defaultTextureSettings;
    std::vector<Handle<RoadMeshSettings>> roadMeshSettings;
    Handle<RoadMeshSettings> defaultRoadMeshSettings;
    bool isKeshRunnerProcedural = false;
    Handle<ProceduralRoadSettings> defaultProceduralRoadSettings;
    /// SPEED_AND_COINS, its only value.
    ProceduralGameplayAlgorithm defaultProceduralGameplayAlgo = ProceduralGameplayAlgorithm::SPEED_AND_COINS;
    /// Initialised when the configuration wakes with the runner on.
    Handle<ProceduralSpeedAndCoinsSettings> defaultProceduralSpeedAndCoins;
    Handle<Tarvo::RunGenerationSettings> defaultRunGenerationSettings;
    /// The road objects' four families.
    Handle<SegmentContentSettings> defaultSegmentContentSettings;
    Handle<Tarvo::RunnersGlobalSettings> runnersGlobalSettings;
    CipherSettings cipherSettings;
    bool IsKeshRunnerEnabled() const { return isKeshRunnerEnabled; }
    bool IsNaturalRoadsEnabled() const { return isKeshRunnerEnabled || isNaturalRoadsEnabled; }
    bool IsKeshRunnerProcedural() const { return isKeshRunnerProcedural; }
    // Each may be empty: the road then has none, as the designers left it.
    Handle<RoadStructureSettings> DefaultRoadStructure() const { return defaultRoadStructure; }
    Handle<BSplineCurveSettings> DefaultCurveSettings() const { return defaultCurveSettings; }
    Handle<RoadTexturingSettings> DefaultTextureSettings() const { return defaultTextureSettings; }
    /// Misspelt as the designers' tools know it.
    Handle<RoadMeshSettings> DefaultRoadMesgSettings() const { return defaultRoadMeshSettings; }
    Handle<ProceduralRoadSettings> DefaultProceduralRoadSettings() const { return defaultProceduralRoadSettings; }
    ProceduralGameplayAlgorithm DefaultProceduralGameplayAlgo() const { return defaultProceduralGameplayAlgo; }
    Handle<ProceduralSpeedAndCoinsSettings> DefaultProceduralSpeedAndCoins() const {
        return defaultProceduralSpeedAndCoins;
    }
    Handle<Tarvo::RunGenerationSettings> DefaultRunGenerationSettings() const { return defaultRunGenerationSettings; }
    Handle<SegmentContentSettings> DefaultSegmentContentSettings() const { return defaultSegmentContentSettings; }
    /// Filed by runner type when the configuration wakes.
    Handle<Tarvo::RunnersGlobalSettings> RunnersGlobalSettings() const { return runnersGlobalSettings; }
};

} // namespace Tarvo
