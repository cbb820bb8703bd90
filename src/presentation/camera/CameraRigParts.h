#pragma once

#include "engine/scene/SceneObject.h"
#include "presentation/api/GameCameraType.h"

namespace Tarvo {

class Camera;
class ColorCorrection;

/// An object's place in its parent, to go back to.
struct LocalPlacement {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    static LocalPlacement Of(const SceneObject& object);
    void ApplyTo(SceneObject& object) const;
};

/// Turns an object at a steady speed about a world axis through its own position.
class SteadyRotation {
public:
    /// At once for a time of 0 or less. What a running rotation has already turned counts towards the new angle.
    void Start(SceneObject& object, float degrees, const Vec3& worldAxis, float time);
    /// One frame's worth.
    void Step(SceneObject& object);
    void Clear() { *this = {}; }

private:
    Vec3 axis;
    float targetAngle = 0;
    /// Never negative, nor is the speed.
    float turned = 0;
    float speed = 0;
    bool isRotating = false;
};

/// Puts a backdrop just inside the far plane and scales it to the view.
void FitBackdrop(SceneObject& backdrop, const Camera& camera);
/// Does nothing without the effect.
void SwitchBlackAndWhite(ColorCorrection* effect, bool enable);

/// A transition goes between two different cameras, and never interrupts another.
constexpr bool CanStartTransition(GameCameraType active, GameCameraType to) {
    const auto isCamera = [](GameCameraType type) {
        return type != GameCameraType::NONE && type != GameCameraType::TRANSITION;
    };
    return isCamera(active) && isCamera(to) && active != to;
}

constexpr float ClampTransitionTime(float seconds) {
    return Clamp(seconds, 0.1f, 10.0f);
}

} // namespace Tarvo
