#pragma once

#include "engine/base/Log.h"
#include "engine/base/Object.h"

#include <mutex>
#include <optional>
#include <string>

namespace Tarvo {

class Scene;

/// Watches the launch: when errors are logged and the game has not reached its first screen a while after the
/// last of them, a file that it needs is missing or damaged, and it never will. Reach it with The<LaunchWatch>().
class LaunchWatch : public virtual Object {
public:
    LaunchWatch();

    /// What to tell the player once the launch has failed: what is wrong, and what to do. When the game is
    /// quitting, any error before the first screen failed it.
    std::optional<std::string> Failure(bool isQuitting = false) const;

private:
    void onLog(Log::Level level, std::string_view line);
    void onSceneLoaded(Scene& scene);
    void onFrame();

    Log::Sink sink;
    bool hasLaunched = false;
    float secondsSinceError = 0;

    mutable std::mutex mutex; ///< Lines may be logged on any thread.
    std::string firstError;
    bool hasNewError = false;
};

} // namespace Tarvo
