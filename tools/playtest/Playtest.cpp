/*
 * Runs a whole game without a window and plays it as a script tells. Input, waits and gestures all
 * come down to Tick, which runs one frame, counts what the summary needs and turns errors logged
 * meanwhile into a PlaytestFailure. Events are noted by script line, so that a later line can wait
 * for them. Restart swaps the game for a new one, while the meter, the trace, the drawing context
 * and the running totals carry on, and Summary reports on all of it.
 */
#include "playtest/Playtest.h"

#include "backend/BackendServer.h"
#include "backend/BackendService.h"
#include "core/events/EventMonitor.h"
#include "core/game/CoreGame.h"
#include "core/threading/Task.h"
#include "engine/audio/SoundMixer.h"
#include "engine/audio/WavFile.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessContext.h"
#include "engine/render/Letterbox.h"
#include "engine/scene/Scenes.h"
#include "flow/api/ISceneFlowProvider.h"
#include "flow/api/PreloadEvent.h"
#include "flow/api/SceneFlowEvent.h"
#include "platform/Platform.h"
#include "playtest/ScreenDump.h"
#include "services/api/IGameModeProvider.h"
#include "services/api/IScoreProvider.h"
#include "services/api/IWalletProvider.h"
#include "targets/spawner/CoreTargetSpawner.h"
#include "ui/hud/UIHUD.h"

#include <sys/resource.h>

#include <fstream>
#include <string>
#include <utility>

