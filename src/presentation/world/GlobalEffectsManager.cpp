/*
 * Drives fog and world bend through global shader properties and picks the shader variant that
 * matches. The settings, the reference transform and the bend's curving are shared, while the
 * current fog values belong to each manager. Initialising loads the settings, ForceRefreshFog()
 * and UpdateBendParameters() push the steady values, and each frame pushes the reference and
 * whatever oscillates. DrawnPosition() and FogAt() compute from those same globals, so they follow
 * what was last pushed. The inhibitor zeroes some of them late in the frame and gives them back
 * when it is disabled.
 */
#include "presentation/world/GlobalEffectsManager.h"

#include "core/config/CoreGameConfig.h"
#include "engine/base/Log.h"
#include "presentation/world/ShaderTable.h"

namespace Tarvo {

namespace {

constexpr PropertyId REF_POS = "_RefPos";
constexpr PropertyId REF_FORWARD = "_RefForward";
constexpr PropertyId REF_VEC_LEFT = "_RefVecLeft";
constexpr PropertyId FOG_STRENGTH = "_FogStrength";
constexpr PropertyId FOG_COLOR = "_FogColor";
constexpr PropertyId FADE_DIST = "_FadeDist";
constexpr PropertyId FOG_MIN_HEIGHT = "_FogMinHeight";
constexpr PropertyId FOG_MAX_HEIGHT = "_FogMaxHeight";
constexpr PropertyId FAR_PLANE_COLOR = "_FPMainColor";
constexpr PropertyId BEND_SPREAD_Z = "_BendSpreadZ";
constexpr PropertyId BEND_ATTENUATION_Z = "_BendAttenuationZ";
constexpr PropertyId BEND_SPREAD_X = "_BendSpreadX";
constexpr PropertyId BEND_ATTENUATION_X = "_BendAttenuationX";
constexpr PropertyId BEND_DIRECTION_X = "_BendDirectionX";
constexpr PropertyId BEND_DIRECTION_Z = "_BendDirectionZ";
constexpr PropertyId BEND_CURVING = "_BendCurving";

/// Rises over one period and falls over the next. Without a period it stays low.
float oscillate(float low, float high, float period) {
    // With low 2, high 6 and period 4 it gives 2 at 0 s, 4 at 2 s, 6 at 4 s and 2 again at 8 s.
    // The phase comes from the game time, so oscillations with equal periods stay in step.
    return period > 0 ? Lerp(low, high, PingPong(static_cast<float>(Time().now / period), 1)) : low;
}

} // namespace

WorldEffects& GlobalEffectsManager::shared() {
    return The<WorldEffects>();
}

Handle<Shader> GlobalEffectsManager::GetCurrentShader(ShadingMode shadingMode) {
    const bool hasFog = shared().IsFogEnabled();
    const ShaderId bent = hasFog ? ShaderId::UNLIT_OPAQUE_ALL : ShaderId::UNLIT_OPAQUE_BEND;
    const ShaderId straight = hasFog ? ShaderId::UNLIT_OPAQUE_FOG : ShaderId::UNLIT_OPAQUE_NONE;
    // Both effects give ALL, one alone gives BEND or FOG, and neither gives NONE.
    return The<ShaderTable>().GetShader(shadingMode, shared().IsBendEnabled() ? bent : straight);
}

Color GlobalEffectsManager::StaticFogColor() {
    return shared().staticFogColor;
}

float GlobalEffectsManager::CurrentBendCurving() {
    return shared().bendCurving;
}

Vec3 GlobalEffectsManager::DrawnPosition(const Vec3& world) {
    const ShaderProperties& globals = ShaderGlobals();
    const Vec3 offset = world - Vec3(globals.GetVector(REF_POS));
    const auto bendAlong = [&](PropertyId axis, PropertyId spread, PropertyId attenuation) {
        // The world stays flat within the spread on both sides of the reference and bends with the
        // square of the distance beyond it. With spread 10 and attenuation 0.01, a point 30 along
        // the axis is 20 over, which gives 400 * 0.01 = 4.
        const float over =
            std::max(0.0f, std::abs(Dot(offset, Vec3(globals.GetVector(axis)))) - globals.GetFloat(spread));
        return over * over * globals.GetFloat(attenuation);
    };
    const float bendZ = bendAlong(REF_FORWARD, BEND_SPREAD_Z, BEND_ATTENUATION_Z);
    const float bendX = bendAlong(REF_VEC_LEFT, BEND_SPREAD_X, BEND_ATTENUATION_X);
    const float directionZ = globals.GetFloat(BEND_DIRECTION_Z);
    // The bend along the forward axis acts on all three coordinates, the sideways one on the
    // height alone. With bendZ 4, bendX 0, curving 0.5 and directionZ -1, the point moves by (2,
    // -4, -4).
    return world + Vec3(bendZ * globals.GetFloat(BEND_CURVING),
                        bendX * globals.GetFloat(BEND_DIRECTION_X) + bendZ * directionZ, bendZ * directionZ);
}

float GlobalEffectsManager::FogAt(const Vec3& world) {
    const ShaderProperties& globals = ShaderGlobals();
    const float fadeDistance = globals.GetFloat(FADE_DIST);
    // Without a fade distance, or without a height band below, that term is 0 instead of a
    // division by zero.
    const float far = fadeDistance > 0 ? Distance(world, Vec3(globals.GetVector(REF_POS))) / fadeDistance : 0;
    const float band = globals.GetFloat(FOG_MAX_HEIGHT) - globals.GetFloat(FOG_MIN_HEIGHT);
    const float low = band > 0 ? (globals.GetFloat(FOG_MAX_HEIGHT) - world.y) / band : 0;
    // The stronger of the two fogs wins; they do not add up. At half the fade distance far * far
    // is 0.25; at height 4 in a band from 0 to 10 low is 0.6; with strength 0.5 the result is 0.3.
    return Clamp(std::max(far * far, low), 0.0f, 1.0f) * globals.GetFloat(FOG_STRENGTH);
}

void GlobalEffectsManager::InitGameActor() {
    // A second run would put the default reference and settings back over those set since.
    if (isInit)
        return;
    // A reference at the origin, for use until a caller supplies its own.
    SetFogReference(std::make_shared<TarvoTransform>(TarvoTransform{Vec3(0), Axis::FORWARD, Axis::LEFT}));
    const CoreGameConfig& config = *CoreGameConfig::Instance();
    if (const PropsGraphicsSettings* settings = config.DefaultPropsGraphicsSetting()) {
        shared().fog = settings->fog;
        shared().bend = settings->worldBend;
    }
    fogHeightData = config.DefaultFogHeightData();
    setReadyForGameInit();
    isInit = true;
}

void GlobalEffectsManager::Reset() {
    // Stops the fog's oscillation until EnableFogUpdate() allows it again.
    fogUpdateEnabled = false;
    BasicComponentGameActor::Reset();
}

void GlobalEffectsManager::onFrame() {
    if (!IsBendEnabled() && !IsFogEnabled())
        return;
    ShaderProperties& globals = ShaderGlobals();
    // Read anew each frame, so changes to the transform behind the pointer reach the shaders.
    // Without a reference the globals keep their last values.
    if (const auto& reference = shared().reference) {
        globals.SetVector(REF_POS, Vec4(reference->position, 0));
        globals.SetVector(REF_FORWARD, Vec4(reference->forward, 0));
        globals.SetVector(REF_VEC_LEFT, Vec4(reference->left, 0));
    }
    if (IsOscillatingBendCurving()) {
        // Also kept in the shared state, which is where CurrentBendCurving() reads it. Unlike the
        // fog's oscillations, this one does not depend on fogUpdateEnabled.
        shared().bendCurving = oscillate(MinOscilCurving(), MaxOscilCurving(), OscillateCurvingTimePeriod());
        globals.SetFloat(BEND_CURVING, shared().bendCurving);
    }
    if (fogUpdateEnabled)
        oscillateFog();
}

void GlobalEffectsManager::oscillateFog() {
    if (IsOscillatingFogFadeDistance()) {
        // The oscillation is a factor on the default distance: a default of 80 with limits 0.5 and
        // 1.5 swings between 40 and 120. The strength below swings between absolute values.
        currentFogFadeOutDistance =
            DefaultFadeOutDistance() *
            oscillate(DistOscillationMinValue(), DistOscillationMaxValue(), OscillationDistTimePeriod());
        ShaderGlobals().SetFloat(FADE_DIST, currentFogFadeOutDistance);
    }
    if (IsOscillatingFogStrength()) {
        currentFogStrength = oscillate(StrengthOscillateMin(), StrengthOscillateMax(), StrengthOscillateTimePeriod());
        ShaderGlobals().SetFloat(FOG_STRENGTH, currentFogStrength);
    }
    if (IsOscillatingFogHeight()) {
        // Both heights get the same offset, so the band moves without changing its thickness. It
        // is added to the last set heights, not the current ones, so that it does not build up
        // from frame to frame.
        const float offset = oscillate(0, OscillationHeightOffset(), OscillationHeightTimePeriod());
        currentFogMinHeight = LastSetFogMinHeight() + offset;
        currentFogMaxHeight = LastSetFogMaxHeight() + offset;
    }
    // The second condition pushes the current heights once more in the first update after the
    // oscillation has stopped.
    if (IsOscillatingFogHeight() || wasOscillationFogHeight)
        pushFogHeights();
    wasOscillationFogHeight = IsOscillatingFogHeight();
}

void GlobalEffectsManager::pushFogHeights() const {
    ShaderGlobals().SetFloat(FOG_MIN_HEIGHT, currentFogMinHeight);
    ShaderGlobals().SetFloat(FOG_MAX_HEIGHT, currentFogMaxHeight);
}

void GlobalEffectsManager::SetFogReference(std::shared_ptr<const TarvoTransform> reference) {
    shared().reference = std::move(reference);
}

// Oscillating values are left to oscillateFog(), because pushing their defaults would make the
// swing jump. The colours are pushed in every case.
void GlobalEffectsManager::ForceRefreshFog() {
    ShaderProperties& globals = ShaderGlobals();
    // A steady fog holds its settings' values.
    if (!IsOscillatingFogFadeDistance()) {
        currentFogFadeOutDistance = DefaultFadeOutDistance();
        globals.SetFloat(FADE_DIST, currentFogFadeOutDistance);
    }
    if (!IsOscillatingFogStrength()) {
        currentFogStrength = DefaultStrength();
        globals.SetFloat(FOG_STRENGTH, currentFogStrength);
    }
    globals.SetColor(FOG_COLOR, FogColor());
    globals.SetColor(FAR_PLANE_COLOR, FogColor());
    if (!IsOscillatingFogHeight())
        pushFogHeights();
}

void GlobalEffectsManager::EnableFogUpdate(bool enable) {
    // The flag cannot become true without fog. Disabling while there is fog still refreshes the
    // steady values, and an oscillating value stays where it stopped.
    fogUpdateEnabled = enable && IsFogEnabled();
    if (IsFogEnabled())
        ForceRefreshFog();
    else if (enable)
        Log::Warning("Fog is not enable by default. Could not enable update");
}

void GlobalEffectsManager::UpdateBendParameters() {
    // Has to stay ahead of the dereference of the shared bend settings below.
    if (!IsBendEnabled())
        return;
    const WorldBendSettings& settings = *shared().bend;
    // The shared copy and the global are set to the same curving here; if the curving oscillates,
    // the next frame replaces both.
    shared().bendCurving = settings.defaultCurving;
    ShaderProperties& globals = ShaderGlobals();
    globals.SetFloat(BEND_SPREAD_Z, settings.bendSpreadZ);
    globals.SetFloat(BEND_ATTENUATION_Z, settings.bendAttenuationZ);
    globals.SetInt(BEND_DIRECTION_Z, settings.bendDirZ);
    globals.SetFloat(BEND_SPREAD_X, settings.bendSpreadX);
    globals.SetFloat(BEND_ATTENUATION_X, settings.bendAttenuationX);
    globals.SetInt(BEND_DIRECTION_X, settings.bendDirX);
    globals.SetFloat(BEND_CURVING, settings.defaultCurving);
}

bool GlobalEffectsManager::IsFogEnabled() const {
    return shared().IsFogEnabled();
}

bool GlobalEffectsManager::IsBendEnabled() const {
    return shared().IsBendEnabled();
}

Color GlobalEffectsManager::FogColor() const {
    constexpr Color CYAN{0, 1, 1, 1};
    // Cyan stands in while there is no fog, so the fog's settings are read only when it is
    // enabled.
    return IsFogEnabled() ? shared().fog->color : CYAN;
}

float GlobalEffectsManager::LastSetFogMinHeight() const {
    // Without height data the current height is its own base, and the offset of 0 below then keeps
    // an oscillation from moving it.
    return fogHeightData ? fogHeightData->lastSetFogMinHeight : currentFogMinHeight;
}

float GlobalEffectsManager::LastSetFogMaxHeight() const {
    return fogHeightData ? fogHeightData->lastSetFogMaxHeight : currentFogMaxHeight;
}

float GlobalEffectsManager::OscillationHeightTimePeriod() const {
    return fogHeightData ? fogHeightData->oscillationHeightTimePeriod : 1;
}

float GlobalEffectsManager::OscillationHeightOffset() const {
    return fogHeightData ? fogHeightData->oscillationHeightOffset : 0;
}

void GlobalEffectsHardcoreInhibitor::Describe(Fields& fields) {
    fields("disableFog", disableFog);
    fields("disableBend", disableBend);
}

void GlobalEffectsHardcoreInhibitor::onLateFrame() {
    const auto withhold = [this](PropertyId id) {
        // Remembers the last value that was not zero. A strength of 0.8 is stored and zeroed; the
        // next frame reads this function's own 0 and must not store it over the 0.8. If something
        // pushes 0.5 meanwhile, that becomes the value to give back.
        if (const float value = ShaderGlobals().GetFloat(id); value != 0)
            withheld.SetFloat(id, value);
        ShaderGlobals().SetFloat(id, 0);
    };
    if (disableFog)
        withhold(FOG_STRENGTH);
    if (disableBend) {
        // The attenuations multiply the whole bend, so zeroing them flattens the world whatever
        // the curving and directions are.
        withhold(BEND_ATTENUATION_Z);
        withhold(BEND_ATTENUATION_X);
    }
}

void GlobalEffectsHardcoreInhibitor::onDisable() {
    // Emptying the store along with the restore keeps a later disable from pushing outdated
    // values.
    ShaderGlobals().SetAll(std::exchange(withheld, {}));
}

} // namespace Tarvo
