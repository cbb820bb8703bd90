/*
 * Keeps the context's fixed and changing draw state, and streams geometry into buffers that are
 * refilled for each use. The ways of filling a StreamBuffers all end in Device::DrawIndexed, which
 * does the counting. Both classes lean on what GL has bound: the vertex array is bound before the
 * index buffer, because it holds that binding. mapRoom and unmapAndDraw form a pair, with the
 * bindings left untouched between them.
 */
#include "engine/render/Device.h"

#include <GLES3/gl3.h>

#include <cstdint>

namespace Tarvo {

namespace {

void setCapability(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

} // namespace

// Clockwise triangles face front, and a fragment at a depth equal to the stored one still passes.
// Unpack alignment 1 lets rows be tightly packed: a row of 5 three-byte pixels is read as 15
// bytes, not padded to 16.
Device::Device() {
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void Device::SetLayout(size_t stride, std::initializer_list<AttributeLayout> attributes) {
    // Indexed by AttributeLayout::Type, so the order here must match that enum.
    constexpr std::array<GLenum, 3> TYPES{GL_FLOAT, GL_UNSIGNED_BYTE, GL_BYTE};
    for (const AttributeLayout& layout : attributes) {
        const auto location = static_cast<GLuint>(layout.attribute);
        glEnableVertexAttribArray(location);
        // Byte inputs are normalised, so an unsigned 255 reaches the shader as 1.0. The pointer
        // refers to the array buffer bound at this moment, with the offset counted in bytes from
        // its start.
        glVertexAttribPointer(location, layout.components, TYPES[static_cast<size_t>(layout.type)],
                              layout.type != AttributeLayout::Type::Float, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(layout.offset));
    }
}

void Device::BindTexture(int unit, unsigned name) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
}

void Device::SetState(const DrawState& next) {
    // Empty until the first call, which therefore applies everything. State changed directly
    // through GL goes unnoticed here.
    if (state == next)
        return;
    state = next;
    setCapability(GL_CULL_FACE, next.cullsBackFaces);
    setCapability(GL_DEPTH_TEST, next.testsDepth);
    glDepthMask(next.writesDepth);
    // For a blend that is neither None nor Additive, a source alpha of 0.25 keeps 0.75 of what is
    // there; Additive keeps all of it.
    setCapability(GL_BLEND, next.blend != Blend::None);
    // Shaders give colours that are already multiplied by their alpha.
    glBlendFunc(GL_ONE, next.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void Device::DrawIndexed(int indexCount) {
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    stats.triangles += indexCount / 3;
}

StreamBuffers::StreamBuffers(Device& device, size_t stride, std::initializer_list<AttributeLayout> attributes)
    : layout(device.Create(GpuObject::Kind::VertexArray)), vertexBuffer(device.Create(GpuObject::Kind::Buffer)),
      indexBuffer(device.Create(GpuObject::Kind::Buffer)) {
    // The vertex array records the index buffer and the attribute pointers, so it has to be bound
    // before either is set.
    glBindVertexArray(layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
    Device::SetLayout(stride, attributes);
}

void StreamBuffers::Draw(Device& device, std::span<const std::byte> vertices,
                         std::span<const std::uint32_t> indices) const {
    glBindVertexArray(layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STREAM_DRAW);
    // Binding the vertex array has already brought the index buffer with it.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_STREAM_DRAW);
    device.DrawIndexed(static_cast<int>(indices.size()));
}

void StreamBuffers::DrawInRoom(Device& device, std::span<const std::byte> vertices,
                               std::span<const std::uint32_t> indices) {
    glBindVertexArray(layout.Name());
    const auto fill = [](GLenum target, std::span<const std::byte> bytes, size_t& room) {
        if (bytes.size() > room) {
            // Asked for 1000 bytes with room for 800, it takes 1500, so a later 1400 fits without
            // new storage.
            room = bytes.size() + bytes.size() / 2;
            glBufferData(target, static_cast<GLsizeiptr>(room), nullptr, GL_DYNAMIC_DRAW);
        }
        // Bytes beyond these keep older contents, which the index count leaves undrawn.
        glBufferSubData(target, 0, std::ssize(bytes), bytes.data());
    };
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    fill(GL_ARRAY_BUFFER, vertices, vertexRoom);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
    fill(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices), indexRoom);
    device.DrawIndexed(static_cast<int>(indices.size()));
}

bool StreamBuffers::mapRoom(size_t vertexBytes, size_t indexCount, std::byte*& vertices, std::uint32_t*& indices) {
    // GL refuses to map an empty range.
    if (vertexBytes == 0 || indexCount == 0)
        return false;
    glBindVertexArray(layout.Name());
    const auto map = [](GLenum target, size_t bytes, size_t& room) -> void* {
        if (bytes > room) {
            room = bytes + bytes / 2;
            glBufferData(target, static_cast<GLsizeiptr>(room), nullptr, GL_DYNAMIC_DRAW);
        }
        // All that was there before may go, which spares a driver that still draws from it a wait.
        return glMapBufferRange(target, 0, static_cast<GLsizeiptr>(bytes),
                                GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
    };
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    void* mappedVertices = map(GL_ARRAY_BUFFER, vertexBytes, vertexRoom);
    if (!mappedVertices)
        return false;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
    void* mappedIndices = map(GL_ELEMENT_ARRAY_BUFFER, indexCount * sizeof(std::uint32_t), indexRoom);
    // The pointers are written through as 32-bit indices and floats, so a misaligned mapping
    // counts as a failure, and whatever was mapped is unmapped before returning.
    if (!mappedIndices || reinterpret_cast<std::uintptr_t>(mappedIndices) % alignof(std::uint32_t) != 0 ||
        reinterpret_cast<std::uintptr_t>(mappedVertices) % alignof(float) != 0) {
        if (mappedIndices)
            glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER);
        glUnmapBuffer(GL_ARRAY_BUFFER);
        return false;
    }
    vertices = static_cast<std::byte*>(mappedVertices);
    indices = static_cast<std::uint32_t*>(mappedIndices);
    return true;
}

// Relies on the bindings that mapRoom left. GL answers false when a buffer's contents were lost
// while mapped, and then nothing is drawn or counted.
bool StreamBuffers::unmapAndDraw(Device& device, size_t indexCount) {
    // Both unmapped, whatever either says.
    const bool keptIndices = glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER) == GL_TRUE;
    const bool keptVertices = glUnmapBuffer(GL_ARRAY_BUFFER) == GL_TRUE;
    if (!keptIndices || !keptVertices)
        return false;
    device.DrawIndexed(static_cast<int>(indexCount));
    return true;
}

// The count must not exceed that of the last fill, or stale indices would be drawn.
void StreamBuffers::DrawAgain(Device& device, int indexCount) const {
    glBindVertexArray(layout.Name());
    device.DrawIndexed(indexCount);
}

} // namespace Tarvo
