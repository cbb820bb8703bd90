#pragma once

#include "engine/render/Image.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace Tarvo {

/// Decodes pictures on threads of their own, so that no frame waits for one. A screen often shows two large pictures
/// at once, such as the intro's front and back, which two threads decode side by side.
class ImageLoader {
public:
    ImageLoader();
    ImageLoader(const ImageLoader&) = delete;
    ImageLoader& operator=(const ImageLoader&) = delete;

    /// `bytes` are those of the PNG file `file`. The picture comes at `fraction` of its size, as Image::Scaled makes
    /// it, and premultiplied. The future throws the ContentError of a damaged file.
    std::future<Image> Decode(std::string bytes, std::string file, float fraction);

private:
    void serve(const std::stop_token& stop);

    std::mutex lock;
    std::condition_variable_any woken;
    std::deque<std::packaged_task<Image()>> queue;
    static constexpr int WORKERS = 2;
    /// Last, so that they stop before the queue goes.
    std::array<std::jthread, WORKERS> workers;
};

} // namespace Tarvo
