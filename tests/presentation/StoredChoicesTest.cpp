/*
 * Boots the game on a scratch data folder and sends the player's choices through the bound
 * commands, then checks the running game and the stored preferences. The launches of the language
 * test share one folder, so what one of them saves decides how a later one starts, and their order
 * matters.
 */
#include "engine/audio/SoundMixer.h"
#include "engine/text/Translations.h"
#include "flow/api/ITarvoSceneManager.h"
#include "platform/Platform.h"
#include "presentation/PresentationGame.h"
#include "presentation/api/AudioEvent.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/CmdManageAudio.h"
#include "presentation/localization/CmdDetectLanguage.h"
#include "presentation/localization/Localizer.h"
#include "services/saves/LocalBackupManager.h"

namespace Tarvo {

namespace {

/// One run of the game, with the real save service on a data folder that outlives it.
struct Launch : PresentationGame {
    Launch(const ScratchFolder& data, std::string_view deviceLocale) {
        engine.Install<Platform>(PlatformOptions{.dataFolder = data.Path(), .backend = BackendKind::Offline});
        // Set before Boot(), because the tests read the language as soon as the launch is
        // constructed.
        The<Translations>().SetDeviceLocale(deviceLocale);
        wiring.registerBasicActors = [](CoreGame& core) { core.RegisterActor<LocalBackupManager>(); };
        wiring.injectProviders = [](ActorInit& init) { init.Inject<LocalBackupManager, ILifeCycleEventsProvider>(); };
        wiring.bindBasicCommands = [](CommandTable& table) {
            table.Bind<CmdDetectLanguage, IBackupProvider>(
                {LocalizationEvent::EVT_CTR_CHANGE_LANGUAGE, LocalizationEvent::EVT_CTR_LANGUAGE_STARTUP});
            table.Bind<CmdManageAudio, ITarvoSceneManager, IBackupProvider>({AudioEvent::EVT_CTR_MUTE_SOUND_FX});
        };
        Boot();
    }
};

TEST(StoredChoices, TheLanguageFollowsTheDeviceUntilThePlayerPicksOne) {
    // The rows run in order on one folder. German falls back to English and stores no choice, so
    // the French device then starts in French. Arabic, picked there, outlives that launch and the
    // unknown Klingon, and still wins on en_GB. The empty pick returns the choice to the device,
    // so fr_CA starts in French.
    const struct {
        const char* device;
        const char* startsIn;
        const char* picks;
    } LAUNCHES[]{{"de_DE", "English", nullptr},
                 {"fr_FR", "French", "Arabic"},
                 {"fr_FR", "Arabic", "Klingon"},
                 {"en_GB", "Arabic", ""},
                 {"fr_CA", "French", nullptr}};
    const ScratchFolder data;
    for (const auto& [device, startsIn, picks] : LAUNCHES) {
        Launch launch(data, device);
        EXPECT_EQ(Localizer::Instance()->CurrentLanguageName(), startsIn) << device;
        // A null pick sends no request, while an empty one sends a request for the system
        // language.
        if (picks) {
            LocalizationEvent choice;
            choice.LanguageName = picks;
            choice.SystemLanguage = choice.LanguageName.empty();
            launch.Request(LocalizationEvent::EVT_CTR_CHANGE_LANGUAGE, &choice);
        }
        // Saved before this launch ends with the iteration, so that the next one finds the choice
        // in the folder.
        launch.Get<IBackupManager>()->SavePrefs();
    }
}

TEST(StoredChoices, MutingEffectsSilencesBothBusesAndIsStored) {
    const ScratchFolder data;
    Launch launch(data, "en");
    AudioEvent choice;
    choice.Mute = true;
    launch.Request(AudioEvent::EVT_CTR_MUTE_SOUND_FX, &choice);
    // The audio scene comes after the request, so the mute must also hold for a scene loaded
    // later.
    The<Scenes>().Load("audio", LoadMode::Additive);
    launch.RunFrames(3);

    auto& mixer = The<SoundMixer>();
    EXPECT_TRUE(mixer.Bus(AudioBuses::SOUND_EFFECTS).isMuted && mixer.Bus(AudioBuses::UI).isMuted);
    EXPECT_FALSE(mixer.music.isMuted);
    EXPECT_TRUE(launch.Get<IBackupProvider>()->LoadBoolFromPrefs("IS_SOUND_FX_MUTE"));
}

} // namespace

} // namespace Tarvo
