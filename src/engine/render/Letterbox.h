#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Engine.h"

namespace Tarvo {

/// Width over height: the range of phones that the game is laid out for.
constexpr double NARROWEST_ASPECT = 0.462;
constexpr double WIDEST_ASPECT = 0.625;

/// The largest picture of an allowed shape in the middle of a surface of that size.
PixelRect Letterbox(int width, int height);
/// The game's screen on that picture of a surface of that size.
Screen ScreenOn(const PixelRect& picture, int width, int height);

} // namespace Tarvo
