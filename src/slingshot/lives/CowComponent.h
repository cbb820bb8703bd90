#pragma once

#include "core/ComponentBase.h"
#include "presentation/interpolation/Interpolators.h"

namespace Tarvo {

class ColorPingPong;

enum class BodyRotationDir { FACE, LEFT, RIGHT };

/// A cow's look: it nods and swings its tail, turns to where it runs, and shakes and flashes in a panic.
/// It holds still unless time runs at its normal speed.
class CowComponent final : public ComponentBase {
public:
    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;

    void Reset();
    void RotateTail(bool rotate) { isRotatingTail = rotate; }
    void RotateBody(BodyRotationDir direction);
    void ShakeBody(bool shake);

private:
    void updateHead();
    void updateTurn();
    void updateShake();
    void updateColors();
    void updateTail();

    Handle<SceneObject> headTransform;
    Handle<SceneObject> tailTransform;
    std::vector<Handle<ColorPingPong>> colorPingPongs;

    Vector3_Interpolator headPositioninterpolator;
    Vec3 initialHeadLocalPosition{0};
    Vec3 originalLocalScale{1};
    Vec3 initialLocalPosition{0};
    /// How it stands at rest.
    Quat targetFace;
    BodyRotationDir bodyRotationDir = BodyRotationDir::FACE;
    bool isRotatingBody = false;
    bool isShakingBody = false;
    bool isRotatingTail = false;
    float tailRotationDir = 1;
    /// Degrees a frame.
    float tailRotationAmplitude = 1;
    float tailRotationSpeed = 1;
};

} // namespace Tarvo
