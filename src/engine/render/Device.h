#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>

namespace Tarvo {

/// The locations of the vertex inputs, as shaders/common.inc declares them.
enum class Attribute { Position, Normal, Color, Uv, SecondUv };

/// Where one input lies in a vertex.
struct AttributeLayout {
    enum class Type { Float, UnsignedByte, SignedByte };

    Attribute attribute;
    int components;
    size_t offset;
    Type type = Type::Float;
};

/// The graphics context: it makes the driver's objects, skips state changes that change nothing, and counts the draws.
class Device {
public:
    /// Textures are changed on this unit, so that those bound for drawing stay.
    static constexpr int UPLOAD_UNIT = 7;

    Device();

    GpuObject Create(GpuObject::Kind kind) const { return {kind, lifetime}; }
    /// Describes the bound vertex buffer to the bound vertex array.
    static void SetLayout(size_t stride, std::initializer_list<AttributeLayout> attributes);
    static void BindTexture(int unit, unsigned name);
    /// Stands in for a texture that is missing.
    Texture& White() { return white; }

    void SetState(const DrawState& next);
    /// From the bound vertex array, which has 32-bit indices.
    void DrawIndexed(int indexCount);

    FrameStats stats;

private:
    std::shared_ptr<void> lifetime = std::make_shared<char>();
    std::optional<DrawState> state;
    Texture white{Image{1, 1, PixelFormat::Rgba, {255, 255, 255, 255}}};
};

/// Buffers for geometry that is made anew for each draw.
class StreamBuffers {
public:
    StreamBuffers(Device& device, size_t stride, std::initializer_list<AttributeLayout> attributes);

    /// Replaces the contents and draws them.
    void Draw(Device& device, std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) const;
    /// The same, into the room that the buffers have when it is enough, and else into half as much again as asked:
    /// for contents that are replaced often, whose room the driver would otherwise give back and take anew each time.
    void DrawInRoom(Device& device, std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    /// The same as DrawInRoom, with the contents written by `write(vertices, indices)` straight into the buffers,
    /// which the driver maps for it, so that they are not copied on their way there. False, having drawn nothing,
    /// when the driver would not map them or lost what was written; the room is kept.
    template <typename Write>
    bool DrawWritten(Device& device, size_t vertexBytes, size_t indexCount, Write&& write) {
        std::byte* vertices = nullptr;
        std::uint32_t* indices = nullptr;
        if (!mapRoom(vertexBytes, indexCount, vertices, indices))
            return false;
        std::forward<Write>(write)(vertices, indices);
        return unmapAndDraw(device, indexCount);
    }
    /// Draws the contents that were given last, again.
    void DrawAgain(Device& device, int indexCount) const;

private:
    /// Maps room for that many bytes of vertices and indices, from the start of each buffer. False, with neither
    /// mapped, when the driver would not.
    bool mapRoom(size_t vertexBytes, size_t indexCount, std::byte*& vertices, std::uint32_t*& indices);
    bool unmapAndDraw(Device& device, size_t indexCount);

    GpuObject layout;
    GpuObject vertexBuffer;
    GpuObject indexBuffer;
    /// In bytes, as DrawInRoom made it.
    size_t vertexRoom = 0;
    size_t indexRoom = 0;
};

} // namespace Tarvo
