/*
 * Ties the services that a game's start needs to one routine and a few callbacks. HandleEvent
 * starts goToWorld, which builds its wait table with makeEvents; the texture callbacks then finish
 * or abandon what the routine began, while the database callbacks end their own listening.
 */
#pragma once

#include "core/helpers/Helpers.h"
#include "flow/machine/RoutineCommand.h"
#include "runner/api/RunEvent.h"
#include "services/api/TarvoGameMode.h"

namespace Tarvo {

// Forward declarations are enough here, since these types appear only inside Handle.
class GlobalEffectsManager;
class ICombinedMeshManager;
class IGameModeProvider;
class IInputManager;
class INaturalRoadsManager;
class ISceneFlowManager;
class IRunnerChallengeManager;
class IRunnersProvider;
class ISegmentContentDbProvider;
class IScoreManager;
class ITarvoSceneProvider;
class ITextureProvider;

/// Starts a game: clears the score, asks for the world step, sees to its textures, and has the world restarted.
class CmdGoToWorld final : public RoutineCommand {
public:
    // The last three services belong to the runner and may be left out, so the code tests each one
    // before use.
    CmdGoToWorld(Handle<ISceneFlowManager> flow, Handle<IRoutiner> routiner, Handle<ITarvoSceneProvider> scenes,
                 Handle<ICombinedMeshManager> combinedMeshes, Handle<IInputManager> input,
                 Handle<ITextureProvider> textures, Handle<IGameModeProvider> gameModes, Handle<IScoreManager> scores,
                 Handle<GlobalEffectsManager> effects, Handle<INaturalRoadsManager> roadLogic,
                 Handle<ISegmentContentDbProvider> contentDb = nullptr, Handle<IRunnersProvider> runners = nullptr,
                 Handle<IRunnerChallengeManager> challenge = nullptr)
        : RoutineCommand(routiner), flow(flow), scenes(scenes), combinedMeshes(combinedMeshes), input(input),
          textures(textures), gameModes(gameModes), scores(scores), effects(effects), roadLogic(roadLogic),
          contentDb(contentDb), runners(runners), challenge(challenge) {}

    void HandleEvent(std::string_view type, IEventData* data) override;
    void Dispose() override;

private:
    // Level and mode are passed by value, because the routine outlives the event that brought
    // them.
    Routine goToWorld(int level, TarvoGameMode mode);
    WaitTable makeEvents(TarvoGameMode mode) const;
    void requestTextures(int level);
    /// False while a texture set is missing.
    bool dispatchStartGame();
    void onDidLoadTextures() { dispatchStartGame(); }
    void onTexturesFailed();
    void stopListening();
    // Success needs nothing more, as the flow waits for the same notice through its table.
    void onDatabaseLoaded() { stopListeningToDatabase(); }
    void onDatabaseFailed();
    void stopListeningToDatabase();

    Handle<ISceneFlowManager> flow;
    Handle<ITarvoSceneProvider> scenes;
    Handle<ICombinedMeshManager> combinedMeshes;
    Handle<IInputManager> input;
    Handle<ITextureProvider> textures;
    Handle<IGameModeProvider> gameModes;
    Handle<IScoreManager> scores;
    Handle<GlobalEffectsManager> effects;
    /// Empty with roads off.
    Handle<INaturalRoadsManager> roadLogic;
    /// Empty with the runner off.
    Handle<ISegmentContentDbProvider> contentDb;
    /// Empty with the runner off.
    Handle<IRunnersProvider> runners;
    Handle<IRunnerChallengeManager> challenge;
    // Serves the main runner and then its follower, with RunnerType set anew before each dispatch.
    RunnerEvent runnerEvt;
    // Read again by the texture callbacks, after the routine has ended.
    int loadLevel = 0;
};

} // namespace Tarvo
