#pragma once

#include "engine/base/Signal.h"
#include "engine/math/Random.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

namespace Tarvo {

/// The game's clocks, in seconds. Within a frame they stand still.
struct GameTime {
    /// Takes effect with the next frame. At 0 frames go on, but scaled waits and physics do not.
    float scale = 1;
    float physicsStep = 0.015f;
    int targetFrameRate = 60;

    std::int64_t frame = 0;
    /// Scaled. During a physics step these two are the step's time and length.
    double now = 0;
    float delta = 0;
    double realNow = 0;
    float realDelta = 0;
    /// The scaled time of the last physics step: at most one step behind `now`.
    double physicsNow = 0;
};

/// The picture that the player sees, in pixels. Positions on it count from the bottom left.
struct Screen {
    int width = 540;
    int height = 960;
    /// How far the window goes on beyond the picture on the right and above; on the left and below, as far or a pixel
    /// less. Only what is drawn may follow it: the game keeps to the picture.
    int besideX = 0;
    int besideY = 0;

    Vec2 Size() const { return Vec2(width, height); }
    float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
    /// 0 on the tallest screens, 1 on the widest.
    float Wideness() const { return InverseLerp(0.462f, 0.625f, Aspect()); }
};

/// The points of a frame at which the engine's systems work, in order.
enum class Phase {
    /// Touches, keys, and answers from other threads.
    Input,
    /// Once for each physics step that is due, after the components' step hooks.
    Simulate,
    /// After the last step, before the frame hooks.
    AfterPhysics,
    /// After the routines, before the late hooks.
    Animate,
    /// After the late hooks: layout, particles, sound.
    Present,
    /// Only in frames that are drawn. It must change nothing that the game can see.
    Draw,
};

struct EngineOptions {
    std::vector<std::filesystem::path> assetRoots = DefaultAssetRoots();
    std::int64_t seed = 1;
    /// The device's clock, in UTC milliseconds.
    std::function<std::int64_t()> clock = SystemClock;
    /// How many frames the loading of one scene takes.
    int sceneLoadFrames = 1;

    static std::filesystem::path ProgramFolder();
    static std::vector<std::filesystem::path> DefaultAssetRoots();
    static std::int64_t SystemClock();
};

/// One running game: it owns the systems and all class-wide state, and runs the frame.
/// A thread has one engine at a time, which that thread's code reaches through Current.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    /// Quits first, if that has not been done.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Throws on a thread that has no engine.
    static Engine& Current();
    /// Null on such a thread.
    static Engine* CurrentIfAny();

    /// This game's one T: a system, or the state that a class shares between its instances. Unless it was installed it
    /// is default-constructed on first use. Each is destroyed after all scenes, in reverse order of completion.
    template <class T>
    T& Get() {
        if (T* state = Find<T>())
            return *state;
        if constexpr (std::is_default_constructible_v<T>)
            return Install<T>();
        else
            throwNotInstalled(typeid(T));
    }

    template <class T>
    T* Find() {
        const size_t slot = slotOf<T>();
        return slot < slots.size() ? static_cast<T*>(slots[slot]) : nullptr;
    }

    template <class T, class... Args>
    T& Install(Args&&... args) {
        const auto state = std::make_shared<T>(std::forward<Args>(args)...);
        keep(slotOf<T>(), state, typeid(T));
        return *state;
    }

    Signal<>& On(Phase phase) { return phases[static_cast<size_t>(phase)]; }

    /// Runs one frame, unless the game has no focus. A long stall is clamped, not caught up.
    void RunFrame(float realSeconds, bool draw = false);

    /// Delivers the focus and pause hooks. Inside a frame it waits for that frame's end; requests keep their order.
    void SetFocus(bool focused);
    bool HasFocus() const { return hasFocus; }

    /// Asks whoever runs the frames to quit.
    void RequestQuit(int exitCode = 0) { quitRequest = exitCode; }
    std::optional<int> QuitRequest() const { return quitRequest; }
    /// Between frames: delivers focus loss, then quit, then destroys every scene.
    void Quit();
    bool IsQuitting() const { return isQuitting; }

    /// Keeps a plain object until the frame's end, so that it can dispose of itself while its code is running.
    void DeleteLater(std::shared_ptr<void> object) { doomed.push_back(std::move(object)); }

    const EngineOptions& Options() const { return options; }
    /// UTC milliseconds.
    std::int64_t DeviceTime() const { return options.clock(); }

    GameTime time;
    Screen screen;
    /// The shared generator. Whatever only affects the picture or the sound uses one of its own.
    Random random;

private:
    template <class T>
    static size_t slotOf() {
        static const size_t slot = nextSlot();
        return slot;
    }

    static size_t nextSlot();
    [[noreturn]] static void throwNotInstalled(const std::type_info& type);
    void keep(size_t slot, std::shared_ptr<void> state, const std::type_info& type);
    void runPhysicsSteps();
    void deliverFocus();
    void collectDestroyed();

    EngineOptions options;
    std::vector<void*> slots;
    std::vector<std::pair<size_t, std::shared_ptr<void>>> states;
    std::array<Signal<>, static_cast<size_t>(Phase::Draw) + 1> phases;
    std::vector<std::shared_ptr<void>> doomed;
    std::vector<bool> focusRequests;
    std::optional<int> quitRequest;
    bool hasFocus = true;
    bool isBusy = false;
    bool wasAway = false;
    bool isQuitting = false;
};

/// The running game's one T; see Engine::Get.
template <class T>
T& The() {
    return Engine::Current().Get<T>();
}

inline GameTime& Time() {
    return Engine::Current().time;
}

inline Random& SharedRandom() {
    return Engine::Current().random;
}

} // namespace Tarvo
