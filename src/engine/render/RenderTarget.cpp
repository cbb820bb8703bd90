#include "engine/render/RenderTarget.h"

#include "engine/render/Device.h"

#include <GLES3/gl3.h>

namespace Tarvo {

void RenderTarget::Bind(Device& device, int width, int height, int samples, bool hasDepth) {
    if (!framebuffer)
        framebuffer = device.Create(GpuObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glViewport(0, 0, width, height);
    if (size == glm::ivec2(width, height))
        return;
    size = {width, height};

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

} // namespace Tarvo
