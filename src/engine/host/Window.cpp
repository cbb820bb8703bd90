/*
 * Opens an SDL window with an OpenGL ES context and stands between the desktop and the engine.
 * PumpEvents drains SDL's queue into Input, after turning positions into pixels of the picture,
 * counted from its bottom left. Whenever the drawable changes size, fitPicture works out the
 * letterboxed picture anew and gives it to both the engine and Graphics. AttachEngine has to come
 * before PumpEvents, which works on the current engine.
 */
#include "engine/host/Window.h"

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Letterbox.h"
#include "engine/scene/Engine.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

namespace Tarvo {
namespace {

constexpr glm::ivec2 SMALLEST_SIZE{180, 320};
constexpr float DEFAULT_ASPECT = 9.0f / 16;
/// Of the desktop's free height; the rest is for the title bar.
constexpr float DEFAULT_HEIGHT_SHARE = 0.9f;
// SDL gives the rate as a whole number, so a display of 59.94 Hz may report 59 and still counts as
// fast enough.
constexpr int SLOWEST_SYNCED_REFRESH = 59;
constexpr int IDLE_WAIT_MS = 200;

// Adds SDL's latest error, so it has to be called before another SDL call can replace that.
[[noreturn]] void fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({}).", problem, SDL_GetError()));
}

glm::ivec2 defaultSize() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return Screen().Size();
    // The width limits the height too, so that the window also fits a narrow desktop. With 1920 by
    // 1000 free, the height is min(1000, 3413) * 0.9 = 900 and the width 506.
    const float height = std::min<float>(desktop.h, desktop.w / DEFAULT_ASPECT) * DEFAULT_HEIGHT_SHARE;
    return {RoundToInt(height * DEFAULT_ASPECT), RoundToInt(height)};
}

SDL_Window* createWindow(const WindowOptions& options) {
    // SDL reads these attributes when it creates the window, so they have to be set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // No alpha, or a compositing desktop might show through the game.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // Full screen, the window opens as large as the display and on it: with no window manager to grow it, the library
    // would draw the display's whole picture into a window of the first size, which would show only a corner of it.
    SDL_Rect place{};
    // The size in the options counts only for a window that is not full screen, or when the
    // display's bounds cannot be read.
    if (!options.fullscreen || SDL_GetDisplayBounds(0, &place) != 0) {
        const glm::ivec2 size = options.size.value_or(defaultSize());
        place = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y};
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h, flags);
    if (!window)
        fail("Cannot open a window with OpenGL ES 3.0");
    SDL_SetWindowMinimumSize(window, SMALLEST_SIZE.x, SMALLEST_SIZE.y);
    return window;
}

// The left and right modifiers count as one key, and the keypad's Enter as Return. A key without a
// match is left empty, and handleKey ignores it.
std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return Key::Control;
    case SDLK_LALT:
    case SDLK_RALT:
        return Key::Alt;
    default:
        // The others have the library's names.
        return ParseEnum<Key>(SDL_GetKeyName(code));
    }
}

// In pixels. On a high-density display these can outnumber the desktop units in which SDL gives
// the window's size and the mouse's position.
glm::ivec2 drawableSize(SDL_Window* window) {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

} // namespace

Window::Video::Video(std::optional<int> rasteriserThreads) {
    // SDL would otherwise send mouse events for touches as well, and each touch would arrive
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself the library falls back on a driver that shows nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_DEFAULT);
    Graphics::PrepareDriver(rasteriserThreads);
    // SDL picks its video driver here, so the hints have to be set by now. The driver's hint has
    // the default priority, which lets the SDL_VIDEODRIVER environment variable override it.
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        fail("There is no display to open a window on");
}

Window::Video::~Video() {
    SDL_Quit();
}

// The members are built in the order of their declaration, as each needs the one before: video,
// window, context. They go in reverse, also when this constructor throws, so that SDL_Quit comes
// last.
Window::Window(const WindowOptions& options)
    : video(options.rasteriserThreads), window(createWindow(options), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context)
        fail("The graphics driver does not offer OpenGL ES 3.0");
    // Zeroed, so that a mode that cannot be read has a rate of 0 and turns syncing off.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    // Waiting for a slower display would slow the game down. Where it can, a late frame does not wait either.
    if (mode.refresh_rate < SLOWEST_SYNCED_REFRESH)
        SDL_GL_SetSwapInterval(0);
    else if (SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);
    // On a desktop SDL starts with text input on. PumpEvents turns it on again when the engine
    // wants text.
    SDL_StopTextInput();
}

Window::~Window() = default;

