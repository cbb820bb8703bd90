/*
 * Switches music and ambience as the game moves between steps. One command acts before the change,
 * when NextStep is the destination and CurrentStep is still the step being left; another acts
 * after it, when CurrentStep is the step reached. A third resets a high score. They use the
 * providers that Init fetches and Dispose drops, and the two music commands use them untested, so
 * Init has to come before the first event.
 */
#include "ui/commands/StepCommands.h"

#include "core/config/CoreGameConfig.h"
#include "core/game/CoreGame.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "flow/api/ILeavingStepLogic.h"
#include "flow/api/ISceneFlowProvider.h"
#include "presentation/api/AudioNames.h"
#include "presentation/audio/AudioManager.h"
#include "services/api/IGameModeProvider.h"
#include "services/api/IScoreProvider.h"

#include <array>

namespace Tarvo {

namespace {

constexpr float FADE_IN_TIME = 0.2f;
constexpr float FADE_OUT_TIME = 0.5f;
// Shared by the hub, which starts these groups, and the intro, which fades them out. A group added
// here takes part in both.
constexpr std::array FARM_AMBIENCE{AudioGroups::FARM_SOUNDS_1, AudioGroups::FARM_SOUNDS_2, AudioGroups::WIND};

void startMusic(AudioManager& audio, std::string_view playlist) {
    audio.StartPlaylist(AudioPlaylistControllers::MUSIC, playlist, true);
    audio.FadePlaylistToVolume(AudioPlaylistControllers::MUSIC, AudioVolumes::MUSIC, FADE_IN_TIME);
}

/// The ministry run has its own tunes, and none of the farm's birds and wind.
bool isMinistryRun() {
    const Handle<CoreGameConfig> config = CoreGameConfig::Instance();
    return config && config->IsKeshRunnerEnabled();
}

void stopMusic(AudioManager& audio) {
    // The boss controller is faded as well, although startMusic plays on MUSIC alone.
    for (const std::string_view controller : {AudioPlaylistControllers::MUSIC, AudioPlaylistControllers::MUSIC_BOSS})
        audio.FadeOutPlaylist(controller, FADE_OUT_TIME, 0, true);
}

} // namespace

void StepCommand::Init() {
    sceneFlowProvider = CoreGame::Instance()->GetGameActor<ISceneFlowProvider>();
    gameModeProvider = CoreGame::Instance()->GetGameActor<IGameModeProvider>();
}

void StepCommand::Dispose() {
    sceneFlowProvider = nullptr;
    gameModeProvider = nullptr;
}

bool StepCommand::isCounterAttack() const {
    return gameModeProvider->CurrentGameMode() == TarvoGameMode::SPECIAL_0;
}

void GCmdWillGoToSceneFlowStep::HandleEvent(std::string_view, IEventData*) {
    AudioManager& audio = *AudioManager::Instance();
    if (sceneFlowProvider->NextStep() == SceneFlowStep::WORLD) {
        audio.PlaySound(AudioGroups::GO_TO_WORLD);
        // The ministry run is asked first and wins over the game mode: with both true,
        // RUN_GAMEPLAY plays and not GAMEPLAY_SPACE.
        startMusic(audio, isMinistryRun()     ? AudioPlaylists::RUN_GAMEPLAY
                          : isCounterAttack() ? AudioPlaylists::GAMEPLAY_SPACE
                                              : AudioPlaylists::GAMEPLAY);
    } else if (sceneFlowProvider->NextStep() == SceneFlowStep::HUB) {
        // The old music fades before the hub is reached. Only a ministry run starts a new playlist
        // on arrival.
        stopMusic(audio);
    }

    const SceneFlowStep left = sceneFlowProvider->CurrentStep();
    if (left != SceneFlowStep::GAME_OVER && left != SceneFlowStep::INTRO)
        return;
    // Every component made for the step being left is told, not just the first. The argument is
    // true for the game-over step and false for the intro.
    for (const Handle<ILeavingStepLogic>& logic : The<Scenes>().FindComponents<ILeavingStepLogic>())
        if (logic->GetSceneFlowStep() == left)
            logic->Leave(left == SceneFlowStep::GAME_OVER);
}

void GCmdDidGoToSceneFlowStep::HandleEvent(std::string_view, IEventData*) {
    AudioManager& audio = *AudioManager::Instance();
    const SceneFlowStep reached = sceneFlowProvider->CurrentStep();
    if (reached == SceneFlowStep::INTRO) {
        startMusic(audio, AudioPlaylists::INTRO);
        for (const std::string_view group : FARM_AMBIENCE)
            audio.FadeOutAll(group, FADE_OUT_TIME);
    } else if (reached == SceneFlowStep::HUB && isMinistryRun()) {
        startMusic(audio, AudioPlaylists::RUN_HUB);
    } else if (reached == SceneFlowStep::HUB && !isCounterAttack()) {
        // In the hub, a ministry run has been taken by the branch above, so it never gets here. A
        // counter-attack outside a ministry run matches neither hub branch: it gets no hub music
        // and no farm sounds.
        for (const std::string_view group : FARM_AMBIENCE)
            audio.PlaySound(group);
    } else if (reached == SceneFlowStep::GAME_OVER) {
        stopMusic(audio);
    }
}

void GCmdOnCounterattackEnded::Init() {
    StepCommand::Init();
    scoreManager = CoreGame::Instance()->GetGameActor<IScoreManager>();
}

void GCmdOnCounterattackEnded::Dispose() {
    StepCommand::Dispose();
    scoreManager = nullptr;
}

void GCmdOnCounterattackEnded::HandleEvent(std::string_view, IEventData*) {
    // A missing flow provider counts as being outside the world, so the reset goes ahead. Only the
    // WORLD step holds it back, which keeps the score during play.
    if (!sceneFlowProvider || sceneFlowProvider->CurrentStep() != SceneFlowStep::WORLD)
        scoreManager->ResetHighScore(TarvoGameMode::SPECIAL_0);
}

} // namespace Tarvo
