#include "runner/run/RunnerLevel.h"

#include "content/api/ISegmentCoinsProvider.h"
#include "core/game/CoreGame.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/Label.h"
#include "engine/scene/SceneObject.h"
#include "flow/world/CoreWorldScript.h"
#include "runner/api/IRunnerGameplayManager.h"
#include "runner/api/IRunnersManager.h"
#include "services/api/IGameModeProvider.h"
#include "services/api/IScoreProvider.h"
#include "ui/framework/UITemplates.h"
#include "ui/hud/UIHUD.h"

#include <cmath>

namespace Tarvo {

void RunnerLevel::Describe(Fields& fields) {
    fields("coinsLabelName", coinsLabelName);
}

void RunnerLevel::getCoreGameManagers() {
    const Handle<CoreGame> game = CoreGame::Instance();
    if (!game)
        return;
    scores = game->GetGameActor<IScoreManager>();
    gameModes = game->GetGameActor<IGameModeProvider>();
    runners = game->GetGameActor<IRunnersProvider>();
    coins = game->GetGameActor<ISegmentCoinsProvider>();
}

Handle<UIHUD> RunnerLevel::hud() const {
    const auto world = stepLogicProvider.As<CoreWorldScript>();
    return world ? world->HUD() : nullptr;
}

void RunnerLevel::enableGameplay() {
    isPlaying = true;
    if (const Handle<UIHUD> shown = hud())
        shown->Appear(true);
    showCoins(true);
}

void RunnerLevel::disableGameplay() {
    isPlaying = false;
    showCoins(false);
}

void RunnerLevel::resetLevel() {
    showCoins(false);
    shownDistance = -1;
    shownCoins = -1;
    isPlaying = false;
    coinsLabel = nullptr;
}

Handle<Label> RunnerLevel::findCoinsLabel() {
    if (const Handle<UIHUD> shown = hud(); !coinsLabel && shown)
        if (const Handle<SceneObject> found = shown->Owner().FindDescendant(coinsLabelName))
            coinsLabel = found->Get<Label>();
    return coinsLabel;
}

void RunnerLevel::showCoins(bool shown) {
    // The counter's plate goes with it, as the score's does when the HUD hides.
    if (const Handle<Label> label = findCoinsLabel())
        SetShown(label->Owner().Parent().Get(), shown);
}

void RunnerLevel::onFrame() {
    if (!isPlaying || !runners)
        return;
    const Handle<IRunnerGameplayProvider> main = runners->MainRunnerGameplay();
    if (!main)
        return;
    if (!coinsLabel && findCoinsLabel())
        showCoins(true);
    if (const int caught = coins ? coins->RunningCoinsCount() : 0; coinsLabel && caught != shownCoins) {
        shownCoins = caught;
        coinsLabel->SetText(std::to_string(caught));
    }
    const int distance = static_cast<int>(std::floor(std::max(main->RunDistance(), 0.f)));
    if (distance == shownDistance)
        return;
    shownDistance = distance;
    if (scores && gameModes && gameModes->CurrentGameMode() == TarvoGameMode::NORMAL)
        scores->SetLastScore(TarvoGameMode::NORMAL, distance, false, false);
}

} // namespace Tarvo
