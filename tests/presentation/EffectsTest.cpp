/*
 * Runs the visual effects in a presentation game without drawing, then reads back the numbers they
 * leave behind: global shader values, material shaders, opacities, scales, colours and mesh data.
 * Most tests build one object from JSON, start its effect, run the game for a set time and
 * compare. Times are chosen to land at a telling moment, such as the middle of a fade or just past
 * its end, so a changed duration usually means changing the waits too.
 */
#include "engine/scene/ObjectPool.h"
#include "presentation/PresentationGame.h"
#include "presentation/animation/BaseAnimationComponent.h"
#include "presentation/animation/ColorPingPong.h"
#include "presentation/animation/ScaleBounce.h"
#include "presentation/fading/CoreGameFadeComponent.h"
#include "presentation/fading/Fader.h"
#include "presentation/graphics/SmokeFX.h"
#include "presentation/world/ShaderTable.h"

namespace Tarvo {

namespace {

float global(const char* name) {
    return ShaderGlobals().GetFloat(name);
}

TEST(WorldEffects, FogOscillatesOnceEnabledAndTheHolderFollowsTheBend) {
    PresentationGame test;
    test.config->defaultPropsGraphicsSetting = PresentationGame::MakeSettings<PropsGraphicsSettings>();
    test.config->defaultFogHeightData = PresentationGame::MakeSettings<FogHeightData>();
    test.config->defaultFogHeightData->oscillationHeightTimePeriod = 0;
    GlobalEffectsManager& effects = *test.Boot().GetGameActor<GlobalEffectsManager>();
    EXPECT_EQ(global("_FogStrength"), 0);

    effects.EnableFogUpdate(true);
    effects.UpdateBendParameters();
    const auto far =
        test.Instantiate(R"({"position": [0, 0, 40], "children": [{"components": {"WorldBendPositionHolder": {}}}]})");
    // Runs until the clock reads 9 rather than for nine seconds, so that the phase of the
    // oscillation doesn't depend on how much time has already passed.
    test.RunSeconds(9 - static_cast<float>(Time().now));
    EXPECT_NEAR(global("_FogStrength"), 0.98f, 0.001f);
    EXPECT_NEAR(global("_FadeDist"), 85, 0.1f);
    EXPECT_EQ(global("_FogMinHeight"), -3);
    // The child is given no position of its own, so its distance from (0, 0, 40) is the shift
    // added for the bend: 1.35 along each axis, negative in x.
    EXPECT_THAT(far->Child(0)->Position(), IsNear(Vec3(-1.35f, 1.35f, 41.35f)));
    The<ShaderTable>().Load();
    EXPECT_EQ(GlobalEffectsManager::GetCurrentShader(ShadingMode::TRANSPARENT)->Name(), "UnlitTransparent");
    EXPECT_EQ(GlobalEffectsManager::GetCurrentShader(ShadingMode::ROAD)->Name(), "Road");

    const auto inhibitor = test.Create<GlobalEffectsHardcoreInhibitor>();
    test.RunFrames(2);
    // One sum checks both values, since with neither of them negative it is zero only if both are.
    EXPECT_EQ(global("_FogStrength") + global("_BendAttenuationZ"), 0);
    inhibitor->SetEnabled(false);
    // No frame runs after the inhibitor is disabled, so the bend has to be restored within that
    // call.
    EXPECT_EQ(global("_BendAttenuationZ"), 0.006f);
}

TEST(WorldEffects, ASteadyFogHoldsItsSettingsDistanceAndStrength) {
    PresentationGame test;
    auto settings = PresentationGame::MakeSettings<PropsGraphicsSettings>();
    // With both oscillations off, the values can be compared exactly and at any time, where the
    // oscillating fog needs a tolerance and a fixed moment.
    settings->fog.oscillateStrength = false;
    settings->fog.oscillatefaceOutDistance = false;
    settings->fog.strength = 0.9f;
    settings->fog.defaultFadeOutDistance = 60;
    test.config->defaultPropsGraphicsSetting = settings;
    test.config->defaultFogHeightData = PresentationGame::MakeSettings<FogHeightData>();
    GlobalEffectsManager& effects = *test.Boot().GetGameActor<GlobalEffectsManager>();
    effects.EnableFogUpdate(true);
    test.RunSeconds(4);
    EXPECT_EQ(global("_FogStrength"), 0.9f);
    EXPECT_EQ(global("_FadeDist"), 60);
    EXPECT_EQ(effects.CurrentFogFadeOutDistance(), 60);
}

TEST(WorldEffects, WithoutSettingsFogStaysOff) {
    PresentationGame test;
    GlobalEffectsManager& effects = *test.Boot().GetGameActor<GlobalEffectsManager>();
    // The config holds no fog settings here, so the request is turned down with a warning and the
    // update flag stays false.
    effects.EnableFogUpdate(true);
    effects.UpdateBendParameters();
    test.RunFrames();
    EXPECT_THAT(test.log.TakeWarnings(), testing::Contains("Fog is not enable by default. Could not enable update"));
    EXPECT_FALSE(effects.FogUpdateIsEnabled());
    EXPECT_EQ(global("_FogStrength"), 0);
}

TEST(Fading, AnObjectFadesInOnceAndStaysHiddenAfterAReset) {
    PresentationGame test;
    test.Boot();
    const auto object = test.Instantiate(R"({"components": {"MeshRenderer": {}, "Fader": {}, "CoreGameFadeComponent": {
        "transparentShader": "shaders/Custom/3D/UnlitTransparent", "opaqueShader": "shaders/Custom/3D/Unlit"}}})");
    Fader& fader = *object->Get<Fader>();
    const Material& material = *object->Get<MeshRenderer>()->SharedMaterial();
    fader.Appear(1);
    test.RunSeconds(0.5f);
    // A repeated call must not restart the fade. The first one ends after 1 s, and the opaque
    // shader is expected at 1.1 s; a restart at 0.5 s would still be fading then.
    fader.Appear(1);
    EXPECT_NEAR(fader.Opacity(), 0.5f, 0.06f);
    EXPECT_EQ(material.GetShader()->Name(), "UnlitTransparent");
    test.RunSeconds(0.6f);
    EXPECT_EQ(material.GetShader()->Name(), "Unlit");

    fader.ResetFader();
    // Several frames pass before the check, to show that nothing brings the object back by itself
    // after the reset.
    test.RunFrames(3);
    EXPECT_EQ(fader.Opacity(), 0);
    // A duration of zero applies the opacity in the second argument, 0.5, without a fade.
    fader.Appear(0, 0.5f);
    test.RunFrames(3);
    EXPECT_EQ(fader.Opacity(), 0.5f);
}

