#pragma once

#include "engine/render/OverlayPass.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Stretch.h"
#include "engine/render/TileMask.h"

#include <optional>

namespace Tarvo {

/// The last frame's picture, scene and overlay together, kept so that the next one draws the overlay again only where
/// it or the scene under it changed: a menu's papers over a farm that only stirs. Blended pixels are the dearest that
/// the software rasteriser draws, and such an overlay covers the screen more than once.
///
/// What changed in the scene is found by reading its picture back and comparing it with the last, which costs about
/// as much as a copy of the screen, and in the overlay by comparing its batches with the last frame's.
class KeptFrame {
public:
    /// Where this frame must be drawn anew, in the surface's pixels from its bottom left, in at most a few rectangles;
    /// none when it is to be drawn whole. `scene` is the scene's picture, a target of the screen's kind (its rows
    /// from the top), of the surface's size, or null when the overlay hides it.
    std::optional<std::span<const PixelRect>> Changes(const OverlayRecording& overlay, const OverlayRecording& before,
                                                      const RenderTarget* scene, const PixelRect& canvas,
                                                      const PixelRect& surface);
    /// The kept picture onto the screen, all of it.
    void Restore() const;
    /// Keeps what is on the screen now, with the overlay that was drawn into it.
    void Keep(Device& device);
    /// The next frame is drawn whole. Once frames have gone unkept for a while, as in play after a menu, the picture
    /// and the scene's last two are given back: three buffers of the screen's size.
    void Forget();

private:
    /// Two seconds at most, for Forget is called once or twice a frame.
    static constexpr int FORGOTTEN_BEFORE_RELEASE = 120;

    /// Reads the scene's picture and marks where it differs from the last one, and the overlay does not hide it.
    void compareScene(const RenderTarget& scene);

    RenderTarget picture;
    bool isKept = false;
    /// While above 0, frames are neither compared nor kept.
    int restingFrames = 0;
    /// Calls of Forget since the overlay was last worth keeping.
    int forgotten = 0;
    /// Whether this frame is drawn anew only in `areas`.
    bool isDrawnInAreas = false;
    PixelRect keptCanvas;
    PixelRect keptSurface;
    bool hadScene = false;
    /// The scene's pictures of this frame and the last, rows from the top.
    std::vector<std::uint8_t> scenePixels;
    std::vector<std::uint8_t> lastScenePixels;
    TileMask changed;
    /// What the overlay's opaque pictures hide.
    TileMask covered;
    std::vector<PixelRect> areas;
    std::vector<int> openColumns;
};

/// The overlay alone, kept over a clear ground in a layer of its own, its colours multiplied by their alpha as the
/// overlay's shaders blend them, and read back, so that the processor lays it over a picture that it writes anyway,
/// such as a scene stretched onto the screen (LayOver). Each frame draws it anew only where it changed since the last
/// (OverlayRecording::MarkChanges), so that in most frames the driver blends no pixel of it: the numbers that count
/// up, and little else.
///
/// Laid over a picture, one layer of the overlay gives the bytes that the driver's blender gives; where its pictures
/// lie over each other they are blended together first, which rounds otherwise by a level here and there.
class OverlayLayer {
public:
    /// Brings the layer to the overlay as it is: anew where it differs from `before`, which the layer holds, or all of
    /// it if the layer holds nothing or another canvas. False, and the layer forgotten, when the overlay changed over
    /// so much of the surface that it is better drawn over the screen, as while a menu slides in: then it is not tried
    /// again for some frames.
    bool Update(Device& device, OverlayPass& pass, const OverlayRecording& overlay, const OverlayRecording& before,
                const PixelRect& canvas, const PixelRect& surface);
    /// The layer as the last Update left it.
    Overlaid Laid() const;
    /// The next Update draws it whole.
    void Forget() { isKept = false; }
    /// Forgets it and gives its buffers back.
    void Release();
    /// Of the last Update: the pixels drawn anew.
    int RedrawnPixels() const { return redrawn; }

private:
    RenderTarget target;
    /// Rows from the bottom, as read back.
    std::vector<std::uint8_t> pixels;
    bool isBgra = false;
    /// For each square, whether any of its pixels shows.
    std::vector<std::uint8_t> shows;
    glm::ivec2 tiles{0};
    bool isKept = false;
    /// While above 0, the overlay is drawn over the screen.
    int restingFrames = 0;
    PixelRect keptCanvas;
    PixelRect keptSurface;
    TileMask changed;
    std::vector<PixelRect> areas;
    /// Clear texels, for what is drawn anew.
    std::vector<std::uint8_t> clear;
    int redrawn = 0;
};

} // namespace Tarvo
