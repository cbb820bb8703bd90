#pragma once

#include "core/events/ComponentDispatcher.h"
#include "presentation/camera/ISphericalPositionController.h"

namespace Tarvo {

/// Keeps the camera on its object at a radius of 1 to 50 from its parent, and at most 60 degrees above it.
class CameraSphericalController final : public ComponentDispatcher, public ISphericalPositionController {
public:
    /// The camera root measures its shots from these coordinates when it wakes, so this must wake first.
    static constexpr int EXECUTION_ORDER = -120;

    Handle<SceneObject> InterestPoint() const override { return interestPoint; }
    std::optional<SphericalCoordinates> Spherical() const override { return spherical; }

    void StopAllInterpolators() override;
    void SetInterestPoint(SceneObject& point, float time) override;
    void RotateElevationBy(float degrees, float time, Mode mode = Mode::EaseInOut) override;
    void RotateElevationTo(float degrees, float time, Mode mode = Mode::EaseInOut) override;
    void RotatePolarBy(float degrees, float time, Mode mode = Mode::EaseInOut) override;
    void RotatePolarTo(float degrees, float time, Mode mode = Mode::EaseInOut) override;
    void MoveAwayBy(float radius, float time, Mode mode = Mode::EaseInOut) override;
    void MoveAwayTo(float radius, float time, Mode mode = Mode::EaseInOut) override;
    void RotateAroundPivotBy(float degrees, const Vec3& pivot, float time) override;
    void Reset() override;
    void UpdateSphericalCoordinates() override;

    bool IsMovingElevation() const;
    bool IsMovingPolar() const;
    bool IsMovingRadius() const;
    bool IsMovingLookAt() const { return lookAt.isMoving; }
    void SetMovingLookAt(bool moving) { lookAt.isMoving = moving; }
    bool IsMovingPivot() const { return pivotTurn.isMoving; }
    void SetMovingPivot(bool moving) { pivotTurn.isMoving = moving; }

private:
    /// A change of one coordinate, handed out in increments so that other changes to it stay in effect.
    struct Move {
        FloatInterpolator interpolator{0.0f, UpdateType::UPDATE};
        float applied = 0;

        void Start(float change, float time, Mode mode);
        float TakeIncrement();
    };

    /// A rotation at a steady pace.
    struct Turn {
        Quat from;
        Quat to;
        double startTime = 0;
        float duration = 0;
        bool isMoving = false;

        Quat Advance();
    };

    void onWake() override;
    void onFrame() override;
    void apply();

    SphericalCoordinates spherical;
    Move elevationMove;
    Move polarMove;
    Move radiusMove;
    Handle<SceneObject> interestPoint;
    Turn lookAt;
    Turn pivotTurn;
};

} // namespace Tarvo
