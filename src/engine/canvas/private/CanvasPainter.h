#pragma once

#include "engine/canvas/UiRect.h"
#include "engine/render/Overlay.h"

namespace Tarvo {

/// Draws a canvas in few batches. A graphic joins an earlier batch of its texture if nothing in between overlaps it.
/// All buffers are kept from frame to frame.
class CanvasPainter {
public:
    void Draw(const SceneObject& root, OverlayPainter& overlay);

private:
    static constexpr int GRID_COLUMNS = 64;
    static constexpr int GRID_ROWS = 128;

    /// What an object hands down to its children.
    struct Inherited {
        Color tint;
        /// The squash of a pressed control, applied on the screen.
        float scale = 1;
        Vec2 shift;

        Vec2 ToScreen(const Mat4& matrix, Vec2 local) const;
    };

    struct Batch {
        /// Null while it only holds glyphs, and when it is plain.
        Texture* picture = nullptr;
        /// It holds one plain drawing, and nothing joins it.
        bool isPlain = false;
        std::vector<OverlayVertex> vertices;
        /// The cells of the screen that it touches, a bit to a column.
        std::array<std::uint64_t, GRID_ROWS> cells{};
    };

    void visit(const SceneObject& object, Inherited inherited);
    void addGraphic(Graphic& graphic, const Inherited& inherited);
    Batch& batchFor(Texture* picture, Vec2 low, Vec2 high, bool isPlain = false);

    std::vector<Batch> batches;
    size_t batchCount = 0;
    /// Of the masks around the object that is being visited.
    std::vector<HalfPlane> clipPlanes;
    /// The screen's edges, which cut all but what bleeds.
    std::array<HalfPlane, 4> screenPlanes;
    UiMesh onScreen;
    /// 0, 1, 2...
    std::vector<std::uint32_t> indices;
    Vec2 screenSize;
    /// In pixels, how far the window goes on beyond the screen on each side.
    Vec2 windowBeside;
};

} // namespace Tarvo
