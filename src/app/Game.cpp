#include "app/Game.h"

#include "app/AppComponents.h"
#include "app/LaunchWatch.h"
#include "app/wiring/Wiring.h"
#include "core/config/CoreGameConfig.h"
#include "engine/assets/Assets.h"
#include "engine/audio/SoundMixer.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Translations.h"
#include "platform/Platform.h"
#include "ui/framework/UILoading.h"

#include <malloc.h>

namespace Tarvo {
namespace {

/// Left alone, the allocator comes to serve even whole pictures from the heap, where they leave holes once released.
void returnLargeBlocksToSystem() {
    constexpr int MEBIBYTE = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, MEBIBYTE);
    // More than a frame's scratch memory, which would otherwise be given back and faulted in again every frame.
    mallopt(M_TRIM_THRESHOLD, 8 * MEBIBYTE);
}

/// The first frame shows the loading screen, whose painting takes longer to decode than a frame lasts. Started here,
/// it is decoded as the driver loads.
void prefetchLoadingScreen() {
    Guarded(nullptr, "the loading screen's painting", [] {
        const Data config = The<Assets>().ReadJson(std::string(CoreGameConfig::TEMPLATE_PATH) + ".json");
        const Data* fields = config["components"].Find("CoreGameConfig");
        if (const Data* path = fields ? fields->Find("uiLoadingScreenPath") : nullptr)
            UILoading::Prefetch(path->AsText());
    });
}

} // namespace

Game::Game(GameOptions options) : engine(std::move(options.engine)) {
    returnLargeBlocksToSystem();
    engine.screen = options.screen;
    RegisterAllComponents(engine.Get<Registry>());
    engine.Get<CoreGameWiring>() = GameWiring();

    const std::string locale = options.platform.locale;
    options.platform.clock = engine.Options().clock;
    options.platform.assetFolder = engine.Options().assetRoots.front();

    // Systems that share a phase work in the order in which they are made.
    engine.Install<Platform>(std::move(options.platform));
    engine.Get<Input>();
    engine.Get<Graphics>();
    engine.Get<Translations>().SetDeviceLocale(locale.empty() ? Translations::SystemLocale() : locale);
    engine.Get<CanvasSystem>();
    engine.Get<SoundMixer>().SetOutput(std::move(options.soundOutput));
    engine.Get<LaunchWatch>();

    if (!options.startScene.empty())
        engine.Get<Scenes>().Load(options.startScene, LoadMode::Single);
    if (options.isDrawn)
        prefetchLoadingScreen();
}

void Game::RunFrame(float realSeconds, bool draw) {
    engine.Get<SoundMixer>().SetSuspended(!engine.HasFocus());
    engine.RunFrame(realSeconds, draw);
}

} // namespace Tarvo
