#pragma once

#include "engine/audio/SoundOutput.h"
#include "engine/scene/Engine.h"
#include "platform/PlatformOptions.h"

namespace Tarvo {

struct GameOptions {
    EngineOptions engine;
    /// Its clock and asset folder are taken from the engine's options.
    PlatformOptions platform;
    Screen screen;
    /// Empty for none.
    std::string startScene = "gameinit";
    /// Null for silence.
    std::unique_ptr<SoundOutput> soundOutput;
    /// It is drawn from its first frame: it then has its loading screen's painting decoded while the driver loads,
    /// for that frame.
    bool isDrawn = false;
};

/// The whole game, put together: the same for the window, the scripted player and the tests. Its parts are reached
/// with The<T>(). It draws nothing until Graphics is attached to a context, and its first frame loads the start scene.
class Game {
public:
    /// Throws DataFolderInUse.
    explicit Game(GameOptions options);

    void RunFrame(float realSeconds, bool draw = false);

    Engine engine;
};

} // namespace Tarvo
