/*
 * Keeps one byte for each square of a picture and gathers the marked squares into rectangles of
 * pixels. Reset comes first, since it sets the size, side and grid that the other methods count
 * by. Areas sweeps the grid row by row, growing rectangles downwards in index order and closing
 * those that find no match.
 */
#include "engine/render/TileMask.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Tarvo {

void TileMask::Reset(glm::ivec2 pictureSize, int tileSide) {
    size = pictureSize;
    side = tileSide;
    // A side of 16 gives a shift of 4; a side of 24 gives -1, and tileOf then divides. The side
    // must be above 0.
    shift = std::has_single_bit(static_cast<unsigned>(side)) ? std::countr_zero(static_cast<unsigned>(side)) : -1;
    // Rounded up: 100 pixels in squares of 16 make 115 / 16 = 7, the last one 4 pixels wide.
    tiles = (size + side - 1) / side;
    marked.assign(static_cast<size_t>(tiles.x) * tiles.y, 0);
}

void TileMask::Mark(const PixelRect& area) {
    const glm::ivec2 from = glm::max(glm::ivec2(area.x, area.y), glm::ivec2(0));
    // The last pixel, inclusive. An empty area, or one outside the picture, ends before it begins
    // and is dropped below.
    const glm::ivec2 to = glm::min(glm::ivec2(area.x + area.width, area.y + area.height), size) - 1;
    if (glm::any(glm::lessThan(to, from)))
        return;
    // Held apart from the members, which a write of a byte might otherwise change for all the compiler knows.
    const int left = tileOf(from.x);
    const int count = tileOf(to.x) - left + 1;
    const int top = tileOf(to.y);
    std::uint8_t* row = marked.data() + static_cast<size_t>(tileOf(from.y)) * tiles.x + left;
    for (int y = tileOf(from.y); y <= top; ++y, row += tiles.x)
        std::memset(row, 1, static_cast<size_t>(count));
}

void TileMask::MarkAll() {
    marked.assign(marked.size(), 1);
}

void TileMask::Unmark(const TileMask& other) {
    for (size_t index = 0; index < marked.size() && index < other.marked.size(); ++index)
        if (other.marked[index])
            marked[index] = 0;
}

bool TileMask::HoldsAll(const PixelRect& area) const {
    if (area.x < 0 || area.y < 0 || area.x + area.width > size.x || area.y + area.height > size.y)
        return false;
    // An empty area inside the picture holds no square that could be unmarked.
    if (area.width <= 0 || area.height <= 0)
        return true;
    const int left = tileOf(area.x);
    const int right = tileOf(area.x + area.width - 1);
    for (int y = tileOf(area.y); y <= tileOf(area.y + area.height - 1); ++y)
        for (int x = left; x <= right; ++x)
            if (!isMarked(x, y))
                return false;
    return true;
}

bool TileMask::IsEmpty() const {
    return std::ranges::none_of(marked, [](std::uint8_t isMarked) { return isMarked != 0; });
}

// The span looks into a member, so it holds only until the next call.
std::span<const PixelRect> TileMask::Areas() {
    // Runs of marked squares along each row, and a run below one of the same width joins it.
    areas.clear();
    std::vector<PixelRect>& above = openRuns;
    above.clear();
    for (int y = 0; y < tiles.y; ++y) {
        std::vector<PixelRect>& row = rowRuns;
        row.clear();
        for (int x = 0; x < tiles.x; ++x) {
            if (!isMarked(x, y))
                continue;
            int end = x;
            while (end < tiles.x && isMarked(end, y))
                ++end;
            row.push_back({x, y, end - x, 1});
            // The loop's own step then skips `end`, which is unmarked or past the row.
            x = end;
        }
        // What is left above has ended; a run joins the one above it of the same width.
        for (PixelRect& run : row) {
            const auto same =
                std::ranges::find_if(above, [&](const PixelRect& r) { return r.x == run.x && r.width == run.width; });
            if (same != above.end()) {
                run.y = same->y;
                run.height = same->height + 1;
                // A width of 0 says that the run was carried on: no later run can match it, and it
                // is not written out as ended.
                same->width = 0;
            }
        }
        for (const PixelRect& ended : above)
            if (ended.width > 0)
                areas.push_back(ended);
        // This row's runs become the ones to grow, and the old list is cleared for reuse.
        std::swap(above, row);
    }
    areas.insert(areas.end(), above.begin(), above.end());
    for (PixelRect& area : areas) {
        // From squares to pixels, then cut to the picture: columns 2 and 3 of side 16 start at 32
        // with a width of 32, which a picture 60 wide cuts to 28.
        area = {area.x * side, area.y * side, area.width * side, area.height * side};
        area.width = std::min(area.width, size.x - area.x);
        area.height = std::min(area.height, size.y - area.y);
    }
    return areas;
}

} // namespace Tarvo
