#pragma once

#include "core/ComponentBase.h"
#include "engine/render/Camera.h"
#include "presentation/api/GameCameraType.h"

namespace Tarvo {

/// Blends a camera's projection towards a matrix, one blend at a time.
class MatrixBlender final : public ComponentBase {
public:
    /// Starts at 80% of the way, and stops at `strength` of it.
    void BlendToMatrix(Camera& camera, const Mat4& target, float duration, float strength);
};

/// Takes a camera between its perspective and an orthographic view, both fixed when it is prepared.
class ProjectionBlend {
public:
    /// Adds a MatrixBlender to `host`.
    void Prepare(SceneObject& host, Camera& target);
    /// Back to the camera's own projection.
    void Reset();
    /// `orthoStrength`, in 0..1, is how flat the orthographic view gets.
    void BlendTo(ProjectionMatrix nextMode, float time, float orthoStrength);
    ProjectionMatrix Mode() const { return mode; }

private:
    Handle<Camera> camera;
    Handle<MatrixBlender> blender;
    Mat4 ortho{1};
    Mat4 perspective{1};
    ProjectionMatrix mode = ProjectionMatrix::PERSPECTIVE;
};

} // namespace Tarvo