void Window::SetIcon(const Image& icon) {
    // The surface borrows the image's pixels and does not own them, so freeing it leaves the icon
    // intact. The image has to have four bytes a pixel, in the order RGBA.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.pixels.data()), icon.width, icon.height, 32,
                                           icon.width * icon.BytesPerPixel(), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

// Asks the current context, which SDL_GL_CreateContext made current in the constructor.
GraphicsDriver Window::Driver() const {
    const auto text = [](GLenum name) { return std::string(reinterpret_cast<const char*>(glGetString(name))); };
    GraphicsDriver driver{text(GL_RENDERER), text(GL_VENDOR), text(GL_VERSION)};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &driver.maxTextureSize);
    glGetIntegerv(GL_MAX_CUBE_MAP_TEXTURE_SIZE, &driver.maxCubemapSize);
    glGetIntegerv(GL_MAX_DRAW_BUFFERS, &driver.renderTargetCount);
    return driver;
}

PixelRect Window::Picture() const {
    const glm::ivec2 size = drawableSize(window.get());
    return Letterbox(size.x, size.y);
}

void Window::AttachEngine() {
    fitPicture();
    The<Graphics>().Attach();
    Input& input = The<Input>();
    input.writeClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
    input.readClipboard = [] {
        // SDL allocates the text, so it has to be given back with SDL_free.
        const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
        return std::string(text ? text.get() : "");
    };
}

void Window::PumpEvents() {
    if (const bool wanted = The<Input>().wantsText; wanted != static_cast<bool>(SDL_IsTextInputActive()))
        (wanted ? SDL_StartTextInput : SDL_StopTextInput)();

    const Engine& engine = Engine::Current();
    // Without an event to fill in, SDL leaves the one it finds in the queue for the loop below.
    // With nothing happening the wait still ends after 200 ms, so the caller's loop keeps turning.
    if (!engine.HasFocus())
        SDL_WaitEventTimeout(nullptr, IDLE_WAIT_MS);
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
    // The flag is cleared with focus as well, or an old request would cause a repaint once the
    // focus is lost.
    if (std::exchange(needsRepaint, false) && !engine.HasFocus()) {
        The<Graphics>().Draw();
        Present();
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

void Window::handle(const SDL_Event& event) {
    Input& input = The<Input>();
    switch (event.type) {
    case SDL_QUIT:
        return Engine::Current().RequestQuit();
    case SDL_WINDOWEVENT:
        return handleWindow(event);
    case SDL_MOUSEMOTION:
        return input.Move(mouseToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.Press(mouseToScreen(event.button.x, event.button.y));
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.Release(mouseToScreen(event.button.x, event.button.y));
        return;
    case SDL_MOUSEWHEEL:
        return input.Scroll(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return handleFinger(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return handleKey(event);
    case SDL_TEXTINPUT:
        return input.Type(event.text.text);
    default:
        return;
    }
}

void Window::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return The<Input>().SetFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
        needsRepaint = true;
        return fitPicture();
    default:
        return;
    }
}

void Window::handleKey(const SDL_Event& event) {
    const std::optional<Key> key = keyOf(event.key.keysym.sym);
    if (key && event.type == SDL_KEYDOWN)
        The<Input>().PressKey(*key);
    else if (key)
        The<Input>().ReleaseKey(*key);
}

void Window::handleFinger(const SDL_Event& event) {
    // Touch pads report fingers too, but they already move the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    const auto change = event.type == SDL_FINGERDOWN ? &Input::Press
                        : event.type == SDL_FINGERUP ? &Input::Release
                                                     : &Input::Move;
    // Keeps the lowest 16 bits of SDL's wider id and puts them above the mouse's number, so that
    // no finger is taken for the mouse: id 0 becomes MOUSE + 1.
    const int finger = Input::MOUSE + 1 + static_cast<std::uint16_t>(event.tfinger.fingerId);
    (The<Input>().*change)(toScreen({event.tfinger.x, event.tfinger.y}), finger);
}

void Window::fitPicture() {
    const PixelRect picture = Picture();
    const glm::ivec2 size = drawableSize(window.get());
    Engine::Current().screen = ScreenOn(picture, size.x, size.y);
    The<Graphics>().SetViewport(picture, drawableSize(window.get()));
}

// Flips y, scales to the drawable and subtracts the picture's corner. In a drawable of 1000 by
// 1600 whose picture starts at (50, 0), the fraction (0.5, 0.25) becomes (500, 1200) and then
// (450, 1200). Points on the bars fall outside the picture: they are not clamped.
Vec2 Window::toScreen(Vec2 fraction) const {
    const PixelRect picture = Picture();
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(drawableSize(window.get())) - Vec2(picture.x, picture.y);
}

// Half a unit is added to aim at the middle of the mouse's position. In a window 100 high, y = 0
// becomes 0.005 and, once flipped, 0.995, which is inside the window and not on its edge.
Vec2 Window::mouseToScreen(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return toScreen((Vec2(x, y) + 0.5f) / Vec2(size));
}

// Static, so that it can also report that no window could be made.
bool Window::ShowError(const std::string& title, const std::string& message, const Window* parent) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(),
                                    parent ? parent->window.get() : nullptr) == 0;
}

} // namespace Tarvo
