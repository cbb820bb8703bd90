#pragma once

#include "app/Game.h"
#include "engine/base/Log.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "flow/api/SceneFlowStep.h"
#include "playtest/FrameMeter.h"
#include "playtest/Script.h"
#include "playtest/Trace.h"

namespace Tarvo {

class CoreTargetSpawner;
class HeadlessContext;
class IEventDispatcher;
class WavFile;

struct PlaytestOptions {
    /// The clock is replaced by the simulated one. With no data folder a temporary one is used.
    GameOptions game;
    /// UTC milliseconds at the start: noon on 15 June 2026.
    std::int64_t now = 1'781'524'800'000;
    std::string language = "en";
    std::filesystem::path traceFile;
    std::filesystem::path audioFile;
    bool drawsEveryFrame = false;
    /// Prints the whole log, not only warnings and errors.
    bool isVerbose = false;
};

/// A new launch on the same device.
struct RestartOptions {
    /// From Playtest::SameDevice(), changed as the restart asks.
    GameOptions game;
    /// With no data folder in `game`: the last one, in place of a new one.
    bool keepsData = false;
    /// The game plays on a backend of the playtest's own, on loopback, with a new database in the data folder.
    bool servesBackend = false;
    /// What that backend announces as the newest version of the game; empty: none.
    std::string liveVersion;
};

/// A wait ran out, or an error was logged that the script did not allow.
struct PlaytestFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The whole game with no window, on a simulated clock, played only through touches, keys and focus. Between calls a
/// test may look at anything in it with The<T>(). Whatever lets time pass can throw a PlaytestFailure.
/// Points are pixels from the bottom left; times are simulated real seconds.
class Playtest final : public virtual Object {
public:
    static constexpr int FRAME_RATE = 60;
    static constexpr float DEFAULT_PATIENCE = 30;

    explicit Playtest(PlaytestOptions options = {});
    ~Playtest() override;

    /// Lines of a script; see docs/playtest.md. A failure names the line.
    void Run(std::string_view lines) { Run(ParseScript(lines)); }
    void Run(const Script& script);

    /// A sixtieth of a second passes. The game runs a frame if it has the focus.
    void Tick();
    void Wait(float seconds);
    /// Ticks until the condition holds. `what` completes the failure's "... s passed without ".
    void WaitUntil(const std::function<bool()>& condition, float patience, std::string_view what);
    void WaitForEvent(const std::string& name, float patience = DEFAULT_PATIENCE);
    /// Until the game is at rest at that step.
    void WaitForStep(SceneFlowStep step, float patience = DEFAULT_PATIENCE);
    double SecondsPassed() const { return static_cast<double>(ticks) / FRAME_RATE; }

    // Each of these takes at least one tick.

    /// Waits until the control has been reachable for half a second. The name may include parents: "Popup/OkButton".
    void Tap(const std::string& name, float patience = DEFAULT_PATIENCE);
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds);
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    void Type(const std::string& text);
    void HitKey(Key key);
    void SetFocus(bool focused);
    /// The device's screen. The game gets the largest part of it that it is laid out for, in the middle, as in a
    /// window; pictures show the whole screen.
    void Resize(Screen screen);

    /// From fractions of the screen.
    Vec2 ToPixels(Vec2 fraction) const { return fraction * game->engine.screen.Size(); }

    /// Draws the game as it stands; no time passes.
    Image TakePicture();
    void SaveShot(const std::string& file);

    /// From now on, error lines that contain the text are expected.
    void Allow(const std::string& text) { allowedErrors.push_back(text); }
    /// Quits as a player would, and fails on errors that were logged up to the end.
    void Quit();
    /// Quits as a player would and starts the game again. The clock, the language, the simulated players, the trace,
    /// the sound file, the measuring and the allowed errors go on; the focus is back.
    void Restart(RestartOptions next);
    /// A first launch on this device: its seed, its screen as it stands and its scene load time, and nothing else.
    RestartOptions SameDevice() const;
    /// Prints the summary and ends the process at once, as a crash would: the game is told nothing.
    [[noreturn]] void Kill();
    /// The game has quit, at the script's end or by itself. Time passes without frames from then on.
    bool HasQuit() const { return game->engine.IsQuitting(); }
    /// The summary's figures about frames count from here, or, while a loading screen shows, from when it hides: a
    /// game may start its first frames behind it.
    void StartMeasuring();
    /// One line of JSON.
    std::string Summary() const;

    Trace& GetTrace() { return trace; }
    /// The simulated players' own generator, so that their choices do not disturb the game's.
    Random& PlayerRandom() { return playerRandom; }

private:
    /// UTC milliseconds on the simulated clock.
    std::int64_t deviceTime() const { return options.now + ticks * 1000 / FRAME_RATE; }
    GameOptions completeGameOptions(GameOptions complete);
    void start(GameOptions next);
    void observe();
    void onEvent(std::string_view name, IEventDispatcher& source);
    void onLog(Log::Level level, std::string_view line);
    void failOnErrors();
    void startDrawing();
    /// Counts the frames of a fight, and those in which the HUD hid something that could be hit.
    void countHiddenFrames();
    Data::Record describeGame() const;

    const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    PlaytestOptions options;
    Random playerRandom;
    std::optional<TemporaryFolder> temporaryData;
    std::filesystem::path dataFolder;
    std::shared_ptr<WavFile> audio;
    struct ServedBackend;
    /// Outlives the game that plays on it.
    std::unique_ptr<ServedBackend> servedBackend;
    /// Those of the games before a restart.
    std::int64_t earlierFrames = 0;
    std::atomic<std::int64_t> ticks = 0;
    Vec2 finger;

    /// Counts the lines that have begun.
    int line = 0;
    /// The line during which each event was last dispatched.
    std::map<std::string, int, std::less<>> eventLines;

    std::mutex errorsLock;
    std::vector<std::string> uncheckedErrors;
    std::vector<std::string> allowedErrors;
    int unexpectedErrors = 0;
    /// Taken just before the game quit.
    std::optional<Data::Record> finalState;
    Handle<CoreTargetSpawner> spawner;
    std::int64_t fightFrames = 0;
    std::int64_t hiddenFrames = 0;

    // The game comes after all that it uses while it is destroyed.
    Trace trace;
    Log::Sink logSink;
    std::unique_ptr<HeadlessContext> context;
    /// The device's, of which the game has the letterboxed part.
    Screen surface;
    FrameMeter meter;
    /// Between the loading screen's showing and its hiding, as the game dispatches them.
    bool isLoadingShown = false;
    /// A `measure` met while the loading screen showed, which counts again from its hiding.
    bool measuresFromLoadingsEnd = false;
    std::unique_ptr<Game> game;
};

} // namespace Tarvo
