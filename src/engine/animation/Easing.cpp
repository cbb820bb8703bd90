/*
 * Holds the easing curves and finds them by name. Each curve is stored only in its "in" form,
 * running from 0 at t = 0 to 1 at t = 1. The call operator derives the "out" and "inOut" forms by
 * mirroring it, which joins up only because of those end values.
 */
#include "engine/animation/Easing.h"

#include "engine/math/Math.h"

namespace Tarvo {
namespace {

/// Pulls back by a tenth of the way first.
float back(float t) {
    constexpr float PULL = 1.70158f;
    // At t = 0.5 this is 0.25 * (1.35 - 1.70), about -0.09, and at t = 1 it is exactly PULL + 1 -
    // PULL = 1.
    return t * t * ((PULL + 1) * t - PULL);
}

float elastic(float t) {
    constexpr float PERIOD = 0.3f;
    // Swings that grow towards the end: about -0.35 at t = 0.85 and 1 at t = 1. The power is still
    // 1/1024 at t = 0, so the start is set to 0 by hand.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / PERIOD);
}

/// A fall and three bounces, each half as long as the one before, played backwards.
float bounce(float t) {
    // In units of the time that the fall takes.
    const float time = (1 - t) * 2.75f;
    // A parabola that peaks at halfSpan squared and is negative outside its span, so the largest
    // of the four is the arc in progress. The second spans 1 to 2 and peaks at 0.25.
    const auto height = [time](float top, float halfSpan) { return halfSpan * halfSpan - (time - top) * (time - top); };
    return std::max({height(0, 1), height(1.5f, 0.5f), height(2.25f, 0.25f), height(2.625f, 0.125f)});
}

constexpr std::pair<std::string_view, float (*)(float)> CURVES[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * PI / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Back", back},
    {"Elastic", elastic},
    {"Bounce", bounce},
};

} // namespace

std::optional<Easing> Easing::Named(std::string_view name) {
    Easing easing;
    if (name == "linear")
        return easing;
    if (name == "step") {
        // Stays 0 until t reaches 1, so the earlier key's value holds until the next key's time.
        easing.curve = [](float t) { return std::floor(t); };
        return easing;
    }
    constexpr std::pair<std::string_view, End> ENDS[] = {{"in", End::In}, {"out", End::Out}, {"inOut", End::Both}};
    for (const auto& [prefix, namedEnd] : ENDS) {
        for (const auto& [suffix, namedCurve] : CURVES) {
            // The whole remainder must match: "inOutSine" also starts with "in", but "OutSine" is
            // no curve, so the search goes on to "inOut".
            if (name.starts_with(prefix) && name.substr(prefix.size()) == suffix) {
                easing.curve = namedCurve;
                easing.end = namedEnd;
                return easing;
            }
        }
    }
    return std::nullopt;
}

float Easing::operator()(float t) const {
    if (end == End::Both)
        return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
    return end == End::In ? curve(t) : 1 - curve(1 - t);
}

} // namespace Tarvo
