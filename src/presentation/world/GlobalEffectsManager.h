#pragma once

#include "core/actors/BasicComponentGameActor.h"
#include "core/helpers/TarvoTransform.h"
#include "engine/render/Shader.h"
#include "presentation/api/IFogManager.h"
#include "presentation/api/IWorldBendManager.h"
#include "presentation/api/PropsGraphicsSettings.h"
#include "presentation/api/ShadingMode.h"

namespace Tarvo {

/// What the world effects service shares with whatever is drawn in the world: `The<WorldEffects>()`.
struct WorldEffects {
    Color staticFogColor = Colors::WHITE;
    /// The rest is absent until the service initialises.
    std::shared_ptr<const TarvoTransform> reference;
    std::optional<FogSettings> fog;
    std::optional<WorldBendSettings> bend;
    float bendCurving = 0;

    bool IsFogEnabled() const { return fog && fog->isEnabled; }
    bool IsBendEnabled() const { return bend && bend->isEnabled; }
};

/// Feeds the fog and the world bend to the shaders, and lets them oscillate on scaled time.
class GlobalEffectsManager final : public BasicComponentGameActor,
                                   public IFogManager,
                                   public IFogProvider,
                                   public IWorldBendManager,
                                   public IWorldBendProvider {
public:
    /// The unlit shader that applies the effects which are enabled.
    static Handle<Shader> GetCurrentShader(ShadingMode shadingMode);
    static Color StaticFogColor();
    static float CurrentBendCurving();
    /// Where the 3D shaders draw a point of the world, and how far it has sunk into their fog (0 clear, 1 all fog),
    /// from the values the shaders were last given (shaders/world_effects.inc).
    static Vec3 DrawnPosition(const Vec3& world);
    static float FogAt(const Vec3& world);

    void InitGameActor() override;
    int OnGameInitHandlingRank() const override { return 900; }
    void Reset() override;

    void SetFogReference(std::shared_ptr<const TarvoTransform> reference) override;
    void ForceRefreshFog() override;
    void EnableFogUpdate(bool enable) override;

    bool IsFogEnabled() const override;
    bool FogUpdateIsEnabled() const override { return fogUpdateEnabled; }
    Color FogColor() const override;

    bool IsOscillatingFogHeight() const override { return fogHeightData && fogHeightData->isOscillatingFogHeight; }
    float CurrentFogMinHeight() const override { return currentFogMinHeight; }
    float CurrentFogMaxHeight() const override { return currentFogMaxHeight; }
    float LastSetFogMinHeight() const override;
    float LastSetFogMaxHeight() const override;
    float OscillationHeightTimePeriod() const override;
    float OscillationHeightOffset() const override;

    bool IsOscillatingFogStrength() const override { return fog(&FogSettings::oscillateStrength); }
    float StrengthOscillateTimePeriod() const override { return fog(&FogSettings::oscillateTimePeriod); }
    float DefaultStrength() const override { return fog(&FogSettings::strength); }
    float CurrentFogStrength() const override { return currentFogStrength; }
    float StrengthOscillateMin() const override { return fog(&FogSettings::oscillateMinStrength); }
    float StrengthOscillateMax() const override { return fog(&FogSettings::oscillateMaxStrength); }

    bool IsOscillatingFogFadeDistance() const override { return fog(&FogSettings::oscillatefaceOutDistance); }
    float CurrentFogFadeOutDistance() const override { return currentFogFadeOutDistance; }
    float DefaultFadeOutDistance() const override { return fog(&FogSettings::defaultFadeOutDistance); }
    float DistOscillationMinValue() const override { return fog(&FogSettings::distOscillationMinValue); }
    float DistOscillationMaxValue() const override { return fog(&FogSettings::distOscillationMaxValue); }
    float OscillationDistTimePeriod() const override { return fog(&FogSettings::oscillationDistTimePeriod); }

    void UpdateBendParameters() override;

    float OscillateCurvingTimePeriod() const override { return bend(&WorldBendSettings::oscilCurvingTimePeriod); }
    bool IsOscillatingBendCurving() const override { return bend(&WorldBendSettings::oscillateCurving); }
    float MinOscilCurving() const override { return bend(&WorldBendSettings::minOscilCurving); }
    float MaxOscilCurving() const override { return bend(&WorldBendSettings::maxOscilCurving); }
    bool IsBendEnabled() const override;

private:
    static WorldEffects& shared();

    template <class T>
    T fog(T FogSettings::* setting) const {
        return IsFogEnabled() ? (*shared().fog).*setting : T{};
    }

    template <class T>
    T bend(T WorldBendSettings::* setting) const {
        return IsBendEnabled() ? (*shared().bend).*setting : T{};
    }

    void onFrame() override;
    void oscillateFog();
    void pushFogHeights() const;

    Handle<FogHeightData> fogHeightData;
    bool fogUpdateEnabled = false;
    bool wasOscillationFogHeight = false;
    float currentFogStrength = 1;
    float currentFogFadeOutDistance = 100;
    float currentFogMinHeight = -3;
    float currentFogMaxHeight = 0;
};

/// Holds the shaders at no fog or no bend for as long as it is enabled, whatever the service hands them.
class GlobalEffectsHardcoreInhibitor final : public ComponentBase {
public:
    void Describe(Fields& fields) override;

private:
    void onLateFrame() override;
    void onDisable() override;

    bool disableFog = true;
    bool disableBend = true;
    /// What the shaders get back when this is disabled.
    ShaderProperties withheld;
};

} // namespace Tarvo
