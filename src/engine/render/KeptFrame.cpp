#include "engine/render/KeptFrame.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace Tarvo {

namespace {

/// The side of the squares that are compared, in pixels.
constexpr int TILE = 8;
/// The overlay is drawn once for each area, so the changes are gathered into no more than this many, and fewer while
/// the batches drawn in them add up to more than twice as many as the overlay has.
constexpr size_t MOST_AREAS = 8;
/// Past this share of the surface, the frame is drawn whole.
constexpr float WHOLE_SHARE = 0.6f;
/// After a frame that changed that much, as every frame of a screen that turns does, so many are drawn whole and not
/// kept before the next is compared again.
constexpr int RESTING_FRAMES = 30;
/// Past this share of the surface drawn anew, the overlay layer is dropped: it would cost what drawing the overlay
/// over the screen does, and its reading back and laying over besides.
constexpr float LAID_SHARE = 0.3f;

int areaOf(const PixelRect& rect) {
    return rect.width * rect.height;
}

PixelRect unionOf(const PixelRect& a, const PixelRect& b) {
    const glm::ivec2 from = glm::min(glm::ivec2(a.x, a.y), glm::ivec2(b.x, b.y));
    const glm::ivec2 to =
        glm::max(glm::ivec2(a.x + a.width, a.y + a.height), glm::ivec2(b.x + b.width, b.y + b.height));
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

/// Joins the two areas whose union adds the fewest pixels, the first such pair in order, until there are no more than
/// `most`. A frame of the hub can bring a hundred areas and more, so each area keeps its best partner among those after
/// it, and only the areas whose partner took part in a join look again.
void gather(std::vector<PixelRect>& areas, size_t most) {
    const size_t count = areas.size();
    if (count <= most)
        return;
    const auto cost = [&](size_t i, size_t j) {
        return areaOf(unionOf(areas[i], areas[j])) - areaOf(areas[i]) - areaOf(areas[j]);
    };
    std::vector<bool> isLeft(count, true);
    std::vector<size_t> partner(count, count);
    std::vector<int> partnerCost(count, std::numeric_limits<int>::max());
    const auto findPartner = [&](size_t i) {
        partner[i] = count;
        partnerCost[i] = std::numeric_limits<int>::max();
        for (size_t j = i + 1; j < count; ++j)
            if (isLeft[j])
                if (const int c = cost(i, j); c < partnerCost[i]) {
                    partnerCost[i] = c;
                    partner[i] = j;
                }
    };
    for (size_t i = 0; i < count; ++i)
        findPartner(i);
    for (size_t left = count; left > most; --left) {
        size_t first = count;
        for (size_t i = 0; i < count; ++i)
            if (isLeft[i] && partner[i] < count && (first == count || partnerCost[i] < partnerCost[first]))
                first = i;
        const size_t second = partner[first];
        areas[first] = unionOf(areas[first], areas[second]);
        isLeft[second] = false;
        for (size_t i = 0; i < second; ++i) {
            if (!isLeft[i] || i == first)
                continue;
            if (partner[i] == first || partner[i] == second) {
                findPartner(i);
            } else if (i < first) {
                // Only its cost to the grown area has changed.
                const int c = cost(i, first);
                if (c < partnerCost[i] || (c == partnerCost[i] && first < partner[i])) {
                    partnerCost[i] = c;
                    partner[i] = first;
                }
            }
        }
        findPartner(first);
    }
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i)
        if (isLeft[i])
            areas[kept++] = areas[i];
    areas.resize(kept);
}

/// Where the overlay changed since `before`, gathered into few areas, the fewer while the batches drawn in them add up
/// to more than twice as many as the overlay has; and the pixels that they cover.
int gatherChanges(const OverlayRecording& overlay, const OverlayRecording& before, TileMask& changed, glm::ivec2 offset,
                  std::vector<PixelRect>& areas) {
    overlay.MarkChanges(before, changed, offset);
    const std::span<const PixelRect> marked = changed.Areas();
    areas.assign(marked.begin(), marked.end());
    gather(areas, MOST_AREAS);
    // The overlay is drawn once for each area, and a draw call has a cost of its own.
    const auto drawnBatches = [&] {
        size_t batches = 0;
        for (const PixelRect& area : areas)
            batches += overlay.BatchesMeeting(area, offset);
        return batches;
    };
    while (areas.size() > 1 && drawnBatches() > 2 * overlay.BatchCount())
        gather(areas, areas.size() - 1);
    int pixels = 0;
    for (const PixelRect& area : areas)
        pixels += areaOf(area);
    return pixels;
}

} // namespace

