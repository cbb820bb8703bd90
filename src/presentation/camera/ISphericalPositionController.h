#pragma once

#include "core/helpers/SphericalCoordinates.h"
#include "engine/scene/SceneObject.h"
#include "presentation/interpolation/Interpolators.h"

namespace Tarvo {

/// Moves a camera on a sphere around its parent. Angles are degrees; a time of 0 makes a change at once.
class ISphericalPositionController : public virtual Object {
public:
    using Mode = AnimatedInterpolationMode;

    virtual Handle<SceneObject> InterestPoint() const = 0;
    virtual std::optional<SphericalCoordinates> Spherical() const = 0;

    /// Leaves the camera where it has got to. A look-at goes on.
    virtual void StopAllInterpolators() = 0;
    /// Turns towards where the point is now.
    virtual void SetInterestPoint(SceneObject& point, float time) = 0;
    virtual void RotateElevationBy(float degrees, float time, Mode mode = Mode::EaseInOut) = 0;
    virtual void RotateElevationTo(float degrees, float time, Mode mode = Mode::EaseInOut) = 0;
    virtual void RotatePolarBy(float degrees, float time, Mode mode = Mode::EaseInOut) = 0;
    virtual void RotatePolarTo(float degrees, float time, Mode mode = Mode::EaseInOut) = 0;
    virtual void MoveAwayBy(float radius, float time, Mode mode = Mode::EaseInOut) = 0;
    virtual void MoveAwayTo(float radius, float time, Mode mode = Mode::EaseInOut) = 0;
    /// A pivot that is not one of the six axis directions is ignored.
    virtual void RotateAroundPivotBy(float degrees, const Vec3& pivot, float time) = 0;
    virtual void Reset() = 0;
    /// Takes the coordinates from where the camera is.
    virtual void UpdateSphericalCoordinates() = 0;

    void RotateBy(float elevation, float polar, float time, Mode mode = Mode::EaseInOut) {
        RotateElevationBy(elevation, time, mode);
        RotatePolarBy(polar, time, mode);
    }

    void RotateTo(float elevation, float polar, float time, Mode mode = Mode::EaseInOut) {
        RotateElevationTo(elevation, time, mode);
        RotatePolarTo(polar, time, mode);
    }
};

} // namespace Tarvo
