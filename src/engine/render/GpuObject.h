#pragma once

#include <memory>
#include <utility>

namespace Tarvo {

/// Owns one object of the graphics driver. It reads as empty, and frees nothing, once its device is gone.
class GpuObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    GpuObject() = default;
    /// Makes a new object. `device` lives as long as the context may be used.
    GpuObject(Kind kind, std::weak_ptr<void> device);
    GpuObject(GpuObject&& other) noexcept { swap(other); }
    GpuObject& operator=(GpuObject other) noexcept {
        swap(other);
        return *this;
    }
    ~GpuObject();

    explicit operator bool() const { return !device.expired(); }
    unsigned Name() const { return name; }

private:
    void swap(GpuObject& other) noexcept {
        std::swap(kind, other.kind);
        std::swap(name, other.name);
        device.swap(other.device);
    }

    Kind kind = Kind::Buffer;
    unsigned name = 0;
    std::weak_ptr<void> device;
};

} // namespace Tarvo
