#pragma once

#include "engine/math/Math.h"

#include <memory>
#include <optional>

namespace Tarvo {

/// Finds room for rectangles in a square atlas, one at a time.
class RectPacker {
public:
    explicit RectPacker(int side);
    ~RectPacker();

    /// The top left corner, or nothing when there is no room.
    std::optional<glm::ivec2> Place(glm::ivec2 size);
    void Clear();

private:
    struct Skyline;

    std::unique_ptr<Skyline> skyline;
};

} // namespace Tarvo
