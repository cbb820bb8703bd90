/*
 * Turns a tree of canvas objects into batches of screen-space vertices and hands them to the
 * overlay. The walk takes a parent before its children and passes tint, squash and shift down by
 * value, while the clip planes of masks sit on one shared stack. Each graphic that can be seen is
 * moved to the screen, clipped and appended to a batch that keeps the painting order. The buffers
 * are members that each Draw overwrites, so calls on one painter must not overlap.
 */
#include "engine/canvas/private/CanvasPainter.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/private/SpriteAtlas.h"
#include "engine/scene/Engine.h"
#include "engine/text/GlyphAtlas.h"

namespace Tarvo {

namespace {

constexpr float PRESS_SQUASH = 0.08f;
constexpr float PRESS_DARKENING = 0.12f;
constexpr float INVISIBLE = 0.5f / 255;

} // namespace

Vec2 CanvasPainter::Inherited::ToScreen(const Mat4& matrix, Vec2 local) const {
    return (Vec2(matrix[0]) * local.x + Vec2(matrix[1]) * local.y + Vec2(matrix[3])) * scale + shift;
}

void CanvasPainter::Draw(const SceneObject& root, OverlayPainter& overlay) {
    GlyphAtlas& glyphs = The<GlyphAtlas>();
    // Comes before the walk: it finishes the decodings that are due and settles whether the atlas
    // may wait for others.
    The<SpriteAtlas>().BeginDrawing();
    const Screen& screen = Engine::Current().screen;
    screenSize = screen.Size();
    windowBeside = Vec2(screen.besideX, screen.besideY);
    screenPlanes = PlanesOf(CornersOf({Vec2(0), screenSize}));
    // When the glyph atlas starts afresh on the way, the labels before that point need building again.
    for (int attempt = 0, generation = -1; attempt < 2 && generation != glyphs.Generation(); ++attempt) {
        // Read before the walk, so that a change during it brings on the second and last pass.
        generation = glyphs.Generation();
        batchCount = 0;
        clipPlanes.clear();
        visit(root, {});
    }
    // Batches past batchCount are left from fuller frames and kept for their buffers.
    for (const Batch& batch : std::span(batches).first(batchCount)) {
        while (indices.size() < batch.vertices.size())
            indices.push_back(static_cast<std::uint32_t>(indices.size()));
        overlay.Draw({.vertices = batch.vertices,
                      .indices = std::span(indices).first(batch.vertices.size()),
                      .picture = batch.picture,
                      .glyphs = batch.isPlain ? nullptr : &glyphs.GetTexture(),
                      .isPlain = batch.isPlain});
    }
    The<SpriteAtlas>().PackNext();
    The<SpriteAtlas>().ReleaseUnused();
}

void CanvasPainter::visit(const SceneObject& object, Inherited inherited) {
    const size_t planesAbove = clipPlanes.size();
    if (const UiRect* rect = UiRect::Of(object)) {
        const UiRect::Companions& on = rect->companions;
        if (on.group)
            inherited.tint.a *= on.group->DrawnAlpha();
        // Leaves out the whole subtree, and returns before any plane is pushed, so there is
        // nothing to take back.
        if (inherited.tint.a < INVISIBLE)
            return;
        if (const float depth = on.pressed ? on.pressed->PressDepth() : 0; depth != 0) {
            const Vec2 center = inherited.ToScreen(object.LocalToWorld(), rect->Area().Center());
            const float squash = 1 - PRESS_SQUASH * depth;
            const float shade = 1 - PRESS_DARKENING * Clamp01(depth);
            // Squashes about the centre on top of what was inherited. At depth 1 with centre 100,
            // scale 1 and shift 0, the scale becomes 0.92 and the shift 8, so 100 stays and 200
            // goes to 192.
            inherited = {inherited.tint * Color{shade, shade, shade}, inherited.scale * squash,
                         center + (inherited.shift - center) * squash};
        }
        // Drawn before the children, so beneath them, and before its own mask's planes are pushed,
        // so that the mask does not cut it.
        if (on.graphic && on.graphic->IsLive())
            Guarded(on.graphic, "drawing", [&] { addGraphic(*on.graphic, inherited); });
        if (on.masks > 0) {
            std::array<Vec2, 4> corners = CornersOf(rect->Area());
            for (Vec2& corner : corners)
                corner = inherited.ToScreen(object.LocalToWorld(), corner);
            std::ranges::copy(PlanesOf(corners), std::back_inserter(clipPlanes));
        }
    }
    for (const auto& child : object.Children())
        if (child->IsActiveSelf())
            visit(*child, inherited);
    clipPlanes.resize(planesAbove);
}

void CanvasPainter::addGraphic(Graphic& graphic, const Inherited& inherited) {
    Color tint = inherited.tint * graphic.Fade();
    tint.a *= graphic.AnimatedAlpha();
    if (tint.a * graphic.GetColor().a < INVISIBLE)
        return;

    const Graphic::Drawing& drawing = graphic.GetDrawing();
    const Mat4& matrix = graphic.Owner().LocalToWorld();
    onScreen = drawing.mesh;
    // An empty mesh leaves these bounds inverted, and the test against the screen then drops it.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (UiVertex& vertex : onScreen) {
        vertex.position = inherited.ToScreen(matrix, vertex.position);
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    // What bleeds may lie wholly beside the screen, over the rest of the window.
    const Vec2 beside = graphic.Bleeds() ? windowBeside : Vec2();
    if (!(low.x < screenSize.x + beside.x && low.y < screenSize.y + beside.y && high.x > -beside.x &&
          high.y > -beside.y))
        return;
    Clip(onScreen, clipPlanes);
    if (!graphic.Bleeds() && !(low.x >= 0 && low.y >= 0 && high.x <= screenSize.x && high.y <= screenSize.y))
        Clip(onScreen, screenPlanes);
    if (onScreen.empty())
        return;

    // The bounds are from before clipping, so they may mark too many cells: that can cost a merge
    // but not the order.
    Batch& batch = batchFor(drawing.picture, low, high, drawing.isPlain);
    const float isGlyph = drawing.picture || drawing.isPlain ? 0 : 1;
    for (const UiVertex& vertex : onScreen)
        batch.vertices.push_back({vertex.position, vertex.uv, Rgba::From(vertex.color * tint), isGlyph});
}

CanvasPainter::Batch& CanvasPainter::batchFor(Texture* picture, Vec2 low, Vec2 high, bool isPlain) {
    const auto cellOf = [&](Vec2 pixel) {
        const Vec2 grid(GRID_COLUMNS, GRID_ROWS);
        return glm::ivec2(glm::clamp(pixel / screenSize * grid, Vec2(0), grid - 1.0f));
    };
    const glm::ivec2 first = cellOf(low);
    const glm::ivec2 last = cellOf(high);
    // One bit for each column from first to last: columns 2 to 4 give 0b111 << 2, or 0b11100. The
    // clamp in cellOf keeps both shifts within 0 to 63.
    const std::uint64_t columns = ~std::uint64_t{0} >> (GRID_COLUMNS - 1 - (last.x - first.x)) << first.x;
    const auto rowsOf = [&](Batch& batch) { return std::span(batch.cells).subspan(first.y, last.y - first.y + 1); };

    Batch* chosen = nullptr;
    // Goes back from the newest batch and keeps the earliest that fits. A plain drawing skips the
    // search and gets its own batch.
    for (size_t index = batchCount; index-- > 0 && !isPlain;) {
        Batch& batch = batches[index];
        if (!batch.isPlain && (!picture || !batch.picture || batch.picture == picture))
            chosen = &batch;
        // Tested after the choice, since an overlapped batch may itself be joined: its new
        // vertices follow its old ones. Going further back would paint beneath it.
        if (std::ranges::any_of(rowsOf(batch), [&](std::uint64_t row) { return (row & columns) != 0; }))
            break;
    }
    if (!chosen) {
        if (batchCount == batches.size())
            batches.emplace_back();
        chosen = &batches[batchCount++];
        chosen->picture = nullptr;
        chosen->isPlain = isPlain;
        chosen->vertices.clear();
        chosen->cells = {};
    }
    // A batch of glyphs alone takes on the first picture that joins it.
    if (picture)
        chosen->picture = picture;
    for (std::uint64_t& row : rowsOf(*chosen))
        row |= columns;
    return *chosen;
}

} // namespace Tarvo
