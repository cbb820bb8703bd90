#pragma once

#include "engine/math/Math.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <thread>

namespace Tarvo {

/// The order of a picture's rows and channels in memory.
struct PixelLayout {
    /// Rows from the top, as a software driver keeps the screen, or from the bottom, as a target is read back.
    bool isTopFirst = false;
    /// Blue, green, red and alpha, or red first.
    bool isBgra = false;
};

/// Stretches a picture onto a larger one on the processor, pixel for pixel as `screen/stretch` does on the driver: each
/// pixel filters the four whole texels around it, and where one diagonal of the four is more alike than the other the
/// square between them is filled as two triangles cut along it. Both are opaque, four bytes a pixel, tightly packed;
/// the stretched picture's alpha is 255. Worked in whole numbers, in the vector unit, within a level of the shader's
/// arithmetic, and exactly its mix where the pixels fall at eighths of a texel, as at 4:3.
/// Only the target's rows from `firstRow` to before `endRow` are written, counted from its bottom.
void Stretch(std::span<const std::uint8_t> source, glm::ivec2 sourceSize, PixelLayout sourceLayout,
             std::span<std::uint8_t> target, glm::ivec2 targetSize, PixelLayout targetLayout, int firstRow = 0,
             int endRow = INT32_MAX);

/// Stretches as Stretch does, the upper half of the target on a thread of its own, which it starts when first used.
class Stretcher {
public:
    void operator()(std::span<const std::uint8_t> source, glm::ivec2 sourceSize, PixelLayout sourceLayout,
                    std::span<std::uint8_t> target, glm::ivec2 targetSize, PixelLayout targetLayout);

private:
    void serve(const std::stop_token& stop);

    std::mutex lock;
    std::condition_variable_any changed;
    /// The half that the thread is to stretch, until it has.
    std::function<void()> work;
    std::jthread thread;
};

} // namespace Tarvo
