#pragma once

#include "engine/assets/Fields.h"

namespace Tarvo {

/// The fog over distant geometry. A period is the time of one swing from the least value to the greatest.
struct FogSettings {
    bool isEnabled = true;
    Color color = Color::FromRgb(0x372512);
    float strength = 1;
    bool oscillateStrength = true;
    float oscillateTimePeriod = 10;
    float oscillateMinStrength = 0.8f;
    float oscillateMaxStrength = 1;
    float defaultFadeOutDistance = 100;
    bool oscillatefaceOutDistance = true;
    float oscillationDistTimePeriod = 6;
    /// Factors on the default distance.
    float distOscillationMinValue = 0.7f;
    float distOscillationMaxValue = 1;

    void Describe(Fields& fields) {
        fields("isEnabled", isEnabled);
        fields("color", color);
        fields("strength", strength);
        fields("oscillateStrength", oscillateStrength);
        fields("oscillateTimePeriod", oscillateTimePeriod);
        fields("oscillateMinStrength", oscillateMinStrength);
        fields("oscillateMaxStrength", oscillateMaxStrength);
        fields("defaultFadeOutDistance", defaultFadeOutDistance);
        fields("oscillatefaceOutDistance", oscillatefaceOutDistance);
        fields("oscillationDistTimePeriod", oscillationDistTimePeriod);
        fields("distOscillationMinValue", distOscillationMinValue);
        fields("distOscillationMaxValue", distOscillationMaxValue);
    }
};

/// Beyond its spread from the reference, geometry moves by the squared excess times the attenuation.
struct WorldBendSettings {
    bool isEnabled = true;
    float bendSpreadZ = 25;
    float bendAttenuationZ = 0.006f;
    float bendSpreadX = 25;
    float bendAttenuationX = 0.006f;
    int bendDirX = 1;
    int bendDirZ = 1;
    /// The share of the forward bend that also goes sideways.
    float defaultCurving = -1;
    bool oscillateCurving = false;
    float minOscilCurving = -1;
    float maxOscilCurving = 1;
    float oscilCurvingTimePeriod = 1;

    void Describe(Fields& fields) {
        fields("isEnabled", isEnabled);
        fields("bendSpreadZ", bendSpreadZ);
        fields("bendAttenuationZ", bendAttenuationZ);
        fields("bendSpreadX", bendSpreadX);
        fields("bendAttenuationX", bendAttenuationX);
        fields("bendDirX", bendDirX);
        fields("bendDirZ", bendDirZ);
        fields("defaultCurving", defaultCurving);
        fields("oscillateCurving", oscillateCurving);
        fields("minOscilCurving", minOscilCurving);
        fields("maxOscilCurving", maxOscilCurving);
        fields("oscilCurvingTimePeriod", oscilCurvingTimePeriod);
    }
};

/// The two effects that apply to the whole world.
struct PropsGraphicsSettings final : SettingsAsset {
    WorldBendSettings worldBend;
    FogSettings fog;

    void Describe(Fields& fields) override {
        fields("worldBend", worldBend);
        fields("fog", fog);
    }
};

/// The band of heights over which the ground fog thins out, and how it rises and falls.
struct FogHeightData final : SettingsAsset {
    float lastSetFogMinHeight = -3;
    float lastSetFogMaxHeight = 0;
    bool isOscillatingFogHeight = true;
    float oscillationHeightTimePeriod = 3;
    float oscillationHeightOffset = 0.5f;

    void Describe(Fields& fields) override {
        fields("lastSetFogMinHeight", lastSetFogMinHeight);
        fields("lastSetFogMaxHeight", lastSetFogMaxHeight);
        fields("isOscillatingFogHeight", isOscillatingFogHeight);
        fields("oscillationHeightTimePeriod", oscillationHeightTimePeriod);
        fields("oscillationHeightOffset", oscillationHeightOffset);
    }
};

} // namespace Tarvo
