#pragma once

#include "engine/render/KeptFrame.h"
#include "engine/render/OverlayPass.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ScenePass.h"
#include "engine/render/StillLayer.h"
#include "engine/render/Stretch.h"

namespace Tarvo {

/// Puts a frame together: the cameras, their effects, the transition between two of them, and the overlay.
class Compositor {
public:
    Compositor();

    /// The canvas fills `area`, and the main camera the whole `surface` around it.
    void Draw(const PixelRect& area, const PixelRect& surface, const Signal<OverlayPainter&>& overlay);
    /// False when it found nothing to draw, nor had the steps of WarmUpSome since the last WarmUp.
    bool WarmUp(const PixelRect& area, const PixelRect& surface);
    /// A part of the scene's warm-up; true when it is all done. The scene's looks are drawn until `until`.
    bool WarmUpSome(const PixelRect& area, const PixelRect& surface, int looks, std::optional<WarmDeadline> until = {});
    /// 0 until WarmUpSome has begun, and 1 once WarmUp has run.
    float WarmedShare() const;
    FrameStats Stats() const { return device.stats; }

    /// See Graphics::SetStretchesOnProcessor.
    bool stretchesOnProcessor = true;

private:
    /// What happens to a camera's picture on its way to the screen.
    struct Grade {
        float saturation = 1;
        /// Painted over it, as strongly as its alpha says.
        Color veil = Colors::CLEAR;
        /// Against what is on the screen already.
        float opacity = 1;

        bool operator==(const Grade&) const = default;
    };

    void frame(const PixelRect& area, const PixelRect& surface);
    void drawIntoTexture(const Camera& camera);
    void drawTransition(const CameraTransition& transition);
    void show(const Camera* camera, Grade grade);
    /// Shows the picture of the camera that the transition leaves (Camera::freezesWhenLeft): while it shows alone,
    /// as it is, and once it shows with the other, as it was last alone.
    void showFrozen(const CameraTransition& transition, bool isFrozen, Grade grade);
    /// The picture on its way to the screen, with the camera's own effects.
    void showPicture(const Camera& camera, const RenderTarget& picture, Grade grade);
    /// Stretches a sharp picture smaller than the screen onto it, as `screen/stretch` does, on the processor in bands
    /// on two threads (Stretcher), and copies each band onto the screen as it is done: the driver pays for each pixel
    /// of a pass over the screen about twice what the filter's arithmetic and the copies cost here.
    void stretchOntoScreen(const RenderTarget& picture);
    /// Draws the main camera's picture onto the screen, starting from what holds still. False when it cannot.
    bool showFromStillLayer(const Camera& camera);
    void bindScene();
    /// Binds the target that the camera's picture is drawn into: the scene, or one smaller by its resolution scale,
    /// kept apart so that a transition between the two makes neither anew each frame.
    RenderTarget& bindScene(const Camera& camera);
    /// The smoothed picture of the main camera, with the scene's depth, on its way to the screen.
    void bindComposed();
    /// Draws the items that are not solid into it, which the overlay's drawing then copies onto the screen.
    void showComposed();
    /// Smooths the edges of `from`'s picture in `areas` into the same areas of `into`, a target of the screen's size
    /// and kind (RenderTarget::BindForScreen), on the processor (Smooth), which then stays bound.
    void smoothOnProcessor(const RenderTarget& from, const RenderTarget& into, std::span<const PixelRect> areas);
    /// Copies the composed picture onto the screen moved by `shift`, in pixels from the bottom left.
    void copyShiftedOntoScreen(const RenderTarget& picture, glm::ivec2 shift);
    /// The overlay over the scene's picture, if that is still to be copied onto the screen.
    void drawOverlay(const RenderTarget* picture, bool isSceneHidden);
    Texture& blur(Texture& picture, float radius);
    /// A sharp picture, as the scene is drawn, has its edges smoothed on the way, and is stretched if it is smaller.
    void present(Texture* picture, const Grade& grade, bool isSharp = false);
    void cover(Shader* shader, Texture* picture, bool blends = false);
    /// Draws `picture` through the still layer's targets and into the composed picture, each way that a frame does.
    void warmStillLayer(Texture& picture);
    /// Draws the overlay's warm-up into a target of its layer's kind, once a camera needs the layer.
    void warmOverlayLayer();
    /// Covers only these areas of the bound target, in its pixels.
    void cover(Shader* shader, Texture* picture, std::span<const PixelRect> areas);
    void bindScreen();

    Device device;
    ScenePass scenePass{device};
    /// How far WarmUpSome has come.
    int warmStage = 0;
    bool isWarm = false;
    bool isOverlayLayerWarm = false;
    /// ScenePass::WarmedCount at the end of the last WarmUp.
    int warmedAtEnd = -1;
    OverlayPass overlayPass{device};
    OverlayRecording overlayRecording;
    OverlayRecording lastOverlayRecording;
    KeptFrame keptFrame;
    /// The overlay, when it is laid over the scene as the scene is stretched onto the screen.
    OverlayLayer overlayLayer;
    /// Whether this frame's scene may take the overlay as it is stretched, and whether it took it.
    bool isOverlayLayable = false;
    bool isOverlayLaid = false;
    StreamBuffers coverBuffers;
    Handle<Shader> copyShader = Shader::Find("screen/copy");
    Handle<Shader> gradeShader = Shader::Find("screen/grade");
    Handle<Shader> smoothShader = Shader::Find("screen/smooth");
    Handle<Shader> smoothGradeShader = Shader::Find("screen/smooth_grade");
    Handle<Shader> stretchShader = Shader::Find("screen/stretch");
    Handle<Shader> stretchGradeShader = Shader::Find("screen/stretch_grade");
    Handle<Shader> blurShader = Shader::Find("screen/blur");
    ShaderProperties properties;

    /// Where the cameras draw, and the canvas.
    PixelRect viewport;
    PixelRect canvasArea;
    /// One sample a pixel: multisampling would cost a software rasteriser most of the frame.
    RenderTarget scene;
    RenderTarget smallScene;
    /// Whose picture is drawn, within one frame, and into which target.
    const Camera* drawnView = nullptr;
    RenderTarget* drawnScene = nullptr;
    StillLayer stillLayer;
    /// What the still layer's frames and the rest are drawn into over the smoothed picture, upside down.
    RenderTarget composed;
    /// Whether this frame's picture is in `composed`, to be copied onto the screen.
    bool isComposed = false;
    /// How far the shake of the view moves this frame's composed picture on the screen.
    glm::ivec2 composedShift{0};
    std::vector<Vec2> areaCorners;
    /// The picture read back to be smoothed on the processor, around the areas smoothed, and those areas smoothed.
    std::vector<PixelRect> grownAreas;
    std::vector<std::uint8_t> readPixels;
    std::vector<std::uint8_t> smoothedPixels;
    std::vector<std::uint32_t> areaIndices;
    RenderTarget textureScene;
    /// The picture of the camera that a transition leaves, frozen, and the transition that it was taken for.
    RenderTarget frozen;
    std::pair<const CameraTransition*, std::int64_t> frozenFor{nullptr, 0};
    GpuObject textureFramebuffer;
    std::array<RenderTarget, 2> blurred;
    /// A smaller picture read back, and stretched onto the screen on its way there.
    std::vector<std::uint8_t> smallPixels;
    std::vector<std::uint8_t> stretchedPixels;
    RenderTarget stretched;
    Stretcher stretcher;
};

} // namespace Tarvo
