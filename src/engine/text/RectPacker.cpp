/*
 * Hands out places for rectangles in a square, one at a time, until one no longer fits or the
 * square is cleared.
 */
#include "engine/text/RectPacker.h"

#include <stb_rect_pack.h>

#include <vector>

namespace Tarvo {

struct RectPacker::Skyline {
    stbrp_context context{};
    /// One for each column.
    std::vector<stbrp_node> nodes;
};

RectPacker::RectPacker(int side) : skyline(std::make_unique<Skyline>()) {
    skyline->nodes.resize(side);
    Clear();
}

RectPacker::~RectPacker() = default;

std::optional<glm::ivec2> RectPacker::Place(glm::ivec2 size) {
    stbrp_rect rect{.w = size.x, .h = size.y};
    if (!stbrp_pack_rects(&skyline->context, &rect, 1))
        return std::nullopt;
    return glm::ivec2(rect.x, rect.y);
}

void RectPacker::Clear() {
    const int side = static_cast<int>(skyline->nodes.size());
    // As many nodes as columns lets stb place widths exactly. The context keeps pointers to the
    // nodes, so they must not be resized afterwards.
    stbrp_init_target(&skyline->context, side, side, skyline->nodes.data(), side);
}

} // namespace Tarvo
