/*
 * Builds view and projection matrices from a camera's fields and its object's pose, and converts
 * points between world, viewport and screen with them. Enabled cameras stand in the stage's list
 * in the order they were enabled, from which Main picks. Screen conversions go through the
 * viewport ones and rays through ViewportToWorld, so that an overridden projection or a narrowed
 * view reaches them all. Nothing is cached: a changed field counts from the next call.
 */
#include "engine/render/Camera.h"

#include "engine/assets/Fields.h"
#include "engine/render/Stage.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Tarvo {

namespace {

/// Below this, the picture is only a blur of blocks.
constexpr float MIN_RESOLUTION_SCALE = 0.25f;

} // namespace

Handle<Camera> Camera::Main() {
    const std::vector<Camera*>& cameras = The<Stage>().cameras;
    // Searched from the back, where onEnable appends. Without a camera that draws to the screen
    // the result is null.
    const auto last =
        std::find_if(cameras.rbegin(), cameras.rend(), [](Camera* camera) { return !camera->targetTexture; });
    return last == cameras.rend() ? nullptr : *last;
}

Mat4 Camera::Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane) {
    return glm::perspectiveLH_NO(fieldOfView * DEG_TO_RAD, aspect, nearPlane, farPlane);
}

Mat4 Camera::Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    return glm::orthoLH_NO(left, right, bottom, top, nearPlane, farPlane);
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", fieldOfView);
    fields("widestAspect", widestAspect);
    fields("narrowestShare", narrowestShare);
    // Negated, here and in the checks below, so that a value that is not a number fails as well.
    if (!(widestAspect >= 0))
        throw ContentError(fmt::format("widestAspect is {}, and must be 0 (none) or more", widestAspect));
    if (!(narrowestShare > 0 && narrowestShare <= 1))
        throw ContentError(fmt::format("narrowestShare is {}, and must be above 0 and at most 1", narrowestShare));
    fields("nearPlane", nearPlane);
    fields("farPlane", farPlane);
    fields("orthographic", orthographic);
    fields("orthographicSize", orthographicSize);
    fields("background", background);
    fields("joinsMeshes", joinsMeshes);
    fields("freezesWhenLeft", freezesWhenLeft);
    fields("smallestPixels", smallestPixels);
    fields("resolutionScale", resolutionScale);
    fields("shakeDepth", shakeDepth);
    if (!(shakeDepth > 0))
        throw ContentError(fmt::format("shakeDepth is {}, and must be above 0", shakeDepth));
    if (!(resolutionScale >= MIN_RESOLUTION_SCALE && resolutionScale <= 1))
        throw ContentError(
            fmt::format("resolutionScale is {}, and must be from {} to 1", resolutionScale, MIN_RESOLUTION_SCALE));

    // Layer 3 clears the bit of value 8. Numbers out of range are ignored, since a shift by a
    // negative number is undefined.
    std::vector<int> hiddenLayers;
    fields("hiddenLayers", hiddenLayers);
    for (const int layer : hiddenLayers)
        if (layer >= 0 && layer < SceneObject::LAYER_COUNT)
            layerMask &= ~(1u << layer);
}

void Camera::onEnable() {
    The<Stage>().cameras.push_back(this);
}

void Camera::onDisable() {
    std::erase(The<Stage>().cameras, this);
}

Vec2 Camera::PixelSize() const {
    return targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : Engine::Current().screen.Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Mat4 Camera::View() const {
    // Moves the camera to the origin first, then undoes its rotation. The object's scale plays no
    // part.
    return glm::translate(glm::mat4_cast(Inverse(Owner().Rotation())), -Owner().Position());
}

Mat4 Camera::RestingView() const {
    // Adding the shake to each point before the view is the same as standing back by it.
    return glm::translate(View(), shake);
}

glm::ivec2 Camera::ShakeShift() const {
    if (shake == Vec3(0))
        return glm::ivec2(0);
    // The point straight ahead of the place of rest, seen from both places below.
    const Vec3 watched = Owner().Position() - shake + Owner().Forward() * shakeDepth;
    const Mat4 projection = Projection();
    const auto onScreen = [&](const Mat4& view) {
        const Vec4 clip = projection * view * Vec4(watched, 1);
        return Vec2(clip) / clip.w;
    };
    // The picture spans 2 units from -1 to 1, hence the half: a difference of 0.01 on 1000 pixels
    // is 5 pixels.
    return glm::ivec2(glm::round((onScreen(View()) - onScreen(RestingView())) * PixelSize() / 2.0f));
}

float Camera::DrawnFieldOfView() const {
    if (widestAspect <= 0 || targetTexture)
        return fieldOfView;
    // The window reaches beside the screen by as much on either side, give or take the pixel of a centred screen.
    const Screen& screen = Engine::Current().screen;
    const float windowAspect =
        static_cast<float>(screen.width + 2 * screen.besideX) / static_cast<float>(screen.height + 2 * screen.besideY);
    if (windowAspect <= widestAspect)
        return fieldOfView;
    // Tangents, not angles, scale with the picture. A widestAspect of 1 in a window of aspect 2
    // gives a share of 0.5, and 60 degrees become about 32; a narrowestShare of 0.8 would hold the
    // share at 0.8.
    const float share = std::max(narrowestShare, widestAspect / windowAspect);
    return 2 * std::atan(share * std::tan(fieldOfView * DEG_TO_RAD / 2)) / DEG_TO_RAD;
}

Mat4 Camera::Projection() const {
    // The override comes first, so neither the fields nor the aspect affect it.
    if (projectionOverride)
        return *projectionOverride;
    if (!orthographic)
        return Perspective(DrawnFieldOfView(), Aspect(), nearPlane, farPlane);
    const float halfWidth = orthographicSize * Aspect();
    return Orthographic(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearPlane, farPlane);
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
    const Vec4 seen = View() * Vec4(point, 1);
    const Vec4 clip = Projection() * seen;
    // In a perspective view w is the depth: 0 in the camera's own plane, where x and y are
    // returned as 0. Behind the camera x and y come out mirrored, so callers need to look at the
    // sign of z.
    return {clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w / 2.0f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    return WorldToViewport(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ViewportToWorld(const Vec3& point) const {
    // Solving for x and y at the given depth is exact, where inverting the matrix would lose digits to the far plane.
    const Mat4 projection = Projection();
    // What depth alone adds to the clip position. With that taken off, a 2 by 2 system is left for
    // x and y. This needs a projection whose w does not depend on x or y.
    const Vec4 onAxis = projection * Vec4(0, 0, point.z, 1);
    const Vec2 clip = (Vec2(point) * 2.0f - 1.0f) * onAxis.w;
    const Vec2 seen = glm::inverse(glm::mat2(projection)) * (clip - Vec2(onAxis));
    return Owner().Position() + Owner().Rotation() * Vec3(seen, point.z);
}

Vec3 Camera::ScreenToWorld(const Vec3& point) const {
    return ViewportToWorld(point / Vec3(PixelSize(), 1));
}

Ray Camera::ViewportToRay(Vec2 point) const {
    // Two points at different depths give the direction, which works for an orthographic view too,
    // where the rays run parallel.
    const Vec3 origin = ViewportToWorld({point, nearPlane});
    return {origin, Normalized(ViewportToWorld({point, farPlane}) - origin)};
}

void BlurEffect::Describe(Fields& fields) {
    fields("radius", radius);
}

void ColorCorrection::Describe(Fields& fields) {
    fields("saturation", saturation);
}

} // namespace Tarvo
