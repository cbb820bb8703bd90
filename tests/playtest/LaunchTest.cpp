/*
 * Launches whole games through Playtest and checks what a launch leaves behind: the failure text
 * and exit status, the save on disk, and the splash on the first loading screen. Options are
 * filled in first and moved into a Playtest, which is then driven by newline-separated commands.
 * The results are read through Engine::Current() and The<...>() while that Playtest is still in
 * scope.
 */
#include "app/LaunchWatch.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"
#include "platform/storage/SaveFormat.h"
#include "playtest/Playtest.h"
#include "support/TestEngine.h"
#include "ui/framework/UILoading.h"

#include <fstream>
#include <mutex>
#include <thread>

namespace Tarvo {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(Launch, ADamagedModelIsToldToThePlayerAndTheirProgressIsKept) {
    const ScratchFolder damaged;
    // The text opens with the four letters that begin a binary glTF file and then breaks off, so
    // the file is found but cannot be read as a model.
    damaged.Write("models/farm_day.glb", "glTF but not much of it");
    const ScratchFolder data;
    const std::string progress = SaveFormat::Encode({{"MEDALS_BALANCE", 40}});
    data.Write("user/user_backup.kesh", progress);

    PlaytestOptions options;
    // Goes in front of the default roots, so that this copy of the model is the one found while
    // other assets still come from the roots behind it.
    options.game.engine.assetRoots.insert(options.game.engine.assetRoots.begin(), damaged.Path());
    options.game.platform.dataFolder = data.Path();
    options.game.platform.backend = BackendKind::Offline;
    Playtest playtest(std::move(options));
    playtest.Run("allow farm_day.glb\nwait 6");
    // The game gives up; the window tells the player why as it ends.
    EXPECT_EQ(Engine::Current().QuitRequest(), EXIT_FAILURE);
    // With no failure at all, value_or gives an empty text, which the matchers below report as a
    // mismatch.
    EXPECT_THAT(The<LaunchWatch>().Failure(/*isQuitting=*/true).value_or(""),
                AllOf(HasSubstr("models/farm_day.glb: the model is damaged"), HasSubstr("Install the game again"),
                      HasSubstr(data.Path().string())));
    std::ifstream saved(data.Path() / "user/user_backup.kesh");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), progress);
}

TEST(Launch, AGoodOneIsLeftAlone) {
    PlaytestOptions options;
    options.game.platform.backend = BackendKind::Offline;
    Playtest playtest(std::move(options));
    playtest.Run("hub\nwait 6");
    EXPECT_FALSE(The<LaunchWatch>().Failure(/*isQuitting=*/true));
}

/// The splash that the first frame's loading screen shows, and the waits for decodings that the frame logged.
std::pair<std::string, std::vector<std::string>> firstFrame(std::int64_t seed, bool drawn) {
    // The mutex and the list are declared before the sink and the playtest, so they are destroyed
    // after both, and a line logged while the game is torn down still finds them.
    std::mutex lock;
    std::vector<std::string> waits;
    const Log::Sink sink(
        [&](Log::Level, std::string_view line) {
            if (line.find("for its decoding") != std::string_view::npos) {
                const std::scoped_lock guard(lock);
                waits.emplace_back(line);
            }
        },
        Log::Sink::Role::Observer);
    PlaytestOptions options;
    options.game.engine.seed = seed;
    options.game.platform.backend = BackendKind::Offline;
    options.drawsEveryFrame = drawn;
    Playtest playtest(std::move(options));
    // Far longer than the painting takes to decode, which began as the game was made.
    std::this_thread::sleep_for(std::chrono::milliseconds(drawn ? 400 : 0));
    playtest.Run("wait 0.017");
    const Handle<UILoading> screen = The<Scenes>().FindComponent<UILoading>();
    EXPECT_TRUE(screen);
    std::string shown;
    // The check above does not end the function, so a missing screen is guarded against here and
    // gives an empty splash name.
    for (const char* splash : {"Day", "Night"})
        if (const Handle<SceneObject> found = screen ? screen->Owner().FindChild(splash) : nullptr;
            found && found->IsActiveSelf())
            shown = splash;
    // Taken last and so released first: the result is copied under the lock, and the playtest's
    // teardown can then log without blocking on it.
    const std::scoped_lock guard(lock);
    return {shown, waits};
}

TEST(Launch, TheFirstFrameFindsItsSplashDecodedAndTheSameSplashIsChosenAsInAGameThatIsNotDrawn) {
    std::set<std::string> shown;
    for (const std::int64_t seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        const auto [undrawnSplash, undrawnWaits] = firstFrame(seed, false);
        const auto [drawnSplash, drawnWaits] = firstFrame(seed, true);
        EXPECT_EQ(drawnSplash, undrawnSplash);
        EXPECT_THAT(drawnWaits, testing::IsEmpty());
        shown.insert(drawnSplash);
    }
    // Both splashes have to turn up among the six seeds; otherwise the comparisons above would
    // also hold for a choice that ignores the seed.
    EXPECT_EQ(shown, (std::set<std::string>{"Day", "Night"}));
}

} // namespace
} // namespace Tarvo
