#include "engine/render/HeadlessContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Tarvo {

HeadlessContext::HeadlessContext(int width, int height) {
    const auto require = [this](bool succeeded, std::string_view step) {
        if (succeeded)
            return;
        const EGLint error = eglGetError();
        release();
        throw std::runtime_error(fmt::format("cannot draw without a display: {} (EGL error {:#x})", step, error));
    };

    display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    require(display && eglInitialize(display, nullptr, nullptr), "there is no surfaceless EGL driver");

    // clang-format off
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                             EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint count = 0;
    require(eglChooseConfig(display, wanted, &config, 1, &count) && count > 0, "there is no RGBA8 format");

    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    surface = eglCreatePbufferSurface(display, config, size);
    require(surface, "the framebuffer was refused");

    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    require(context && eglMakeCurrent(display, surface, surface, context), "there is no OpenGL ES 3.0");
}

HeadlessContext::~HeadlessContext() {
    release();
}

void HeadlessContext::release() {
    if (!display)
        return;
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context)
        eglDestroyContext(display, context);
    if (surface)
        eglDestroySurface(display, surface);
    // The display stays initialised: the whole process shares it.
}

} // namespace Tarvo
