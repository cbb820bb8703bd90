/*
 * Makes and deletes a driver object by its kind, with a weak pointer to the device deciding
 * whether there is still anything to delete.
 */
#include "engine/render/GpuObject.h"

#include <GLES3/gl3.h>

namespace Tarvo {

// The name is made in whichever context is current, so one must be.
GpuObject::GpuObject(Kind kind, std::weak_ptr<void> device) : kind(kind), device(std::move(device)) {
    switch (kind) {
    case Kind::Buffer:
        glGenBuffers(1, &name);
        break;
    case Kind::VertexArray:
        glGenVertexArrays(1, &name);
        break;
    case Kind::Texture:
        glGenTextures(1, &name);
        break;
    case Kind::Renderbuffer:
        glGenRenderbuffers(1, &name);
        break;
    case Kind::Framebuffer:
        glGenFramebuffers(1, &name);
        break;
    case Kind::Program:
        name = glCreateProgram();
        break;
    }
}

GpuObject::~GpuObject() {
    // True for default-made and moved-from objects as well as those that outlive their device, so
    // no GL call is made without a context.
    if (!*this)
        return;
    switch (kind) {
    case Kind::Buffer:
        glDeleteBuffers(1, &name);
        break;
    case Kind::VertexArray:
        glDeleteVertexArrays(1, &name);
        break;
    case Kind::Texture:
        glDeleteTextures(1, &name);
        break;
    case Kind::Renderbuffer:
        glDeleteRenderbuffers(1, &name);
        break;
    case Kind::Framebuffer:
        glDeleteFramebuffers(1, &name);
        break;
    case Kind::Program:
        glDeleteProgram(name);
        break;
    }
}

} // namespace Tarvo
