#pragma once

#include "engine/render/Image.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace Tarvo {

struct WindowOptions {
    std::string title;
    /// In the desktop's units. By default: a portrait window that fits the screen.
    std::optional<glm::ivec2> size;
    bool fullscreen = false;
    /// For the driver, if the window is the process's first (Graphics::PrepareDriver).
    std::optional<int> rasteriserThreads;
};

struct GraphicsDriver {
    std::string name;
    std::string vendor;
    std::string version;
    int maxTextureSize = 0;
    int maxCubemapSize = 0;
    int renderTargetCount = 0;
};

/// The desktop window and its OpenGL ES context. Make it before the engine, so that it outlives it.
class Window {
public:
    /// Throws a one-line message for the player when there is no display or no driver.
    explicit Window(const WindowOptions& options);
    ~Window();

    void SetIcon(const Image& icon);
    GraphicsDriver Driver() const;
    /// The part of the window that shows the game, in pixels from the bottom left.
    PixelRect Picture() const;

    /// Gives the current engine the window to draw in, and the desktop's clipboard.
    void AttachEngine();
    /// Hands the engine what has happened: input, focus and size. Closing the window, SIGINT and SIGTERM ask it to
    /// quit. While the game has no focus this sleeps until something happens, and repaints the window itself.
    void PumpEvents();
    /// Shows what has been drawn.
    void Present();

    /// A message box that waits for the player to close it, above `parent` if there is one. False when the
    /// desktop cannot show one.
    static bool ShowError(const std::string& title, const std::string& message, const Window* parent = nullptr);

private:
    /// The library's video system, from start to end.
    struct Video {
        explicit Video(std::optional<int> rasteriserThreads);
        ~Video();
    };

    void handle(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void fitPicture();
    /// From fractions of the window, y down.
    Vec2 toScreen(Vec2 fraction) const;
    Vec2 mouseToScreen(int x, int y) const;

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    bool needsRepaint = false;
};

} // namespace Tarvo