std::optional<std::span<const PixelRect>> KeptFrame::Changes(const OverlayRecording& overlay,
                                                             const OverlayRecording& before, const RenderTarget* scene,
                                                             const PixelRect& canvas, const PixelRect& surface) {
    isDrawnInAreas = false;
    forgotten = 0;
    const bool isResting = restingFrames > 0;
    restingFrames -= isResting ? 1 : 0;
    const bool isWhole = !std::exchange(isKept, false) || isResting || canvas != keptCanvas || surface != keptSurface ||
                         (scene != nullptr) != hadScene;
    keptCanvas = canvas;
    keptSurface = surface;
    hadScene = scene != nullptr;
    const glm::ivec2 offset(canvas.x - surface.x, canvas.y - surface.y);
    changed.Reset({surface.width, surface.height}, TILE);
    // Read even for a frame drawn whole, if it is kept, for the next to compare with.
    if (scene && restingFrames == 0) {
        covered.Reset({surface.width, surface.height}, TILE);
        overlay.MarkCovered(covered, offset);
        compareScene(*scene);
    }
    if (isWhole)
        return std::nullopt;

    const int pixels = gatherChanges(overlay, before, changed, offset, areas);
    if (static_cast<float>(pixels) > WHOLE_SHARE * static_cast<float>(areaOf(surface))) {
        restingFrames = RESTING_FRAMES;
        return std::nullopt;
    }
    isDrawnInAreas = true;
    return areas;
}

void KeptFrame::compareScene(const RenderTarget& scene) {
    const int width = keptSurface.width;
    const int height = keptSurface.height;
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::swap(scenePixels, lastScenePixels);
    const bool isNewSize = lastScenePixels.size() != rowBytes * height;
    scenePixels.resize(rowBytes * height);

    // In the target's own order, whichever it is: only whether two frames differ counts.
    scene.ReadBack({width, height}, scenePixels);
    if (isNewSize) {
        changed.MarkAll();
        return;
    }

    // Most rows differ somewhere, so the squares of each are compared a word at a time.
    const auto differs = [](const std::uint8_t* a, const std::uint8_t* b, size_t bytes) {
        std::uint64_t difference = 0;
        for (size_t at = 0; at + 8 <= bytes; at += 8) {
            std::uint64_t x = 0;
            std::uint64_t y = 0;
            std::memcpy(&x, a + at, 8);
            std::memcpy(&y, b + at, 8);
            difference |= x ^ y;
        }
        for (size_t at = bytes / 8 * 8; at < bytes; ++at)
            difference |= a[at] ^ b[at];
        return difference != 0;
    };
    const size_t tileBytes = TILE * 4;
    const int columns = (width + TILE - 1) / TILE;
    const int tileRows = (height + TILE - 1) / TILE;
    std::vector<int>& open = openColumns;
    for (int tileRow = 0; tileRow < tileRows; ++tileRow) {
        // The squares of the row that are neither hidden nor known to differ, each until one of its rows differs.
        open.clear();
        for (int column = 0; column < columns; ++column)
            if (!covered.IsTileMarked({column, tileRow}) && !changed.IsTileMarked({column, tileRow}))
                open.push_back(column);
        // The first row is the top.
        const int lastRow = height - 1 - tileRow * TILE;
        for (int row = std::max(0, lastRow - TILE + 1); row <= lastRow && !open.empty(); ++row) {
            const std::uint8_t* now = scenePixels.data() + rowBytes * row;
            const std::uint8_t* then = lastScenePixels.data() + rowBytes * row;
            for (size_t at = open.size(); at-- > 0;) {
                const size_t from = static_cast<size_t>(open[at]) * tileBytes;
                if (differs(now + from, then + from, std::min(tileBytes, rowBytes - from))) {
                    changed.MarkTile({open[at], tileRow});
                    open[at] = open.back();
                    open.pop_back();
                }
            }
        }
    }
}

void KeptFrame::Forget() {
    isKept = false;
    if (++forgotten != FORGOTTEN_BEFORE_RELEASE)
        return;
    // The next frame that is kept reads its scene as new, and is drawn whole.
    picture.Release();
    scenePixels = {};
    lastScenePixels = {};
}

void KeptFrame::Restore() const {
    picture.CopyOntoScreen(keptSurface);
}

void KeptFrame::Keep(Device& device) {
    if (restingFrames > 0)
        return;
    picture.BindForScreen(device, keptSurface.width, keptSurface.height);
    // What lies outside the areas is as it was kept.
    if (isDrawnInAreas)
        for (const PixelRect& area : areas)
            picture.CopyFromScreen(keptSurface, area);
    else
        picture.CopyFromScreen(keptSurface);
    isKept = true;
}

