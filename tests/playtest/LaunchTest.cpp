#include "app/LaunchWatch.h"
#include "engine/scene/Engine.h"
#include "platform/Platform.h"
#include "platform/storage/SaveFormat.h"
#include "playtest/Playtest.h"
#include "support/TestEngine.h"

#include <fstream>

namespace Tarvo {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(Launch, ADamagedModelIsToldToThePlayerAndTheirProgressIsKept) {
    const ScratchFolder damaged;
    damaged.Write("models/farm_day.glb", "glTF but not much of it");
    const ScratchFolder data;
    const std::string progress = SaveFormat::Encode({{"MEDALS_BALANCE", 40}});
    data.Write("user/user_backup.kesh", progress);

    PlaytestOptions options;
    options.game.engine.assetRoots.insert(options.game.engine.assetRoots.begin(), damaged.Path());
    options.game.platform.dataFolder = data.Path();
    options.game.platform.backend = BackendKind::Offline;
    Playtest playtest(std::move(options));
    playtest.Run("allow farm_day.glb\nwait 6");
    // The game gives up; the window tells the player why as it ends.
    EXPECT_EQ(Engine::Current().QuitRequest(), EXIT_FAILURE);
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

} // namespace
} // namespace Tarvo
