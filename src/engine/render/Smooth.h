#pragma once

#include "engine/render/Image.h"

#include <cstdint>
#include <span>

namespace Tarvo {

/// Smooths the stairs along the edges of a picture drawn with one sample a pixel, on the processor, as `screen/smooth`
/// does on the driver: where the brightness changes sharply, a pixel is averaged with its neighbours along the edge.
/// Reading a whole texel costs the driver more than the arithmetic here, eight pixels at once in floats. What lies
/// beyond the picture's sides reads as black, as the driver reads it. `source` and `target` hold the whole picture,
/// `size`, four bytes a pixel, tightly packed, in the same order of rows; `isBgra` says which channel of `source` is
/// red, and `swapsRedAndBlue` writes the other order into `target`. Only the pixels of `area` are written, and `source`
/// is read only within it and a pixel around it.
void Smooth(std::span<const std::uint8_t> source, glm::ivec2 size, bool isBgra, const PixelRect& area,
            std::span<std::uint8_t> target, bool swapsRedAndBlue = false);

} // namespace Tarvo
