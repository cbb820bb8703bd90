#pragma once

#include <optional>

namespace Tarvo {

/// An OpenGL ES 3.0 context with a framebuffer in memory, which needs no display. It is current on the thread that
/// made it for as long as it lives. Make it before the engine, then call Graphics::Attach.
class HeadlessContext {
public:
    /// Throws std::runtime_error when the system has no driver for it. The first one made in a process starts the
    /// driver with that many rasteriser threads (Graphics::PrepareDriver).
    HeadlessContext(int width, int height, std::optional<int> rasteriserThreads = {});
    ~HeadlessContext();
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;

    /// Replaces the framebuffer. Everything that has been uploaded stays.
    void Resize(int width, int height);

private:
    void require(bool succeeded, const char* step);
    void release();

    void* display = nullptr;
    void* config = nullptr;
    void* surface = nullptr;
    void* context = nullptr;
};

} // namespace Tarvo
