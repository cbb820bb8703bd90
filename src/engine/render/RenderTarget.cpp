/*
 * Manages an offscreen framebuffer and moves its pixels to and from the screen, other targets and
 * memory. Bind gives it a texture or a renderbuffer for color and perhaps a depth buffer of its
 * own, while BindForScreen gives it a color texture and borrows another target's depth. Both
 * rebuild the color storage when the size changes. Copying and replacing rely on the stored size,
 * so they come after a bind.
 */
#include "engine/render/RenderTarget.h"

#include "engine/render/Device.h"

#include <GLES3/gl3.h>

#include <cstring>

namespace Tarvo {

namespace {

/// Of the extension GL_EXT_texture_format_BGRA8888: a format and order of channels.
constexpr GLenum BGRA = 0x80E1;

/// Whether textures can keep their pixels as blue, green, red and alpha, which is the order of the screens that a
/// software driver makes on this system: in a window, where it reports its order as RGBA, and off the screen alike.
bool canBeBgra() {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint index = 0; index < count; ++index)
        if (const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(index)));
            name && std::strcmp(name, "GL_EXT_texture_format_BGRA8888") == 0)
            return true;
    return false;
}

} // namespace

bool RenderTarget::ReadBack(glm::ivec2 size, std::span<std::uint8_t> pixels) const {
    const PixelRect whole{0, 0, size.x, size.y};
    return ReadBack(size, pixels, {&whole, 1});
}

// Treats pixels as a whole image of the given size, four bytes to a pixel, and writes the areas
// alone. Returns true when the bytes are in BGRA order, which the caller must then allow for.
bool RenderTarget::ReadBack(glm::ivec2 size, std::span<std::uint8_t> pixels, std::span<const PixelRect> areas) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    GLint format = GL_RGBA;
    GLint type = GL_UNSIGNED_BYTE;
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &format);
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_TYPE, &type);
    // GL ES offers RGBA bytes and one more pair of the driver's choosing, which depends on the
    // framebuffer bound above. The driver's pair is taken if it is bytes in an order the result
    // can report.
    if (type != GL_UNSIGNED_BYTE || (format != GL_RGBA && format != static_cast<GLint>(BGRA))) {
        format = GL_RGBA;
        type = GL_UNSIGNED_BYTE;
    }
    // With this row length an area lands at its own place in the image: at x 10 and y 2 of an
    // image 100 wide it starts at byte 840. It is reset because the setting belongs to the whole
    // context.
    glPixelStorei(GL_PACK_ROW_LENGTH, size.x);
    for (const PixelRect& area : areas)
        glReadPixels(area.x, area.y, area.width, area.height, static_cast<GLenum>(format), static_cast<GLenum>(type),
                     pixels.data() + (static_cast<size_t>(area.y) * size.x + area.x) * 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    return format == static_cast<GLint>(BGRA);
}

