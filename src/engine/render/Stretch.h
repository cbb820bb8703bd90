#pragma once

#include "engine/math/Math.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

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

/// A picture to be laid over another of its size: its colours multiplied by its alpha, four bytes a pixel, tightly
/// packed, and for each square of `tile` pixels from the bottom left, `tiles` of them across and up, whether any of its
/// pixels shows. The squares that do not are left alone.
struct Overlaid {
    std::span<const std::uint8_t> pixels;
    PixelLayout layout;
    std::span<const std::uint8_t> shows;
    int tile = 8;
    glm::ivec2 tiles{0};
};

/// Lays `layer` over an opaque picture of its size, as the driver's blender of a screen of bytes does: each channel
/// the layer's, and the picture's by what the layer's alpha leaves, rounded to the nearest level. Only the target's
/// rows from `firstRow` to before `endRow` are written, counted from its bottom.
void LayOver(const Overlaid& layer, std::span<std::uint8_t> target, glm::ivec2 targetSize, PixelLayout targetLayout,
             int firstRow = 0, int endRow = INT32_MAX);

/// Stretches as Stretch does, in bands of rows that the calling thread and one of the stretcher's own take in turn,
/// and lays an overlay over each band once it is given: so that the caller can draw the overlay while the other thread
/// stretches, and put each band where it goes as soon as it is whole, while the rest are stretched.
class Stretcher {
public:
    /// Starts the other thread, which it starts when first used, on the bands. The pictures are to stay as they are,
    /// and the target untouched, until Finish.
    void Begin(std::span<const std::uint8_t> source, glm::ivec2 sourceSize, PixelLayout sourceLayout,
               std::span<std::uint8_t> target, glm::ivec2 targetSize, PixelLayout targetLayout);
    /// Lays `over` over each band, if given, takes bands until none is left, and calls `whole` here with the rows of
    /// each band, counted from the target's bottom, once it is stretched and laid; returns once all of them are.
    void Finish(const Overlaid* over, const std::function<void(int firstRow, int endRow)>& whole = {});
    /// Begin and Finish.
    void operator()(std::span<const std::uint8_t> source, glm::ivec2 sourceSize, PixelLayout sourceLayout,
                    std::span<std::uint8_t> target, glm::ivec2 targetSize, PixelLayout targetLayout,
                    const Overlaid* over = nullptr);

private:
    struct Job {
        std::span<const std::uint8_t> source;
        glm::ivec2 sourceSize{0};
        PixelLayout sourceLayout;
        std::span<std::uint8_t> target;
        glm::ivec2 targetSize{0};
        PixelLayout targetLayout;
    };
    enum class Band : std::uint8_t { LEFT, STRETCHING, STRETCHED, LAYING, WHOLE, GIVEN };

    void serve(const std::stop_token& stop);
    int rowOf(int band) const;
    void stretch(int band) const;
    void lay(int band) const;

    std::mutex lock;
    std::condition_variable_any changed;
    Job job;
    /// Whether a stretch is under way, between Begin and the end of Finish.
    bool isBusy = false;
    /// Once Finish has been called, the overlay to lay over each band, if any.
    bool isOverlayKnown = false;
    std::optional<Overlaid> over;
    std::vector<Band> bands;
    int nextBand = 0;
    std::jthread thread;
};

} // namespace Tarvo
