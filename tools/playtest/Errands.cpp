/*
 * Brings a running game to a known state by looking at what can be reached on the screen and
 * touching it. ReturnToHub repeats glance, touch and wait, and its helpers read the canvas afresh
 * at each glance, so it needs no knowledge of how the player got there. LoseGame leaves the play
 * to PlayBot, then sees to it that the flow comes to rest at its end.
 */
#include "playtest/Errands.h"

#include "core/game/CoreGame.h"
#include "engine/canvas/CanvasSystem.h"
#include "flow/api/ISceneFlowProvider.h"
#include "playtest/Bot.h"
#include "playtest/Playtest.h"
#include "playtest/ScreenDump.h"

namespace Tarvo {
namespace {

constexpr float GLANCE_SECONDS = 0.5f;
/// Popups open by themselves up to a few seconds after the hub has appeared.
constexpr int GLANCES_AT_A_CLEAR_HUB = 6;

/// The best first.
constexpr std::string_view WAYS_OUT[] = {"AcceptButton",  "OkButton",    "SkipButton", "BackButton", "CloseButton",
                                         "CollectButton", "LaterButton", "QuitButton", "PauseButton"};

// False too while there is no game, no flow provider, or a change of step under way.
bool isAt(SceneFlowStep step) {
    const Handle<CoreGame> game = CoreGame::Instance();
    const Handle<ISceneFlowProvider> flow = game ? game->GetGameActor<ISceneFlowProvider>() : nullptr;
    return flow && flow->CurrentStep() == step && !flow->IsTransitingToNextStep();
}

// The order of names decides, not that of the controls: with BackButton and OkButton both
// reachable, OkButton wins.
std::optional<Vec2> findReachable(std::span<const std::string_view> names) {
    const std::vector<ReachableControl> controls = The<CanvasSystem>().ReachableControls();
    for (const std::string_view name : names)
        if (const auto found = std::ranges::find(controls, name, &ReachableControl::name); found != controls.end())
            return found->point;
    return std::nullopt;
}

bool isHubClear() {
    constexpr std::string_view PLAY[] = {"PlayButton"};
    return isAt(SceneFlowStep::HUB) && findReachable(PLAY) && !findReachable(WAYS_OUT);
}

Vec2 chooseTouch(const Playtest& playtest) {
    if (const std::optional<Vec2> wayOut = findReachable(WAYS_OUT))
        return *wayOut;
    // The counter-attack cannot be played without orders from the backend.
    constexpr std::string_view NEXT_MODE[] = {"RightButton"};
    if (const std::optional<Vec2> arrow = findReachable(NEXT_MODE); arrow && isAt(SceneFlowStep::HUB))
        return *arrow;
    // What has no button closes at a touch beside it.
    return playtest.ToPixels({0.02f, 0.5f});
}

} // namespace

void ReturnToHub(Playtest& playtest, float patience) {
    const double end = playtest.SecondsPassed() + patience;
    for (int clearGlances = 0; clearGlances < GLANCES_AT_A_CLEAR_HUB;) {
        if (playtest.SecondsPassed() > end || playtest.HasQuit())
            throw PlaytestFailure("no way led back to the hub. On the screen:\n" + DumpScreen());
        // One unclear glance starts the count again, so six in a row, about three seconds, must be
        // clear.
        clearGlances = isHubClear() ? clearGlances + 1 : 0;
        if (clearGlances == 0)
            playtest.TapAt(chooseTouch(playtest));
        playtest.Wait(GLANCE_SECONDS);
    }
}

void LoseGame(Playtest& playtest, float patience) {
    PlayBot(playtest, 0, patience);
    // Gives up by hand only a game whose time stands still and that is not over yet.
    if (!isAt(SceneFlowStep::GAME_OVER) && Time().scale == 0)
        playtest.Tap("QuitButton");
    playtest.WaitForStep(SceneFlowStep::GAME_OVER);
}

} // namespace Tarvo
