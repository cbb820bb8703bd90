/*
 * Names the fields of the line settings and picks a settings asset for a line: from the easy or
 * the hard list as requested, or by a random boolean for MIXED, and then a random entry of that
 * list.
 */
#include "targets/formations/LineBehaviourSettings.h"

#include "core/helpers/MathTools.h"
#include "engine/assets/Fields.h"

namespace Tarvo {

void LineBehaviourSettings::Describe(Fields& fields) {
    fields("forceDefaultLineBehaviour", forceDefaultLineBehaviour);
    fields("defaultLineBehaviour", defaultLineBehaviour);
    fields("lateralBounceOffset", lateralBounceOffset);
    fields("bounceAnimTime", bounceAnimTime);
    fields("delayBetweenBounces", delayBetweenBounces);
    fields("lateralStayAtCenterOffset", lateralStayAtCenterOffset);
    fields("stayAtCenterAnimTime", stayAtCenterAnimTime);
    fields("curveTravelTime", curveTravelTime);
    fields("travelCurve", travelCurve);
}

void LineBehaviourSettingsGroup::Describe(Fields& fields) {
    fields("easySettings", easySettings);
    fields("hardSettings", hardSettings);
}

Handle<LineBehaviourSettings>
LineBehaviourSettingsGroup::RefreshCurrentSettings(LineSettingsSelection settingsSelection, Random& sysRand) {
    const bool isEasy = settingsSelection == LineSettingsSelection::MIXED
                            ? MathTools::NextBoolean(sysRand)
                            : settingsSelection == LineSettingsSelection::EASY;
    const auto& list = isEasy ? easySettings : hardSettings;
    // The upper bound is exclusive: three entries give Range(0, 2), so index 0 or 1. For an empty
    // list the index goes unused, and null replaces the previous choice.
    const int index = sysRand.Range(0, static_cast<int>(list.size()) - 1);
    return currentSettings = list.empty() ? nullptr : list[index];
}

} // namespace Tarvo