bool OverlayLayer::Update(Device& device, OverlayPass& pass, const OverlayRecording& overlay,
                          const OverlayRecording& before, const PixelRect& canvas, const PixelRect& surface) {
    redrawn = 0;
    if (restingFrames > 0) {
        --restingFrames;
        isKept = false;
        return false;
    }
    const glm::ivec2 size(surface.width, surface.height);
    const glm::ivec2 offset(canvas.x - surface.x, canvas.y - surface.y);
    const bool isWhole = !std::exchange(isKept, false) || canvas != keptCanvas || surface != keptSurface;
    areas.clear();
    if (isWhole) {
        areas.push_back({0, 0, size.x, size.y});
    } else {
        changed.Reset(size, TILE);
        const int changedPixels = gatherChanges(overlay, before, changed, offset, areas);
        if (static_cast<float>(changedPixels) > LAID_SHARE * static_cast<float>(areaOf(surface))) {
            restingFrames = RESTING_FRAMES;
            return false;
        }
    }
    keptCanvas = canvas;
    keptSurface = surface;
    // Cleared, and drawn as the screen would be, the right way up. A clear within a scissor costs the driver a draw
    // call of its own, and its pixels; clear texels put into the texture cost a copy of memory.
    target.Bind(device, size.x, size.y);
    if (isWhole) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    } else {
        GLint name = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                                              GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &name);
        Device::BindTexture(Device::UPLOAD_UNIT, static_cast<unsigned>(name));
        for (const PixelRect& area : areas) {
            clear.resize(std::max(clear.size(), static_cast<size_t>(areaOf(area)) * 4));
            glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                            clear.data());
        }
    }
    const PixelRect laidCanvas{offset.x, offset.y, canvas.width, canvas.height};
    const PixelRect whole{0, 0, size.x, size.y};
    for (size_t index = 0; index < areas.size(); ++index) {
        const PixelRect& area = areas[index];
        // Areas may overlap, and each draws the overlay over a clear ground: where an earlier one drew, the ground is
        // laid again.
        const auto overlaps = [&](const PixelRect& other) {
            return other.x < area.x + area.width && area.x < other.x + other.width && other.y < area.y + area.height &&
                   area.y < other.y + other.height;
        };
        if (std::any_of(areas.begin(), areas.begin() + static_cast<ptrdiff_t>(index), overlaps)) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(area.x, area.y, area.width, area.height);
            glClearColor(0, 0, 0, 0);
            glClear(GL_COLOR_BUFFER_BIT);
            glDisable(GL_SCISSOR_TEST);
        }
        pass.Begin(laidCanvas, whole, isWhole ? std::nullopt : std::optional(area));
        overlay.DrawInto(pass);
        pass.End();
        redrawn += areaOf(area);
    }

    pixels.resize(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
    isBgra = target.ReadBack(size, pixels, areas);

    // Which squares show anything, looked at again where they were drawn.
    tiles = (size + TILE - 1) / TILE;
    shows.resize(static_cast<size_t>(tiles.x) * static_cast<size_t>(tiles.y));
    if (isWhole)
        std::ranges::fill(shows, 0);
    for (const PixelRect& area : areas) {
        const glm::ivec2 from = glm::ivec2(area.x, area.y) / TILE;
        const glm::ivec2 to = (glm::ivec2(area.x + area.width, area.y + area.height) + TILE - 1) / TILE;
        for (int tileRow = from.y; tileRow < to.y; ++tileRow)
            for (int column = from.x; column < to.x; ++column) {
                bool isShown = false;
                const int endRow = std::min((tileRow + 1) * TILE, size.y);
                const size_t bytes = static_cast<size_t>(std::min(TILE, size.x - column * TILE)) * 4;
                for (int row = tileRow * TILE; row < endRow && !isShown; ++row) {
                    const std::uint8_t* at = pixels.data() + (static_cast<size_t>(row) * size.x + column * TILE) * 4;
                    isShown = std::any_of(at, at + bytes, [](std::uint8_t level) { return level != 0; });
                }
                shows[static_cast<size_t>(tileRow) * tiles.x + column] = isShown ? 1 : 0;
            }
    }
    isKept = true;
    return true;
}

Overlaid OverlayLayer::Laid() const {
    return {pixels, {.isTopFirst = false, .isBgra = isBgra}, shows, TILE, tiles};
}

void OverlayLayer::Release() {
    isKept = false;
    target.Release();
    pixels = {};
    shows = {};
}

} // namespace Tarvo
