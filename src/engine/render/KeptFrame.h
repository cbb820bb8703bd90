#pragma once

#include "engine/render/OverlayPass.h"
#include "engine/render/RenderTarget.h"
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
    /// The next frame is drawn whole.
    void Forget() { isKept = false; }

private:
    /// Reads the scene's picture and marks where it differs from the last one, and the overlay does not hide it.
    void compareScene(const RenderTarget& scene);

    RenderTarget picture;
    bool isKept = false;
    /// While above 0, frames are neither compared nor kept.
    int restingFrames = 0;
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

} // namespace Tarvo
