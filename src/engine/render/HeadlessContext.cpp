/*
 * Builds a windowless EGL context: display, config, context, then a pbuffer surface, each needing
 * those before it. Resize makes that surface, both for the constructor and for later size changes.
 * A failed step goes through require, which cleans up and throws.
 */
#include "engine/render/HeadlessContext.h"

#include "engine/render/Graphics.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Tarvo {

HeadlessContext::HeadlessContext(int width, int height, std::optional<int> rasteriserThreads) {
    Graphics::PrepareDriver(rasteriserThreads);
    display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    require(display && eglInitialize(display, nullptr, nullptr), "there is no surfaceless EGL driver");

    // clang-format off
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                             EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    // clang-format on
    EGLint count = 0;
    // With no match eglChooseConfig still succeeds, so the count is tested too.
    require(eglChooseConfig(display, wanted, &config, 1, &count) && count > 0, "there is no RGBA8 format");

    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    require(context, "there is no OpenGL ES 3.0");
    Resize(width, height);
}

void HeadlessContext::Resize(int width, int height) {
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    // On later calls the old surface is still current here, so EGL defers its destruction until
    // eglMakeCurrent replaces it.
    if (void* old = std::exchange(surface, eglCreatePbufferSurface(display, config, size)))
        eglDestroySurface(display, old);
    require(surface && eglMakeCurrent(display, surface, surface, context), "the framebuffer was refused");
}

void HeadlessContext::require(bool succeeded, const char* step) {
    if (succeeded)
        return;
    // Read first, since the EGL calls in release would overwrite it.
    const EGLint error = eglGetError();
    // A constructor that throws runs no destructor, so the cleanup happens here.
    release();
    throw std::runtime_error(fmt::format("cannot draw without a display: {} (EGL error {:#x})", step, error));
}

HeadlessContext::~HeadlessContext() {
    release();
}

void HeadlessContext::release() {
    // Null after an earlier release, so the destructor does nothing after a failed Resize.
    if (!display)
        return;
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context)
        eglDestroyContext(display, context);
    if (surface)
        eglDestroySurface(display, surface);
    // The display stays initialised: the whole process shares it.
    display = nullptr;
}

} // namespace Tarvo