TEST(ColorPingPong, HoldsItsSecondColourAndRestoresTheOriginalOnce) {
    PresentationGame test;
    const auto lamp = test.Instantiate(R"({"components": {"Glow": {"color": [0, 1, 0]}, "LightColorPingPong": {}}})");
    Color& color = lamp->Get<Glow>()->color;
    test.RunSeconds(2.5f);
    EXPECT_EQ(color, Colors::BLACK);
    lamp->Get<LightColorPingPong>()->enable = false;
    test.RunFrames();
    // Swaps in a third colour while reading the restored green. If the component wrote the
    // original back on every disabled frame, the next check would find green again.
    EXPECT_EQ(std::exchange(color, Colors::CLEAR), (Color{0, 1, 0}));
    test.RunFrames();
    EXPECT_EQ(color, Colors::CLEAR);
}

TEST(ScaleBounce, DisablingInMidBounceReturnsToRest) {
    PresentationGame test;
    test.Boot();
    const auto object = test.Instantiate(R"({"scale": 2, "components": {"ScaleBounce": {"yFactor": 1, "time": 1}}})");
    // Just past the middle of the one second bounce, where a yFactor of 1 has raised the y scale
    // from 2 to 3 and left x and z alone.
    test.RunSeconds(0.52f);
    EXPECT_THAT(object->LocalScale(), IsNear(Vec3(2, 3, 2)));
    object->Get<ScaleBounce>()->Disable();
    test.RunSeconds(0.2f);
    EXPECT_EQ(object->LocalScale(), Vec3(2));
}

