#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Tarvo {

/// Looks along its object's +Z. Screen points are pixels and viewport points 0..1, both from the bottom left; their z
/// is the distance ahead of the camera, in world units. The conversions also work while it is disabled.
class Camera final : public Component {
public:
    /// The one that the player looks through: of the live cameras that draw to the screen, the last to be enabled.
    static Handle<Camera> Main();

    /// Projection matrices as cameras use them.
    static Mat4 Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane);
    static Mat4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    void Describe(Fields& fields) override;
    void onEnable() override;
    void onDisable() override;

    /// Of the target texture, or else of the screen.
    Vec2 PixelSize() const;
    float Aspect() const;

    Mat4 View() const;
    /// The view from where its object rests, `shake` away from where it stands.
    Mat4 RestingView() const;
    /// How far the shake moves, on the screen, what lies `shakeDepth` ahead: in whole pixels from the bottom left.
    glm::ivec2 ShakeShift() const;
    Mat4 Projection() const;
    /// The vertical angle that it draws, in degrees: fieldOfView, narrowed in a window wider than widestAspect.
    float DrawnFieldOfView() const;
    /// Holds, whatever the fields say, until ResetProjection.
    void SetProjection(const Mat4& matrix) { projectionOverride = matrix; }
    void ResetProjection() { projectionOverride.reset(); }
    Frustum GetFrustum() const { return Frustum::FromMatrix(Projection() * View()); }

    Vec3 WorldToViewport(const Vec3& point) const;
    Vec3 WorldToScreen(const Vec3& point) const;
    Vec3 ViewportToWorld(const Vec3& point) const;
    Vec3 ScreenToWorld(const Vec3& point) const;
    /// Starts on the near plane.
    Ray ViewportToRay(Vec2 point) const;
    Ray ScreenToRay(Vec2 point) const { return ViewportToRay(point / PixelSize()); }

    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// A window wider than this (width over height; 0: none) draws a view as wide across as this aspect would, and
    /// as much less high as it takes to fill the window unstretched: the screen's middle then shows less than on a
    /// phone, but never less than narrowestShare of its height, beyond which the view widens again. Perspective only,
    /// and not into a texture.
    float widestAspect = 0;
    float narrowestShare = 1;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    bool orthographic = false;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    Color background = Colors::BLACK;
    /// One bit for each layer that it draws.
    std::uint32_t layerMask = ~0u;
    /// Draws the solid meshes that share a look with one draw call, each moved into the world's frame by the
    /// processor when it has moved. Worth it where many meshes are in view and most of them hold still. Renderers
    /// whose materials are their own but read the same share the look too: copies that are made to flash or fade now
    /// and then, and meanwhile look as the material they were copied from.
    bool joinsMeshes = false;
    /// A culled renderer whose bounds would be fewer pixels across than this is left out; 0 draws all.
    float smallestPixels = 0;
    /// A transition away from it draws its picture once, when it first shows it together with the other camera's, and
    /// fades that picture as it stands: for a view too dear to draw twice a frame.
    bool freezesWhenLeft = false;
    /// Of the screen's pixels along each side, how many it draws; what the screen shows then is smoothed and stretched
    /// to its size. Less than 1 saves the rasteriser most of its work a pixel for a view that moves every frame, which
    /// is drawn whole each frame anyway. The canvas stays at the screen's own sharpness.
    float resolutionScale = 1;
    /// While its object shakes about a place of rest, how far it stands from there, in the world's frame: what shakes
    /// it sets this each frame. A view of the screen's size that starts from the still layer is then drawn from the
    /// place of rest and its picture moved on the screen by ShakeShift, so that what holds still stays drawn; the
    /// conversions and the frustum keep to where it stands.
    Vec3 shake{0};
    /// The distance ahead at which a shaken picture moves as the world there would: that of what the player watches.
    float shakeDepth = 10;
    /// While this is set it draws into the texture, ahead of the main camera.
    Handle<Texture> targetTexture;

private:
    std::optional<Mat4> projectionOverride;
};

/// While enabled, blurs the picture of the camera on its object.
class BlurEffect final : public Component {
public:
    void Describe(Fields& fields) override;

    /// As a fraction of the picture's height.
    float radius = 0.012f;
};

/// While enabled, changes the colours of the camera on its object.
class ColorCorrection final : public Component {
public:
    void Describe(Fields& fields) override;

    /// 0 is black and white.
    float saturation = 1;
};

} // namespace Tarvo
