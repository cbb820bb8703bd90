#pragma once

#include "engine/render/Image.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace Tarvo {

/// Decodes pictures on a thread of its own, so that no frame waits for one.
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
    /// Last, so that it stops, after the work that is queued, before the queue goes.
    std::jthread worker;
};

} // namespace Tarvo
