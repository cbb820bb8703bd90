/*
 * Starts the game from the command line and runs it until something asks to quit. main sets
 * defaults, lets the options overwrite them and hands the result to play, which makes the game
 * first, then the window, and then loops: wait, pump events, run a frame, present it. Failures
 * take two ways out: stopWith ends the process on the spot, while other exceptions unwind to main,
 * which reports them and returns a failure code.
 */
#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/LaunchWatch.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/host/Desktop.h"
#include "engine/host/FramePacer.h"
#include "engine/host/Window.h"
#include "engine/render/Graphics.h"
#include "platform/storage/DataFolder.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <random>

namespace Tarvo {
namespace {

constexpr std::string_view ICON = "pictures/logo/window_icon.png";

// Called while the window is still empty. The callback holds a reference and looks again at each
// call, giving blank details until there is a window, so the optional must outlive the platform
// that keeps the callback.
void connectToDesktop(PlatformOptions& platform, const std::optional<Window>& window) {
    platform.openUrl = Desktop::OpenUrl;
    platform.showNotification = Desktop::ShowNotification;
    platform.describeGraphics = [&window] {
        if (!window)
            return GraphicsDeviceInfo();
        const GraphicsDriver driver = window->Driver();
        return GraphicsDeviceInfo{driver.name,           driver.vendor,         driver.version,
                                  driver.maxTextureSize, driver.maxCubemapSize, driver.renderTargetCount};
    };
}

/// Tells the player on the terminal and in a message box, and ends the game at once: a game that could not start
/// must not save over the player's progress as it quits.
[[noreturn]] void stopWith(const std::string& message, const Window* window) {
    fmt::print(stderr, "{}\n", message);
    std::fflush(stderr);
    Window::ShowError("Tarvo cannot start", message, window);
    // Runs no destructors or exit handlers, so the game is never torn down; it need not flush
    // streams either, hence the flush above.
    std::_Exit(EXIT_FAILURE);
}

int play(GameOptions options, WindowOptions windowOptions) {
    // Made after the game, which meanwhile decodes the loading screen's painting, as the driver loads.
    std::optional<Window> made;
    connectToDesktop(options.platform, made);
    options.soundOutput = SoundOutput::OpenDevice();
    options.isDrawn = true;

    Game game(std::move(options));
    windowOptions.rasteriserThreads = DriverSettings::Read().rasteriserThreads;
    // A game that has no window ends before it could save.
    Window& window = [&]() -> Window& {
        // Caught here because main's handler would run only after unwinding had destroyed the
        // game.
        try {
            return made.emplace(windowOptions);
        } catch (const std::exception& failure) {
            stopWith(failure.what(), nullptr);
        }
    }();
    window.AttachEngine();
    Guarded(nullptr, "the window's icon", [&] { window.SetIcon(Image::Load(The<Assets>(), ICON)); });

    FramePacer pacer;
    while (!game.engine.QuitRequest()) {
        const float seconds = pacer.WaitForNextFrame(game.engine.time.targetFrameRate);
        window.PumpEvents();
        // Read once, after the events and before the frame, so a change of focus during RunFrame
        // does not affect whether this frame is presented.
        const bool isDrawn = game.engine.HasFocus();
        game.RunFrame(seconds, true);
        if (isDrawn)
            window.Present();
        if (const auto failure = The<LaunchWatch>().Failure())
            stopWith(*failure, &window);
    }
    // Asked once more while the game still exists, so that stopWith can end the process before its
    // destructor runs.
    if (const auto failure = The<LaunchWatch>().Failure(/*isQuitting=*/true))
        stopWith(*failure, &window);
    // The loop ends only once this holds a value, which becomes the exit code.
    return *game.engine.QuitRequest();
}

} // namespace
} // namespace Tarvo

int main(int argc, char** argv) {
    using namespace Tarvo;

    GameOptions options;
    options.engine.seed = std::random_device()();
    options.platform.dataFolder = DataFolder::DefaultLocation();
    WindowOptions window{.title = "Tarvo"};
    bool isVerbose = false;

    CLI::App commandLine("Tarvo: aliens have come for the cows. Shoot them down.", "tarvo");
    commandLine.set_version_flag("--version", "Tarvo " + options.platform.version);
    AddGameOptions(commandLine, options, window.size);
    commandLine.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
    commandLine.add_option("--seed", options.engine.seed, "Of the engine's random draws (a new one at each launch)");
    commandLine.add_flag("--verbose", isVerbose, "Print the whole log, not only warnings and errors");
    commandLine.add_option("link", options.platform.launchLink, "A partner's launch link");
    // Returns from main after --help, --version or a bad option, before any game is made.
    CLI11_PARSE(commandLine, argc, argv);

    // Copies isVerbose, so it has to be made after parsing; earlier it would hold false whatever
    // was asked.
    const Log::Sink console([isVerbose](Log::Level level, std::string_view line) {
        if (isVerbose || level >= Log::Level::Warning)
            Log::WriteToConsole(level, line);
    });
    try {
        return play(std::move(options), window);
    } catch (const std::exception& failure) {
        // Reached with play's game and window already destroyed, for instance when Game's
        // constructor throws DataFolderInUse.
        Log::Error("{}", failure.what());
        Window::ShowError("Tarvo cannot start", failure.what());
        return EXIT_FAILURE;
    }
}
