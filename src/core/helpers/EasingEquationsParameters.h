/*
 * Holds one set of tunable values for each of seven easing equations and describes them by name to
 * Fields, level by level.
 */
#pragma once

#include "engine/assets/Fields.h"

namespace Tarvo {

/// What the designers can tune in each easing equation of an animated element.
struct EasingEquationsParameters {
    struct CustomParameters {
        // The member has the same name as its type, so the type must be qualified.
        Tarvo::Curve Curve = Tarvo::Curve::Linear(0, 0, 1, 1);
        void Describe(Fields& fields) { fields("Curve", Curve); }
    };

    struct EaseInOutParameters {
        int EasingPower = 2;
        void Describe(Fields& fields) { fields("EasingPower", EasingPower); }
    };

    struct EaseInOutElasticParameters {
        float ElasticityPower = 0.5f;
        void Describe(Fields& fields) { fields("ElasticityPower", ElasticityPower); }
    };

    CustomParameters Custom;
    // These three share a type but not a value: changing the power of EaseIn leaves EaseOut at 2.
    EaseInOutParameters EaseIn;
    EaseInOutParameters EaseOut;
    EaseInOutParameters EaseInOut;
    EaseInOutElasticParameters EaseInElastic;
    EaseInOutElasticParameters EaseOutElastic;
    EaseInOutElasticParameters EaseInOutElastic;

    // A new member needs its own line here, or Fields never learns of it.
    void Describe(Fields& fields) {
        fields("Custom", Custom);
        fields("EaseIn", EaseIn);
        fields("EaseOut", EaseOut);
        fields("EaseInOut", EaseInOut);
        fields("EaseInElastic", EaseInElastic);
        fields("EaseOutElastic", EaseOutElastic);
        fields("EaseInOutElastic", EaseInOutElastic);
    }
};

} // namespace Tarvo