namespace Tarvo {
namespace {

// A control must stay reachable this long before Tap trusts it, as it may still be on its way in
// or out.
constexpr float SETTLING_SECONDS = 0.5f;
constexpr float TAP_SECONDS = 0.05f;
/// A drawn frame longer than this, two frames at 60 a second, is traced, so that the log lines before it can tell why.
constexpr double SLOW_FRAME_MS = 33;

// Rounds to the nearest: at 60 ticks a second 0.05 s makes 3, and less than half a tick makes
// none.
int ticksIn(float seconds) {
    return RoundToInt(static_cast<double>(seconds) * Playtest::FRAME_RATE);
}

/// The frontmost.
std::optional<ReachableControl> findControl(const std::string& name) {
    // The added slashes make whole path parts match: "Button" does not find "Hub/PlayButton", but
    // "PlayButton" and "Hub/PlayButton" do. A later match replaces an earlier one, so the last in
    // the list wins.
    std::optional<ReachableControl> found;
    for (const ReachableControl& candidate : The<CanvasSystem>().ReachableControls())
        if (name.ends_with(candidate.name) && ("/" + candidate.control->Owner().Path()).ends_with("/" + name))
            found = candidate;
    return found;
}

/// Empty until the game has registered it. Looking does not make a game object.
template <class Service>
Handle<Service> findService() {
    const Handle<CoreGame> game = The<Scenes>().FindComponent<CoreGame>();
    return game ? game->GetGameActor<Service>() : nullptr;
}

/// The most that this program has held. The system's count for a process (`ru_maxrss`) keeps what its parent held when
/// it forked: started from a script that held 300 MiB, the hub's first second counted 313 where it held 36. The peak
/// of this program's own memory starts afresh with it.
std::int64_t peakMebibytes() {
    // The figure follows the six characters of "VmHWM:" and is in KiB: 36864 gives 36. Where the
    // file or the line is missing, the system's count has to do.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stoll(line.substr(6)) / 1024;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

/// On a free loopback port.
struct Playtest::ServedBackend {
    ServedBackend(const std::filesystem::path& database, const std::string& liveVersion, UtcClock clock)
        // The game's clock may run faster than the limits on one address expect.
        : service(database, {.liveVersion = liveVersion, .requests = {}, .newPlayers = {}}),
          server(service, "127.0.0.1", 0, std::move(clock)) {}

    // Port 0 let the system choose, so the address is known only once the server stands.
    std::string Url() const { return fmt::format("http://127.0.0.1:{}", server.Port()); }

    // Must stay ahead of the server, which is built on it: members are made in this order and
    // destroyed in reverse.
    BackendService service;
    BackendServer server;
};

// The player's generator gets the inverted seed, so that its draws do not mirror the game's but
// still follow from the same number.
Playtest::Playtest(PlaytestOptions givenOptions)
    : options(std::move(givenOptions)), playerRandom(~options.game.engine.seed), trace(options.traceFile),
      logSink(std::bind_front(&Playtest::onLog, this)) {
    // Has to exist before start, which hands it to the game. Drawing comes after, since start sets
    // the size of the surface.
    if (!options.audioFile.empty())
        audio = std::make_shared<WavFile>(options.audioFile, SoundOutput::SAMPLE_RATE);
    start(std::move(options.game));
    if (options.drawsEveryFrame)
        startDrawing();
}

// The members still stand while this body runs, so the game can quit with its trace and audio file
// in place.
Playtest::~Playtest() {
    game->engine.Quit();
    expireHandles();
}

// Adds what each game needs to run alone and repeatably: the device's clock, a fixed language,
// links that open nothing and a folder for its data. Without a given folder it gets a temporary
// one, whose path is kept so that Restart can hand it on.
GameOptions Playtest::completeGameOptions(GameOptions complete) {
    complete.engine.clock = [this] { return deviceTime(); };
    complete.platform.deterministic = true;
    complete.platform.locale = options.language;
    complete.platform.openUrl = [](const std::string&) { return true; };
    complete.isDrawn = options.drawsEveryFrame;
    if (complete.platform.dataFolder.empty())
        complete.platform.dataFolder = temporaryData.emplace().Path();
    dataFolder = complete.platform.dataFolder;
    // Each game appends to the same file, so the sound of a restarted one follows on.
    if (audio)
        complete.soundOutput = SoundOutput::OpenLoopback(std::bind_front(&WavFile::Append, audio));
    return complete;
}

void Playtest::start(GameOptions next) {
    // Keeps the full size, since the game is told only of the letterboxed picture within it.
    surface = next.screen;
    const PixelRect picture = Letterbox(surface.width, surface.height);
    next.screen = ScreenOn(picture, surface.width, surface.height);
    game = std::make_unique<Game>(completeGameOptions(std::move(next)));
    game->engine.Get<BackgroundStepTiming>().landsOnNextPoll = true;
    meter.Follow(*game);
    observe();
}

RestartOptions Playtest::SameDevice() const {
    RestartOptions next;
    next.game.engine.seed = game->engine.Options().seed;
    next.game.engine.sceneLoadFrames = game->engine.Options().sceneLoadFrames;
    // The whole surface, not the engine's screen: start letterboxes what it is given, and would do
    // so twice.
    next.game.screen = surface;
    return next;
}

// The order matters. The old game's state and frames are taken first, then the game goes, then the
// backend it may have been talking to, and only then its data.
void Playtest::Restart(RestartOptions next) {
    Quit();
    earlierFrames += game->engine.time.frame;
    game.reset();
    servedBackend.reset();
    // Only now is the old data folder free, to be given to the next game or removed.
    PlatformOptions& platform = next.game.platform;
    // The temporary folder outlives the old game only if its data are to be kept and no other
    // folder was named.
    if (platform.dataFolder.empty() && next.keepsData)
        platform.dataFolder = dataFolder;
    else
        temporaryData.reset();
    if (next.servesBackend) {
        // The database needs a folder before the game is made, too early for completeGameOptions
        // to supply it.
        if (platform.dataFolder.empty())
            platform.dataFolder = temporaryData.emplace().Path();
        servedBackend = std::make_unique<ServedBackend>(platform.dataFolder / "served_backend.db", next.liveVersion,
                                                        [this] { return deviceTime(); });
        platform.backend = BackendKind::Remote;
        platform.backendUrl = servedBackend->Url();
    }
    // Lines noted for the old game must not satisfy a wait in the new one, nor its last state
    // stand in the summary.
    eventLines.clear();
    finalState.reset();
    start(std::move(next.game));
    // The context outlives the game, but the new game's graphics must be attached to it and told
    // the size.
    if (context) {
        context->Resize(surface.width, surface.height);
        The<Graphics>().Attach();
        The<Graphics>().SetViewport(Letterbox(surface.width, surface.height),
                                    glm::ivec2(surface.width, surface.height));
    }
}

void Playtest::observe() {
    // Heard even without a trace, since WaitForEvent and the measuring depend on it.
    The<EventMonitor>().dispatched.Add({this, &Playtest::onEvent});
    if (!trace.IsOn())
        return;
    The<SoundMixer>().played.Add(
        {this, [this](std::string_view name, std::string_view route) { trace.Write("sound", name, route); }});
    Platform& platform = The<Platform>();
    platform.backend.requestSent.Add({this, [this](const BackendRequest& request) {
                                          trace.Write("request", request.type, "", request.parameters.ToJson());
                                      }});
    platform.links.opened.Add({this, [this](const std::string& url) { trace.Write("url", url, ""); }});
}

// Asked for during a loading, it starts afresh twice: now, and once more when the loading screen
// goes, so that the loading is not measured.
void Playtest::StartMeasuring() {
    meter.Restart();
    measuresFromLoadingsEnd = isLoadingShown;
}

void Playtest::onEvent(std::string_view name, IEventDispatcher& source) {
    if (name == PreloadEvent::EVT_CTR_SHOW_LOADING_SCREEN)
        isLoadingShown = true;
    if (name == PreloadEvent::EVT_CTR_HIDE_LOADING_SCREEN) {
        isLoadingShown = false;
        // The exchange lets only the first loading's end count, not those that follow.
        if (std::exchange(measuresFromLoadingsEnd, false))
            meter.Restart();
    }
    // Only the latest line of each event is kept; that is all WaitForEvent compares.
    if (const auto known = eventLines.find(name); known != eventLines.end())
        known->second = line;
    else
        eventLines.emplace(name, line);
    if (!trace.IsOn())
        return;
    // A step is written as well when the source proves to be the flow provider, with the step it
    // came from.
    trace.Write("event", name, TypeName(typeid(source)));
    if (name == SceneFlowEvent::EVT_CTR_SCENEFLOW_DID_GO_TO_NEXT_STEP)
        if (const auto* flow = As<ISceneFlowProvider>(source))
            trace.Write("step", NameOf(flow->CurrentStep()), NameOf(flow->PreviousStep()));
}

// Errors are only put aside here, under a lock as other threads may log too. Throwing at this
// point would unwind the code that logged; failOnErrors throws later, from the playtest's own
// calls.
void Playtest::onLog(Log::Level level, std::string_view text) {
    trace.Write("log", text, Log::NameOf(level));
    if (options.isVerbose || level >= Log::Level::Warning)
        Log::WriteToConsole(level, text);
    if (level == Log::Level::Error) {
        const std::scoped_lock guard(errorsLock);
        uncheckedErrors.emplace_back(text);
    }
}

void Playtest::failOnErrors() {
    const std::scoped_lock guard(errorsLock);
    // Emptying the list makes an error fail the playtest once, not at each following tick. Of
    // three errors with one allowed, two are counted and the first of those is named.
    std::vector<std::string> errors = std::exchange(uncheckedErrors, {});
    for (const std::string& allowed : allowedErrors)
        std::erase_if(errors, [&](const std::string& error) { return error.find(allowed) != std::string::npos; });
    unexpectedErrors += static_cast<int>(errors.size());
    if (!errors.empty())
        throw PlaytestFailure("an error was logged: " + errors.front());
}

void Playtest::Run(const Script& script) {
    for (const ScriptLine& next : script) {
        // Counts from 1 and runs on over several scripts; it goes up before the action, so events
        // fired meanwhile carry this line's number.
        ++line;
        try {
            next.action(*this);
        } catch (const std::exception& failure) {
            throw PlaytestFailure(fmt::format("{}: {}", next.description, failure.what()));
        }
    }
}

void Playtest::Tick() {
    // Goes up even when no frame runs, as when the game has lost the focus or has quit.
    ++ticks;
    if (game->engine.HasFocus() && !HasQuit()) {
        // The frame about to run, counted over all games, so that what is logged during it carries
        // its number.
        trace.frame = earlierFrames + game->engine.time.frame + 1;
        const double frameMs = meter.RunFrame(1.0f / FRAME_RATE, options.drawsEveryFrame);
        if (options.drawsEveryFrame && frameMs > SLOW_FRAME_MS)
            trace.Write("slow_frame", fmt::format("{:.1f}", frameMs), "");
        countHiddenFrames();
    }
    // Acted on after the frame, so the game is never torn down from within its own code.
    if (game->engine.QuitRequest())
        Quit();
    failOnErrors();
}

// Counts frames with the HUD shown, and among them those where it covers something that can be
// hit. The spawner is looked for once a second until found, then kept.
void Playtest::countHiddenFrames() {
    // The search, dear in a large scene, waits for a second without one.
    if (!spawner && ticks % FRAME_RATE == 0)
        spawner = The<Scenes>().FindComponent<CoreTargetSpawner>();
    if (!spawner || !spawner->HUD() || !spawner->HUD()->IsShown())
        return;
    ++fightFrames;
    hiddenFrames += spawner->HudHidesWhatCanBeHit();
}

void Playtest::Wait(float seconds) {
    for (int left = ticksIn(seconds); left > 0; --left)
        Tick();
}

void Playtest::WaitUntil(const std::function<bool()>& condition, float patience, std::string_view what) {
    // Checks before the first tick, so what is already true costs no time, and once more after the
    // last: 60 ticks allow 61 checks. A patience of 0 still gives one.
    for (int left = ticksIn(patience); !condition(); --left) {
        if (left <= 0)
            throw PlaytestFailure(
                fmt::format("{} s passed without {}. On the screen:\n{}", patience, what, DumpScreen()));
        Tick();
    }
}

void Playtest::WaitForEvent(const std::string& name, float patience) {
    const auto hasBeenDispatched = [&] {
        const auto found = eventLines.find(name);
        return found != eventLines.end() && found->second >= line - 1;
    };
    WaitUntil(hasBeenDispatched, patience, "the event " + name);
}

void Playtest::WaitForStep(SceneFlowStep step, float patience) {
    Handle<ISceneFlowProvider> flow;
    const auto isThere = [&] {
        // Looked up until found, since a game just started may not have registered its flow yet.
        if (!flow)
            flow = findService<ISceneFlowProvider>();
        return flow && flow->CurrentStep() == step && !flow->IsTransitingToNextStep();
    };
    WaitUntil(isThere, patience, fmt::format("the step {}", NameOf(step)));
}

void Playtest::Tap(const std::string& name, float patience) {
    std::optional<ReachableControl> target;
    int ticksReachable = 0;
    const auto hasSettled = [&] {
        // Looks again at each check, so the tap lands where the control is at the end, even if it
        // moved. A different control of the same name starts the count again.
        const std::optional<ReachableControl> before = std::exchange(target, findControl(name));
        ticksReachable = before && target && before->control == target->control ? ticksReachable + 1 : 0;
        return ticksReachable >= ticksIn(SETTLING_SECONDS);
    };
    // The settling is part of the patience: with 0.4 s, 24 ticks, the 30 it takes are never
    // reached and the wait fails.
    WaitUntil(hasSettled, patience, "a reachable control named " + name);
    TapAt(target->point);
}

void Playtest::TapAt(Vec2 point) {
    Drag(point, point, TAP_SECONDS);
}

void Playtest::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    // One move at least, so that the finger arrives even in 0 s. A tap of 0.05 s takes 5 ticks:
    // press, three moves, release.
    const int steps = std::max(ticksIn(seconds), 1);
    for (int step = 1; step <= steps; ++step)
        Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    Release();
}

void Playtest::Press(Vec2 point) {
    // Remembers the point, because Release lifts the finger wherever it was last.
    The<Input>().Press(finger = point);
    Tick();
}

void Playtest::Move(Vec2 point) {
    The<Input>().Move(finger = point);
    Tick();
}

void Playtest::Release() {
    The<Input>().Release(finger);
    Tick();
}

void Playtest::Type(const std::string& text) {
    The<Input>().Type(text);
    Tick();
}

void Playtest::HitKey(Key key) {
    The<Input>().PressKey(key);
    // A tick between the two gives the game a frame in which the key is down.
    Tick();
    The<Input>().ReleaseKey(key);
    Tick();
}

void Playtest::SetFocus(bool focused) {
    if (!HasQuit())
        The<Input>().SetFocus(focused);
    Tick();
}

void Playtest::Resize(Screen screen) {
    surface = screen;
    const PixelRect picture = Letterbox(screen.width, screen.height);
    game->engine.screen = ScreenOn(picture, screen.width, screen.height);
    // Before anything has been drawn there is nothing to resize; startDrawing will take the new
    // surface.
    if (context) {
        context->Resize(screen.width, screen.height);
        The<Graphics>().SetViewport(picture, glm::ivec2(screen.width, screen.height));
    }
    Tick();
}

void Playtest::startDrawing() {
    // May be called again at no cost: the first picture or the drawing option makes the context,
    // which then stays for later games.
    if (context)
        return;
    context =
        std::make_unique<HeadlessContext>(surface.width, surface.height, DriverSettings::Read().rasteriserThreads);
    The<Graphics>().Attach();
    The<Graphics>().SetViewport(Letterbox(surface.width, surface.height), glm::ivec2(surface.width, surface.height));
}

Image Playtest::TakePicture() {
    startDrawing();
    The<Graphics>().Draw();
    // This picture is drawn outside RunFrame and no tick follows at once, so its figures and its
    // errors are looked at here.
    meter.CountPicture();
    failOnErrors();
    return The<Graphics>().ReadPicture(PixelRect{0, 0, surface.width, surface.height});
}

void Playtest::SaveShot(const std::string& file) {
    // Made absolute first, since a bare name such as shot.png has an empty parent path.
    create_directories(std::filesystem::absolute(file).parent_path());
    TakePicture().SavePng(file);
}

void Playtest::Quit() {
    if (!HasQuit()) {
        // Described before the engine quits, while the objects and services are still there to
        // ask. A second call only checks for errors.
        finalState = describeGame();
        game->engine.Quit();
    }
    failOnErrors();
}

// Ends the program as a killed app would, with no Quit for the game. As _Exit runs no destructors
// and flushes nothing, the output, the trace and the temporary folder are seen to by hand. Errors
// come first, so that they throw instead of ending in success.
void Playtest::Kill() {
    failOnErrors();
    fmt::print("{}\n", Summary());
    std::fflush(stdout);
    trace.Flush();
    temporaryData.reset();
    std::_Exit(EXIT_SUCCESS);
}

/// The fields of the summary that describe the running game.
Data::Record Playtest::describeGame() const {
    Data::Record state{{"objects_live", The<Scenes>().CountObjects()},
                       {"listeners_live", The<EventMonitor>().CountListeners()}};
    // The flow provider stands for all the services: once it is there, the others are used
    // unchecked. Without it only the two counts are given.
    if (const auto flow = findService<ISceneFlowProvider>()) {
        const TarvoGameMode mode = findService<IGameModeProvider>()->CurrentGameMode();
        const auto scores = findService<IScoreProvider>();
        const IWallet* wallet = findService<IWalletProvider>()->PlayerWallet();
        state.emplace_back("step", std::string(NameOf(flow->CurrentStep())));
        state.emplace_back("score", scores->GetLastScoreForCurrentSession(mode));
        state.emplace_back("high_score", scores->GetHighScore(mode));
        state.emplace_back("medals", wallet ? wallet->GetBalance(CurrencyIds::MEDALS) : 0);
    }
    return state;
}

// Works during play and after a quit: the state saved by Quit is preferred, else the running game
// is asked. Frames include those of earlier games.
std::string Playtest::Summary() const {
    const auto elapsed = std::chrono::round<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    Data::Record summary{{"frames", earlierFrames + game->engine.time.frame},
                         {"wall_seconds", std::chrono::duration<double>(elapsed).count()}};
    meter.Report(summary);
    summary.emplace_back("peak_mib", peakMebibytes());
    summary.emplace_back("errors", unexpectedErrors);
    summary.emplace_back("fight_frames", fightFrames);
    summary.emplace_back("hidden_frames", hiddenFrames);
    std::ranges::copy(finalState ? *finalState : describeGame(), std::back_inserter(summary));
    return Data(std::move(summary)).ToJson();
}

} // namespace Tarvo
