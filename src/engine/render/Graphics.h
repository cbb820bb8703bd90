#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Signal.h"
#include "engine/render/Overlay.h"

#include <chrono>
#include <memory>
#include <optional>

namespace Tarvo {

class Camera;
class CameraTransition;
class Compositor;
class Renderer;

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Items that the frame took from the still layer instead of drawing them.
    int heldItems = 0;
    /// Pixels that the frame smoothed again around what moved over the still layer.
    int resmoothedPixels = 0;
    /// The overlay covered the whole screen with an opaque picture, so the main camera was not drawn.
    bool isSceneHidden = false;
    /// Pixels of the surface over which the overlay was drawn: the canvas, or only where it or the scene under it
    /// changed since the frame before.
    int redrawnOverlayPixels = 0;
};

/// How the graphics driver is started (`settings/Driver`): read once the game's assets are known, before the first
/// graphics context.
class DriverSettings final : public SettingsAsset {
public:
    static constexpr std::string_view PATH = "settings/Driver";
    static constexpr int DEFAULT_RASTERISER_THREADS = 2;
    static constexpr int MOST_RASTERISER_THREADS = 16;

    /// The running game's, or the defaults where it has none or they cannot be read (which the log says).
    static DriverSettings Read();

    void Describe(Fields& fields) override;

    /// Threads of Mesa's rasteriser besides the game's own. Each adds work to every frame; with none the game's thread
    /// rasterises, and a frame takes as long by the clock as its work.
    int rasteriserThreads = DEFAULT_RASTERISER_THREADS;
};

/// The system that draws: `The<Graphics>()`. In each frame that is drawn it paints the cameras and then the overlay
/// into the default framebuffer. Until Attach it draws nothing and needs no graphics context.
class Graphics final : public virtual Object {
public:
    Graphics();
    ~Graphics() override;

    /// Sets up the driver for the game (DriverSettings). Call it before the process makes its first graphics context.
    /// With no count, the defaults'.
    static void PrepareDriver(std::optional<int> rasteriserThreads = {});

    /// Starts drawing with the OpenGL ES 3.0 context that is current on this thread, which must outlive the engine.
    /// Its framebuffer should be RGBA8 and have no depth and no multisampling: the cameras bring their own.
    void Attach();
    bool IsAttached() const { return compositor != nullptr; }

    /// Where the picture goes in the framebuffer, from the bottom left: the canvas and the cameras' views. It should be
    /// as large as Engine::screen. By default it is that, in the corner. The main camera's view is widened to fill the
    /// whole framebuffer, `surface` pixels (by default the viewport with as much again on its other sides), so that
    /// the world goes on around the picture.
    void SetViewport(const PixelRect& value, std::optional<glm::ivec2> surface = {}) {
        viewport = value;
        surfaceSize = surface;
    }
    PixelRect Viewport() const;
    /// The whole framebuffer.
    PixelRect Surface() const;

    /// Compiles the shaders and uploads what the renderers of all scenes use, also the inactive ones, so that nothing
    /// stalls on first use. Call it behind a loading screen; it is cheap to repeat, and does nothing before Attach.
    void WarmUp();
    /// The scene's part of it, a few looks at a time, so that a loading screen can go on moving meanwhile: true when
    /// it is all done, and at once before Attach. WarmUp still finishes the job, quickly after this, and gives back the
    /// pages that generating the code needed.
    bool WarmUpSome(int looks);
    /// Steps of WarmUpSome, a few dozen looks each, until they have taken `budget` or it is all done, which it
    /// answers; between steps it gives back the mapped files' pages once enough of them have come in. A look whose
    /// shader's code is not in the driver's cache may take some tens of milliseconds, and is never cut short, so a
    /// frame can go over by one look or one step.
    bool WarmUpWithin(std::chrono::duration<double, std::milli> budget);
    /// How far the warm-up has come: 0 before WarmUpSome, 1 after WarmUp, and 1 before Attach, when there is none.
    float WarmedShare() const;

    /// Draws the game as it stands. Phase::Draw calls this.
    void Draw();
    /// That part of the framebuffer, the viewport by default, as it was last drawn. In a window, call this before the
    /// buffers are swapped.
    Image ReadPicture(std::optional<PixelRect> part = {}) const;
    /// Waits until the driver has finished the picture, for timing.
    void Finish() const;
    /// Of the last frame that was drawn.
    FrameStats Stats() const;
    /// Whether a sharp picture drawn smaller than the screen is stretched onto it on the processor (the default), or by
    /// the driver's shader as a graded one is, which gives the same picture within a level. Call it after Attach.
    void SetStretchesOnProcessor(bool value);

    /// Sent in every drawn frame, after the cameras, also when there is none.
    Signal<OverlayPainter&> overlay;

private:
    std::optional<PixelRect> viewport;
    std::optional<glm::ivec2> surfaceSize;
    std::unique_ptr<Compositor> compositor;
    bool warmUpSome(int looks, std::optional<std::chrono::steady_clock::time_point> until);

    /// Of the steps of WarmUpSome since the driver's pages were last given back.
    std::chrono::duration<double, std::milli> warmedSinceRelease{0};
    /// The mapped files' resident bytes just after the driver's pages were last given back.
    long filesAfterRelease = 0;
};

} // namespace Tarvo
