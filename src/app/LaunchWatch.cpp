/*
 * Keeps the first logged error and the time since the latest one, both fed by log, frame and scene
 * callbacks set up in the constructor, for Failure to judge the launch by.
 */
#include "app/LaunchWatch.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"

#include <fmt/format.h>

namespace Tarvo {
namespace {

/// A launch that goes well reaches one of them in a few frames after its last error, if it had any.
constexpr float SecondsToWait = 5;

} // namespace

LaunchWatch::LaunchWatch() : sink(std::bind_front(&LaunchWatch::onLog, this), Log::Sink::Role::Observer) {
    The<Scenes>().loaded.Add({this, &LaunchWatch::onSceneLoaded});
    Engine::Current().On(Phase::Input).Add({this, &LaunchWatch::onFrame});
}

void LaunchWatch::onLog(Log::Level level, std::string_view line) {
    if (level < Log::Level::Error)
        return;
    const std::scoped_lock lock(mutex);
    if (firstError.empty())
        firstError = line;
    hasNewError = true;
}

void LaunchWatch::onSceneLoaded(Scene& scene) {
    hasLaunched = hasLaunched || scene.Name() == "hub" || scene.Name() == "intro";
}

void LaunchWatch::onFrame() {
    const std::scoped_lock lock(mutex);
    // onLog leaves the clock alone and raises hasNewError, so only frames move it: an error since
    // the last frame puts it back to 0.
    secondsSinceError = std::exchange(hasNewError, false) ? 0 : secondsSinceError + Time().realDelta;
}

std::optional<std::string> LaunchWatch::Failure(bool isQuitting) const {
    const std::scoped_lock lock(mutex);
    // After an error, 4.9 seconds still give nothing and 5 give the message; a quitting game skips
    // the wait.
    if (hasLaunched || firstError.empty() || (!isQuitting && secondsSinceError < SecondsToWait))
        return std::nullopt;
    return fmt::format("Tarvo cannot start: {}\n\nA file that came with the game is missing or damaged. Install the "
                       "game again. Your progress, in {}, is kept as it was.",
                       firstError, The<Platform>().dataFolder.Root().string());
}

} // namespace Tarvo
