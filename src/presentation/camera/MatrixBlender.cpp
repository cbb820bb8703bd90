/*
 * Moves a camera's projection between two matrices prepared in advance, by interpolating them over
 * several frames in a routine. ProjectionBlend picks the matrix, duration and strength;
 * MatrixBlender stops the previous routine before starting the next, so two blends do not write to
 * one camera.
 */
#include "presentation/camera/MatrixBlender.h"

#include "core/helpers/MathTools.h"

namespace Tarvo {

namespace {

constexpr float BLEND_START = 0.8f;
constexpr float WEAKEST_ORTHO_STRENGTH = 0.9f;
constexpr float ORTHO_HALF_HEIGHT = 7;

Routine blend(Handle<Camera> camera, Mat4 target, float duration, float strength) {
    // Taken from the current projection, so an interrupted blend continues from what it had
    // reached.
    const Mat4 source = camera->Projection();
    const double startTime = Time().now;
    while (camera && Time().now - startTime < duration) {
        const float t = Lerp(BLEND_START, 1.0f, static_cast<float>(Time().now - startTime) / duration);
        if (t > strength)
            break;
        camera->SetProjection(MathTools::MatrixLerp(source, target, t));
        co_await NextFrame{};
    }
    // The timed loop ends just short of 1, so a full blend sets the exact target here; a weaker
    // one keeps its last mixture.
    if (camera && strength == 1)
        camera->SetProjection(target);
}

} // namespace

void MatrixBlender::BlendToMatrix(Camera& camera, const Mat4& target, float duration, float strength) {
    StopAllRoutines();
    StartRoutine(blend(&camera, target, duration, strength));
}

void ProjectionBlend::Prepare(SceneObject& host, Camera& target) {
    camera = &target;
    blender = host.Add<MatrixBlender>();
    const float aspect = Engine::Current().screen.Aspect();
    const float halfWidth = ORTHO_HALF_HEIGHT * aspect;
    ortho = Camera::Orthographic(-halfWidth, halfWidth, -ORTHO_HALF_HEIGHT, ORTHO_HALF_HEIGHT, 0, target.farPlane);
    perspective = Camera::Perspective(target.DrawnFieldOfView(), aspect, target.nearPlane, target.farPlane);
    Reset();
}

void ProjectionBlend::Reset() {
    mode = ProjectionMatrix::PERSPECTIVE;
    if (blender)
        blender->StopAllRoutines();
    if (camera)
        camera->ResetProjection();
}

void ProjectionBlend::BlendTo(ProjectionMatrix nextMode, float time, float orthoStrength) {
    if (nextMode == mode || !blender || !camera)
        return;
    mode = nextMode;
    if (mode == ProjectionMatrix::PERSPECTIVE)
        return blender->BlendToMatrix(*camera, perspective, time, 1);
    // An `orthoStrength` of 0.5 gives 0.95 and stretches a time of 1 s to 1.05 s; the blend from
    // 0.8 reaches 0.95 after 75% of that, about 0.79 s.
    const float strength = Lerp(WEAKEST_ORTHO_STRENGTH, 1.0f, orthoStrength);
    blender->BlendToMatrix(*camera, ortho, time + (1 - strength) * time, strength);
}

} // namespace Tarvo