TEST(CarpetCollision, TheWindRisesAndDiesDown) {
    PresentationGame test;
    test.Boot();
    const auto carpet = test.Instantiate(R"({"components": {"MeshRenderer": {},
        "CarpetCollision": {"carpetRenderer": ".", "targetWind": [2, 0, 0], "animationTime": 1}}})");
    carpet->Get<BaseAnimationComponent>()->Play({});
    // The wind peaks halfway through the animation time of 1 s and is gone at its end, so the two
    // waits of 0.51 s land just after each of these points.
    for (const float wind : {2.0f, 0.0f}) {
        test.RunSeconds(0.51f);
        EXPECT_NEAR(carpet->Get<MeshRenderer>()->SharedMaterial()->GetVector("_Wind").x, wind, 0.05f);
    }
}

TEST(SmokeFX, IsDeactivatedOnlyWhenItsFadeOutEnds) {
    PresentationGame test;
    test.Boot();
    const auto smoke = test.Instantiate(R"({"active": false, "components": {"SmokeFX": {}}})")->Get<SmokeFX>();
    smoke->Appear(0);
    smoke->Disappear(0.5f);
    test.RunSeconds(0.3f);
    // Interrupts the fade-out 0.3 s into its 0.5 s. The smoke must still be live a second later,
    // which shows that the abandoned fade-out no longer deactivates it.
    smoke->Appear(0.1f);
    test.RunSeconds(1);
    EXPECT_TRUE(smoke->IsLive());
    smoke->Disappear(0.5f);
    test.RunSeconds(0.6f);
    EXPECT_FALSE(smoke->IsLive());
}

TEST(SmokeFX, AShortenedColumnIsTheWholeOneCutOff) {
    PresentationGame test;
    test.Boot();
    // The length is passed as text because it is spliced straight into the JSON. The gradient is
    // opaque at its middle and clear at both ends, so alpha tells how far up the column a vertex
    // lies.
    const auto build = [&](const char* length) {
        const std::string gradient = R"([[0, "#00000000"], [0.5, "#FFFFFF"], [1, "#00000000"]])";
        return test
            .Instantiate(std::string(R"({"components": {"SmokeFX": {"subdivisions": 20, "length": )") + length +
                         R"(, "smokeColor": )" + gradient + "}}}")
            ->Get<MeshRenderer>()
            ->GetMesh()
            ->GetData();
    };
    const MeshData whole = build("1");
    const MeshData cut = build("0.5");
    ASSERT_EQ(cut.positions.size(), whole.positions.size());
    // The shader sways a point by how far up the whole column it is, and the colours run along the whole column: a
    // shortened one leaves out the top and changes nothing below it.
    for (std::size_t i = 0; i < cut.positions.size(); ++i) {
        EXPECT_NEAR(cut.uvs[i].y, cut.positions[i].y / 10, 1e-5f) << i;
    }
    EXPECT_NEAR(cut.positions.back().y, 5, 1e-5f);
    // The tenth row up of the cut column lies a quarter of the way up, as the whole one's fifth does.
    EXPECT_NEAR(cut.colors[2 * 10].a, whole.colors[2 * 5].a, 1e-5f);
    // The cut column ends at 0.5 of the gradient, where alpha is 1. Colours squeezed into the
    // shorter length would end at 0.
    EXPECT_NEAR(cut.colors.back().a, 1, 1e-5f);
}

TEST(ParticleAutoDespawn, ReturnsAtTheFirstCheckAfterTheParticlesDie) {
    PresentationGame test;
    test.WriteAsset("Puff.json", R"({"components": {"ParticleAutoDespawn": {"poolName": "Effects"},
        "ParticleSystem": {"duration": 0.1, "lifetime": 1.2, "bursts": [{"count": 3}]}}})");
    const auto pool =
        test.Instantiate(R"({"name": "Effects", "components": {"ObjectPool": {"templates": [{"template": "Puff"}]}}})")
            ->Get<ObjectPool>();
    const auto puff = pool->Spawn("Puff");
    // The particles live for 1.2 s, yet the puff is still out at 1.4 s and back by 1.6 s: the
    // component looks at intervals, and one look falls between these two times.
    test.RunSeconds(1.4f);
    EXPECT_TRUE(pool->IsSpawned(puff));
    test.RunSeconds(0.2f);
    EXPECT_FALSE(pool->IsSpawned(puff));
}

} // namespace

} // namespace Tarvo
