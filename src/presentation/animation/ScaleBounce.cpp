/*
 * Repeats one bounce of the scale after another: onFrame() copies the interpolator's value while
 * it runs, and starts a new bounce when it has ended.
 */
#include "presentation/animation/ScaleBounce.h"

namespace Tarvo {

void ScaleBounce::Describe(Fields& fields) {
    fields("xFactor", xFactor);
    fields("yFactor", yFactor);
    fields("zFactor", zFactor);
    fields("time", time);
}

void ScaleBounce::onWake() {
    setUp();
}

void ScaleBounce::setUp() {
    // Taken on the first call only, so that a restart in mid-bounce does not mistake a swollen
    // scale for the resting one.
    if (!initialLocalScale)
        initialLocalScale = Owner().LocalScale();
}

void ScaleBounce::restart(bool enabled) {
    setUp();
    scaleInterpolator.setTarget(*initialLocalScale);
    Owner().SetLocalScale(*initialLocalScale);
    SetEnabled(enabled);
}

void ScaleBounce::onFrame() {
    if (scaleInterpolator.isAnimated())
        return Owner().SetLocalScale(scaleInterpolator.value());
    scaleInterpolator.setTarget(*initialLocalScale);
    scaleInterpolator.setTarget(*initialLocalScale + Vec3(xFactor, yFactor, zFactor), time,
                                AnimatedInterpolationMode::Bounce);
}

} // namespace Tarvo
