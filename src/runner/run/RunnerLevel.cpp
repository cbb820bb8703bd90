#include "runner/run/RunnerLevel.h"

#include "core/game/CoreGame.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/Label.h"
#include "engine/scene/SceneObject.h"
#include "flow/world/CoreWorldScript.h"
#include "runner/api/IRunnerGameplayManager.h"
#include "runner/api/IRunnersManager.h"
#include "services/api/IGameModeProvider.h"
#include "services/api/IScoreProvider.h"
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
}

void RunnerLevel::resetLevel() {
    shownDistance = -1;
    isPlaying = false;
    coinsLabel = nullptr;
}

void RunnerLevel::onFrame() {
    if (!isPlaying || !runners)
        return;
    const Handle<IRunnerGameplayProvider> main = runners->MainRunnerGameplay();
    if (!main)
        return;
    if (!coinsLabel)
        if (const auto world = stepLogicProvider.As<CoreWorldScript>(); world && world->HUD())
            if (const Handle<SceneObject> found = world->HUD()->Owner().FindDescendant(coinsLabelName))
                if ((coinsLabel = found->Get<Label>()))
                    coinsLabel->SetText("0");
    const int distance = static_cast<int>(std::floor(std::max(main->RunDistance(), 0.f)));
    if (distance == shownDistance)
        return;
    shownDistance = distance;
    if (scores && gameModes && gameModes->CurrentGameMode() == TarvoGameMode::NORMAL)
        scores->SetLastScore(TarvoGameMode::NORMAL, distance, false, false);
}

} // namespace Tarvo
