#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Enum.h"
#include "engine/math/Curve.h"
#include "engine/math/Random.h"

namespace Tarvo {

TARVO_ENUM(LineBehaviour, STAY_AT_CENTER, LATERAL_BOUNCE, MOVE_ALONG_CURVE);
TARVO_ENUM(LineStartPosition, LEFT, RIGHT);
TARVO_ENUM(LineSettingsSelection, EASY, HARD, MIXED);

/// How a formation line moves. Times are seconds, out and back; offsets are half the width of the swing.
struct LineBehaviourSettings final : SettingsAsset {
    /// The only way to get MOVE_ALONG_CURVE.
    bool forceDefaultLineBehaviour = false;
    LineBehaviour defaultLineBehaviour = LineBehaviour::STAY_AT_CENTER;
    float lateralBounceOffset = 1;
    float bounceAnimTime = 2;
    float delayBetweenBounces = 0.5f;
    float lateralStayAtCenterOffset = 0.25f;
    float stayAtCenterAnimTime = 3;
    float curveTravelTime = 4;
    Curve travelCurve;

    void Describe(Fields& fields) override;
};

/// The settings from which a line draws. The last entry of a longer list is a spare that is never drawn.
struct LineBehaviourSettingsGroup final : SettingsAsset {
    std::vector<Handle<LineBehaviourSettings>> easySettings;
    std::vector<Handle<LineBehaviourSettings>> hardSettings;
    Handle<LineBehaviourSettings> currentSettings;

    /// Empty when the chosen list is.
    Handle<LineBehaviourSettings> RefreshCurrentSettings(LineSettingsSelection settingsSelection, Random& sysRand);

    void Describe(Fields& fields) override;
};

} // namespace Tarvo
