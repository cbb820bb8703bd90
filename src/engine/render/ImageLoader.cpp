/*
 * Decode queues a task and returns its future, and the workers that the constructor starts take
 * tasks oldest first and run them.
 */
#include "engine/render/ImageLoader.h"

namespace Tarvo {

ImageLoader::ImageLoader() {
    for (std::jthread& worker : workers)
        worker = std::jthread([this](const std::stop_token& stop) { serve(stop); });
}

std::future<Image> ImageLoader::Decode(std::string bytes, std::string file, float fraction) {
    std::packaged_task<Image()> task([bytes = std::move(bytes), file = std::move(file), fraction] {
        Image image = Image::DecodePng(bytes, file).Scaled(fraction);
        image.Premultiply();
        return image;
    });
    std::future<Image> result = task.get_future();
    {
        const std::scoped_lock guard(lock);
        queue.push_back(std::move(task));
    }
    woken.notify_one();
    return result;
}

void ImageLoader::serve(const std::stop_token& stop) {
    while (true) {
        std::packaged_task<Image()> task;
        {
            std::unique_lock guard(lock);
            // After a stop request this still returns true while tasks remain, so the queue is
            // emptied before a worker ends.
            if (!woken.wait(guard, stop, [this] { return !queue.empty(); }))
                return;
            task = std::move(queue.front());
            queue.pop_front();
        }
        // Run without the lock, so that both workers can decode at once; an exception goes into
        // the future.
        task();
    }
}

} // namespace Tarvo
