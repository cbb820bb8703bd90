#include "engine/render/Letterbox.h"

namespace Tarvo {

PixelRect Letterbox(int width, int height) {
    const int usedWidth = std::max(1, std::min(width, RoundToInt(height * WIDEST_ASPECT)));
    const int usedHeight = std::max(1, std::min(height, RoundToInt(width / NARROWEST_ASPECT)));
    return {(width - usedWidth) / 2, (height - usedHeight) / 2, usedWidth, usedHeight};
}

} // namespace Tarvo
