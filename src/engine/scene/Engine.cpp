/*
 * Sets up the engine's services for one thread and drives them frame by frame. RunFrame advances
 * the clocks, then runs input, physics, hooks, routines and drawing in a fixed order, and collects
 * what was destroyed last. Focus changes are queued and delivered only when no frame or other
 * delivery is running, which isBusy guards. Quit ends the scenes, and the destructor then takes
 * the services down in reverse order.
 */
#include "engine/scene/Engine.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/private/Lifecycle.h"
#include "engine/scene/private/Scheduler.h"

#include <atomic>
#include <chrono>

namespace Tarvo {
namespace {

constexpr float LONGEST_FRAME = 0.1f;
// Keeps the loop in runPhysicsSteps moving forward even if the step is set to 0 or below.
constexpr float SHORTEST_PHYSICS_STEP = 0.001f;

constinit thread_local Engine* current = nullptr;

} // namespace

std::filesystem::path EngineOptions::ProgramFolder() {
    std::error_code unknown;
    // On failure the path is empty rather than an exception. The link exists on Linux.
    return std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path();
}

std::vector<std::filesystem::path> EngineOptions::DefaultAssetRoots() {
    // For /opt/game/bin/game the program folder is /opt/game/bin, so the roots are
    // /opt/game/assets and /opt/game/packaged.
    const std::filesystem::path home = ProgramFolder().parent_path();
    return {home / "assets", home / "packaged"};
}

std::int64_t EngineOptions::SystemClock() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Engine::Engine(EngineOptions givenOptions) : random(givenOptions.seed), options(std::move(givenOptions)) {
    if (current)
        throw std::logic_error("this thread already runs an engine");
    // Set before the installs, so that code they run can already find this engine.
    current = this;
    // The inner install runs first, as its result is the outer one's argument, so Assets goes in
    // before Registry.
    Install<Registry>(Install<Assets>(options.assetRoots));
    Install<Lifecycle>(Install<Scheduler>(time));
    Install<Scenes>();
}

Engine::~Engine() {
    Quit();
    // Last installed, first destroyed. The slot is cleared before `state` goes out of scope, so a
    // lookup during its destruction finds null there, while earlier services are still in place.
    while (!states.empty()) {
        const auto [slot, state] = std::move(states.back());
        states.pop_back();
        slots[slot] = nullptr;
    }
    doomed.clear();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current)
        throw std::logic_error("this thread has no engine: engine objects belong to the main thread");
    return *current;
}

Engine* Engine::CurrentIfAny() {
    return current;
}

size_t Engine::nextSlot() {
    // Shared by all threads, hence atomic, since each thread may run its own engine.
    static constinit std::atomic<size_t> count = 0;
    return count++;
}

void Engine::throwNotInstalled(const std::type_info& type) {
    throw std::logic_error(TypeName(type) + " has not been installed in the engine");
}

void Engine::keep(size_t slot, std::shared_ptr<void> state, const std::type_info& type) {
    slots.resize(std::max(slots.size(), slot + 1));
    if (slots[slot])
        throw std::logic_error(TypeName(type) + " is already installed in the engine");
    slots[slot] = state.get();
    states.emplace_back(slot, std::move(state));
}

void Engine::RunFrame(float realSeconds, bool draw) {
    // Without focus the clocks stand still too.
    if (!hasFocus || isQuitting)
        return;
    // The time spent away is not counted: the first frame back lasts one ideal frame, 1/60 s at a
    // target of 60.
    if (std::exchange(wasAway, false))
        realSeconds = 1 / static_cast<float>(std::max(time.targetFrameRate, 1));

    isBusy = true;
    ++time.frame;
    // A frame of 0.25 s counts as 0.1, so a stall slows the game rather than calling for a burst
    // of physics steps.
    time.realDelta = Clamp(realSeconds, 0, LONGEST_FRAME);
    time.realNow += time.realDelta;
    time.delta = time.realDelta * std::max(time.scale, 0.0f);
    time.now += time.delta;

    auto& lifecycle = Get<Lifecycle>();
    auto& scheduler = Get<Scheduler>();
    Get<Scenes>().serveRequests();
    On(Phase::Input).CallGuarded();
    runPhysicsSteps();
    On(Phase::AfterPhysics).CallGuarded();
    lifecycle.RunFrameHooks();
    scheduler.RunFrame();
    On(Phase::Animate).CallGuarded();
    lifecycle.RunLateFrameHooks();
    On(Phase::Present).CallGuarded();
    if (draw)
        On(Phase::Draw).CallGuarded();
    scheduler.RunEndOfFrame();
    collectDestroyed();
    isBusy = false;

    deliverFocus();
}

void Engine::runPhysicsSteps() {
    const double frameNow = time.now;
    const float frameDelta = time.delta;
    while (true) {
        // Read again on each turn, as a hook may change it. With physicsNow at 1.00, a step of
        // 0.02 and the frame at 1.05, steps run at 1.02 and 1.04, and the rest waits for a later
        // frame.
        const float step = std::max(time.physicsStep, SHORTEST_PHYSICS_STEP);
        if (time.physicsNow + step > frameNow)
            break;
        time.now = time.physicsNow += step;
        time.delta = step;
        Get<Lifecycle>().RunPhysicsStepHooks();
        On(Phase::Simulate).CallGuarded();
    }
    // The hooks saw the step's time; the rest of the frame sees its own again.
    time.now = frameNow;
    time.delta = frameDelta;
}

void Engine::collectDestroyed() {
    // Letting go of the doomed objects may doom others, so it goes round until a pass finds none.
    do {
        Get<Lifecycle>().CollectDestroyed();
    } while (!std::exchange(doomed, {}).empty());
}

void Engine::SetFocus(bool focused) {
    focusRequests.push_back(focused);
    deliverFocus();
}

void Engine::deliverFocus() {
    // Inside a frame or another delivery the request stays queued; whoever holds the flag gets to
    // it later.
    if (std::exchange(isBusy, true))
        return;
    // By index, because the hooks may add requests.
    for (size_t i = 0; i < focusRequests.size(); ++i) {
        const bool focused = focusRequests[i];
        if (focused == hasFocus || isQuitting)
            continue;
        hasFocus = focused;
        wasAway = true;
        // Coming back, onPause(false) precedes onFocus(true); leaving, onFocus(false) precedes
        // onPause(true).
        if (focused)
            Lifecycle::Broadcast("onPause", [](Component& component) { component.onPause(false); });
        Lifecycle::Broadcast("onFocus", [&](Component& component) { component.onFocus(focused); });
        if (!focused)
            Lifecycle::Broadcast("onPause", [](Component& component) { component.onPause(true); });
    }
    focusRequests.clear();
    isBusy = false;
}

void Engine::Quit() {
    if (!isQuitting) {
        // Before isQuitting is set, because deliverFocus skips requests once it is.
        SetFocus(false);
        isQuitting = true;
        Lifecycle::Broadcast("onQuit", [](Component& component) { component.onQuit(); });
    }
    // Also runs on a repeated call, such as the destructor's, which skips only the notices above.
    Get<Scenes>().destroyAll();
    collectDestroyed();
}

} // namespace Tarvo
