/*
 * Animates the `_Wind` vector of the carpet's material: `Play` sets the interpolator going,
 * `onFrame` copies its value over while it runs, and `Reset` restores `originalWind`. Without a
 * renderer there is no material, and all three do nothing.
 */
#include "presentation/animation/CarpetCollision.h"

namespace Tarvo {

namespace {

constexpr PropertyId WIND = "_Wind";

} // namespace

void CarpetCollision::Describe(Fields& fields) {
    fields("carpetRenderer", carpetRenderer);
    fields("animationTime", animationTime);
    fields("targetWind", targetWind);
    fields("carpetCollisionCurve", carpetCollisionCurve);
    fields("originalWind", originalWind);
}

void CarpetCollision::onWake() {
    if (carpetRenderer)
        carpetMaterial = carpetRenderer->SharedMaterial();
}

void CarpetCollision::Play(const Vec3&) {
    if (!carpetMaterial)
        return;
    // Starts from the wind the material has now, so a hit during an earlier animation does not
    // make it jump.
    windInterpolator.setTarget(carpetMaterial->GetVector(WIND));
    if (carpetCollisionCurve)
        windInterpolator.setTarget(Vec4(targetWind, 0), animationTime, 0, *carpetCollisionCurve);
    else
        windInterpolator.setTarget(Vec4(targetWind, 0), animationTime, AnimatedInterpolationMode::Bounce);
}

void CarpetCollision::onFrame() {
    // W comes from `originalWind`, since the interpolated one heads for the target's 0.
    if (carpetMaterial && windInterpolator.isAnimated())
        carpetMaterial->SetVector(WIND, Vec4(Vec3(windInterpolator.value()), originalWind.w));
}

void CarpetCollision::Reset() {
    if (!carpetMaterial)
        return;
    carpetMaterial->SetVector(WIND, originalWind);
    // The interpolator is reset too, or a running animation would overwrite the restored wind on
    // the next frame.
    windInterpolator.setTarget(originalWind);
}

} // namespace Tarvo