// Returns true when the size differs from the last one, and the caller must then build new
// attachments. Release zeroes the size to bring this about.
bool RenderTarget::bindFramebuffer(Device& device, int width, int height) {
    if (!framebuffer)
        framebuffer = device.Create(GpuObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glViewport(0, 0, width, height);
    if (size == glm::ivec2(width, height))
        return false;
    size = {width, height};
    return true;
}

// For color, 0 samples give a texture that can be drawn from later, 1 a plain renderbuffer and
// more a multisampled one. At an unchanged size the existing attachments stay, whatever samples
// and hasDepth say.
void RenderTarget::Bind(Device& device, int width, int height, int samples, bool hasDepth) {
    if (!bindFramebuffer(device, width, height))
        return;

    const auto attach = [&](GpuObject& buffer, GLenum format, GLenum attachment) {
        buffer = device.Create(GpuObject::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    };
    if (samples == 0) {
        texture = std::make_unique<Texture>(width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->Upload(device), 0);
    } else {
        attach(colorBuffer, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    if (hasDepth)
        attach(depthBuffer, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void RenderTarget::BindForScreen(Device& device, int width, int height, const RenderTarget* depthOf) {
    if (bindFramebuffer(device, width, height)) {
        makeScreenColor(device, width, height);
        sharedDepth = 0;
    }
    const unsigned depth = depthOf ? depthOf->depthBuffer.Name() : 0;
    // The depth buffer still belongs to the other target; remembering its name spares attaching
    // the same one again.
    if (depth != sharedDepth) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        sharedDepth = depth;
    }
}

void RenderTarget::Release() {
    framebuffer = {};
    colorBuffer = {};
    isBgra = false;
    depthBuffer = {};
    sharedDepth = 0;
    texture.reset();
    size = glm::ivec2(0);
}

void RenderTarget::makeScreenColor(Device& device, int width, int height) {
    isBgra = canBeBgra();
    const GLenum format = isBgra ? BGRA : GL_RGBA;
    colorBuffer = device.Create(GpuObject::Kind::Texture);
    Device::BindTexture(Device::UPLOAD_UNIT, colorBuffer.Name());
    // The extension takes BGRA as the internal format too, where RGBA has the sized GL_RGBA8.
    glTexImage2D(GL_TEXTURE_2D, 0, isBgra ? BGRA : GL_RGBA8, width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorBuffer.Name(), 0);
}

// Giving the source's rows from high to low makes the blit mirror them. In a target 100 high, a
// part at y 10 with a height of 20 is read from 90 down to 70 and lands on rows 10 to 30 of the
// area. The screen is left bound.
void RenderTarget::CopyOntoScreen(const PixelRect& area, const std::optional<PixelRect>& part) const {
    const PixelRect copied = part.value_or(PixelRect{0, 0, size.x, size.y});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Both turned over: the target, and the screen as the driver sees it.
    glBlitFramebuffer(copied.x, size.y - copied.y, copied.x + copied.width, size.y - copied.y - copied.height,
                      area.x + copied.x, area.y + copied.y, area.x + copied.x + copied.width,
                      area.y + copied.y + copied.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Mirrors the rows back, so a copy out and in again restores them. This target is left bound for
// drawing.
void RenderTarget::CopyFromScreen(const PixelRect& area, const std::optional<PixelRect>& part) const {
    const PixelRect copied = part.value_or(PixelRect{0, 0, size.x, size.y});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Name());
    glBlitFramebuffer(area.x + copied.x, area.y + copied.y, area.x + copied.x + copied.width,
                      area.y + copied.y + copied.height, copied.x, size.y - copied.y, copied.x + copied.width,
                      size.y - copied.y - copied.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
}

// Both rectangles are equal and unflipped, as GL ES demands of a multisampled source, whose
// samples the blit resolves. The other target is left bound.
void RenderTarget::CopyInto(const RenderTarget& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer.Name());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, other.framebuffer.Name());
}

void RenderTarget::Replace(std::span<const std::uint8_t> pixels) const {
    // GL reads as many bytes as the size implies, so a shorter span would be read past its end. A
    // target of 4 by 2 takes 32.
    if (pixels.size() != static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4)
        throw std::invalid_argument("the pixels do not fill the target");
    // Needs the color texture that BindForScreen makes, and bytes in the order that isBgra tells.
    Device::BindTexture(Device::UPLOAD_UNIT, colorBuffer.Name());
    // Its rows run from the top, as the pixels' do.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, isBgra ? BGRA : GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void RenderTarget::Replace(std::span<const std::uint8_t> pixels, std::span<const PixelRect> areas) const {
    if (pixels.size() != static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4)
        throw std::invalid_argument("the pixels do not fill the target");
    Device::BindTexture(Device::UPLOAD_UNIT, colorBuffer.Name());
    // The span holds the whole image even when small areas are sent, so GL must step over full
    // rows between an area's lines.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, size.x);
    for (const PixelRect& area : areas)
        glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, isBgra ? BGRA : GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels.data() + (static_cast<size_t>(area.y) * size.x + area.x) * 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

} // namespace Tarvo
