#include "engine/render/Letterbox.h"

namespace Tarvo {

PixelRect Letterbox(int width, int height) {
    const int usedWidth = std::max(1, std::min(width, RoundToInt(height * WIDEST_ASPECT)));
    const int usedHeight = std::max(1, std::min(height, RoundToInt(width / NARROWEST_ASPECT)));
    return {(width - usedWidth) / 2, (height - usedHeight) / 2, usedWidth, usedHeight};
}

Screen ScreenOn(const PixelRect& picture, int width, int height) {
    // The picture lies at whole pixels, so the surface may reach a pixel further on the right and at the top.
    return {picture.width, picture.height, width - picture.x - picture.width, height - picture.y - picture.height};
}

} // namespace Tarvo
