/*
 * Writes the scale every frame, from the interpolator during a bump and from `originalScale`
 * otherwise, so a scale set elsewhere does not last.
 */
#include "presentation/animation/BumpScript.h"

namespace Tarvo {

void BumpScript::Describe(Fields& fields) {
    fields("bumpScale", bumpScale);
    fields("bumpTime", bumpTime);
    fields.Handler("Bump", {this, &BumpScript::Bump});
}

void BumpScript::onStart() {
    originalScale = Owner().LocalScale();
}

void BumpScript::onFrame() {
    Owner().SetLocalScale(scaleInterpolator.isAnimated() ? scaleInterpolator.value() : originalScale);
}

void BumpScript::Bump() {
    scaleInterpolator.setTarget(originalScale);
    // `bumpScale` is a factor: 1.5 on an original scale of 2 aims for 3, and 1 shows no swell.
    scaleInterpolator.setTarget(originalScale * bumpScale, bumpTime, AnimatedInterpolationMode::Bounce);
}

} // namespace Tarvo
