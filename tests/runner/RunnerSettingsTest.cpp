/*
 * Checks how the game's configuration is read from JSON and which corrections its getters apply to
 * the stored values. The first test loads a whole component, with missing, duplicate and NONE
 * entries, and reads it through the same getters as the game; the second feeds numbers straight to
 * the rules, with no scene.
 */
#include "runner/api/RunnerSettings.h"

#include "core/CoreComponents.h"
#include "core/config/CoreGameConfig.h"
#include "roads/RoadsComponents.h"
#include "roads/api/RoadSettings.h"
#include "runner/RunnerComponents.h"
#include "runner/api/RunEvent.h"
#include "support/TestEngine.h"

namespace Tarvo {

namespace {

using testing::ElementsAre;

TEST(RunnerSettings, TheConfigurationFilesCombinedMeshesByIdAndRunnersByTypeKeepingTheFirst) {
    TestEngine test;
    // The component and settings types must be registered before Instantiate, which looks them up
    // by the names in the JSON.
    RegisterCoreComponents(The<Registry>());
    RegisterRoadsComponents(The<Registry>());
    RegisterRunnerComponents(The<Registry>());
    const Handle<SceneObject> object = test.Instantiate(R"({"components": {"CoreGameConfig": {
        "defaultIndicesCount": 7, "defaultRenderQ": -2000,
        "combinedPropsSettings": [
            {"meshId": "GROUND_0", "renderQ": -1000, "defaultIndicesCount": 5, "shadingMode": "WIND"},
            {"meshId": "NONE", "renderQ": 4}
        ],
        "defaultRoadStructure": {"type": "RoadStructureSettings", "useTiling": false, "roadWidthLarge": 10},
        "runnersGlobalSettings": {"type": "RunnersGlobalSettings", "mainRunnerType": "CHARACTER", "runners": [
            {"runnerType": "CHARACTER", "templatePath": "first"},
            {"runnerType": "NONE", "templatePath": "none"},
            {"runnerType": "CHARACTER", "templatePath": "second"}
        ]}
    }}})");
    const Handle<CoreGameConfig> config = object->Get<CoreGameConfig>();
    ASSERT_TRUE(config);
    EXPECT_THAT(test.log.TakeErrors(),
                ElementsAre("Runner type CHARACTER has two entries in the runners' settings; the first one counts"));

    // The stored -1000 is read without its sign, and 5 indices become 6, two whole triangles.
    EXPECT_EQ(config->GetRenderQ(CombinedMeshId::GROUND_0), 1000);
    EXPECT_EQ(config->GetIndicesCount(CombinedMeshId::GROUND_0), 6);
    EXPECT_EQ(config->GetShadingMode(CombinedMeshId::GROUND_0), ShadingMode::WIND);
    // PROPS_0 has no entry, so it gets the defaults, corrected in the same way: -2000 becomes 2000
    // and 7 becomes 6.
    EXPECT_EQ(config->GetRenderQ(CombinedMeshId::PROPS_0), 2000);
    EXPECT_EQ(config->GetIndicesCount(CombinedMeshId::PROPS_0), 6);
    EXPECT_EQ(config->GetCombinedPropsSettings(CombinedMeshId::NONE), nullptr);

    EXPECT_EQ(config->DefaultRoadStructure()->RoadWidthLarge(), 10);
    EXPECT_EQ(config->DefaultCurveSettings(), nullptr);
    EXPECT_EQ(config->RunnersGlobalSettings()->MainRunnerSettings()->TemplatePath(), "first");
    EXPECT_EQ(config->RunnersGlobalSettings()->GetRunnerSettings(RunnerType::NONE), nullptr);
}

TEST(RunnerSettings, WholeTrianglesAndSquareTilesFollowTheirRules) {
    // Counts go to the nearest multiple of three: 4 down to 3, 5 up to 6. Both negative counts
    // give 3, and 0 stays 0.
    const std::pair<int, int> counts[] = {{4, 3}, {5, 6}, {9, 9}, {-4, 3}, {-5, 3}, {0, 0}};
    for (const auto& [count, whole] : counts)
        EXPECT_EQ(CombinedPropsSettings::WholeTriangles(count), whole) << count;

    RoadStructureSettings road;
    road.roadWidthLarge = 20;
    // With square tiles, which are on by default, the stored 20 is read as 12.
    EXPECT_EQ(road.RoadWidthLarge(), 12);
    road.squareTiles = false;
    EXPECT_EQ(road.RoadWidthLarge(), 20);

    const RunEvent fresh;
    EXPECT_EQ(fresh.RunnerUID, 0);
    EXPECT_EQ(fresh.MainRunnerUID, 0);
}

} // namespace

} // namespace Tarvo
