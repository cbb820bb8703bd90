/*
 * Runs the HUD of a level from the start of play to its end. While play is on, onFrame first looks
 * for the end of the main runner's run, then reads coins, multiplier, crowd and distance from the
 * game's managers, and most readings are rewritten just when their rounded value changes. The
 * HUD's parts are looked up by name when first needed and kept until resetLevel drops them. A lost
 * run can keep the HUD in sight until the scene flow's next step, while an arrival swaps it for a
 * banner; both listen to the scene flow and must take their listener off again.
 */
#include "runner/run/RunnerLevel.h"

#include "content/api/ISegmentCoinsProvider.h"
#include "core/game/CoreGame.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "flow/api/ISceneFlowProvider.h"
#include "flow/api/SceneFlowEvent.h"
#include "flow/world/CoreWorldScript.h"
#include "presentation/world/GlobalEffectsManager.h"
#include "roads/api/INaturalRoadsManager.h"
#include "runner/api/IRunnerChallengeProvider.h"
#include "runner/api/IRunnerGameplayManager.h"
#include "runner/api/IRunnersManager.h"
#include "runner/api/ITensionManager.h"
#include "runner/gameplay/RunnerComponent.h"
#include "services/api/IGameModeProvider.h"
#include "services/api/IScoreProvider.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/framework/UIProgress.h"
#include "ui/framework/UITemplates.h"
#include "ui/hud/UIHUD.h"
#include "ui/hud/UITensionBar.h"

#include <cmath>
#include <utility>

namespace Tarvo {

// The lookups below search the HUD for objects by these names, so a name that no object bears
// leaves its reading unshown.
void RunnerLevel::Describe(Fields& fields) {
    fields("coinsLabelName", coinsLabelName);
    fields("multiplierName", multiplierName);
    fields("multiplierTextName", multiplierTextName);
    fields("multiplierStepName", multiplierStepName);
    fields("chaseBarName", chaseBarName);
    fields("chaseCaptionName", chaseCaptionName);
    fields("chaseClosingColor", chaseClosingColor);
    fields("distanceLabelName", distanceLabelName);
    fields("bestName", bestName);
    fields("toExitName", toExitName);
    fields("arrivalBannerName", arrivalBannerName);
}

// Without a game the handles stay as they were. The other methods test each handle before use,
// since a manager may be absent.
void RunnerLevel::getCoreGameManagers() {
    const Handle<CoreGame> game = CoreGame::Instance();
    if (!game)
        return;
    scores = game->GetGameActor<IScoreManager>();
    gameModes = game->GetGameActor<IGameModeProvider>();
    runners = game->GetGameActor<IRunnersProvider>();
    coins = game->GetGameActor<ISegmentCoinsProvider>();
    tension = game->GetGameActor<ITensionProvider>();
    challenge = game->GetGameActor<IRunnerChallengeProvider>();
    roads = game->GetGameActor<INaturalRoadsProvider>();
    sceneFlow = game->GetGameActor<ISceneFlowProvider>();
}

// Null while the step logic is not a CoreWorldScript or has no HUD yet, so callers ask again each
// time instead of keeping the answer.
Handle<UIHUD> RunnerLevel::hud() const {
    const auto world = stepLogicProvider.As<CoreWorldScript>();
    return world ? world->HUD() : nullptr;
}

void RunnerLevel::enableGameplay() {
    isPlaying = true;
    showArrivalBanner(false);
    if (const Handle<UIHUD> shown = hud())
        shown->Appear(true);
    showCoins(true);
}

void RunnerLevel::disableGameplay() {
    isPlaying = false;
    // A run lost on the way leaves for its report: the HUD stays whole in sight, with what the run caught and how far
    // it went, until the report comes.
    const Handle<IRunnerGameplayProvider> main = runners ? runners->MainRunnerGameplay() : nullptr;
    const GameOverReason ending = main ? main->GameOverReason() : GameOverReason::NONE;
    const bool isLost =
        ending != GameOverReason::NONE && ending != GameOverReason::QUIT && ending != GameOverReason::CHALLENGE_ARRIVAL;
    // Both conditions must hold: after a QUIT, or a loss whose next step is not GAME_OVER, nothing
    // is held and the coins go at once.
    holdCoins(isLost && sceneFlow && sceneFlow->NextStep() == SceneFlowStep::GAME_OVER);
    // onFrame puts the hold on the HUD directly, without setting isHoldingCoins. In that case
    // holdCoins(false) returns early and leaves that hold on, so it is lifted here.
    if (!isHoldingCoins) {
        showCoins(false);
        if (const Handle<UIHUD> shown = hud())
            shown->HoldThroughLeaving(false);
    }
    stopSounds();
    // revealCitizen runs only during play, so the see-through state of the last frame would
    // otherwise stay on.
    if (const Handle<UIHUD> shown = hud())
        shown->SetSeeThrough(false);
}

void RunnerLevel::stopSounds() {
    const Handle<IRunnerGameplayProvider> main = runners ? runners->MainRunnerGameplay() : nullptr;
    sounds.Stop(main ? main->GameOverReason() : GameOverReason::NONE);
}

void RunnerLevel::holdCoins(bool held) {
    // Asking for the present state again does nothing, which keeps one listener added and one
    // removed per hold. Without a scene flow the test stops before the exchange, so the flag stays
    // untouched and no hold begins that no step could end.
    if (!sceneFlow || std::exchange(isHoldingCoins, held) == held)
        return;
    // The rest of the HUD stays with them, its pause button dimmed, and all of it goes at once.
    if (const Handle<UIHUD> shown = hud())
        shown->HoldThroughLeaving(held);
    if (held)
        sceneFlow->AddEventListener(SceneFlowEvent::EVT_CTR_SCENEFLOW_DID_GO_TO_NEXT_STEP, this,
                                    &RunnerLevel::onDidGoToStep);
    else
        sceneFlow->RemoveEventListener(SceneFlowEvent::EVT_CTR_SCENEFLOW_DID_GO_TO_NEXT_STEP, this,
                                       &RunnerLevel::onDidGoToStep);
}

// The step that ends the hold has come: the listener goes first, then the counters that were kept
// in sight.
void RunnerLevel::onDidGoToStep() {
    holdCoins(false);
    showCoins(false);
}

void RunnerLevel::showArrivalBanner(bool shown) {
    const bool wasShown = std::exchange(isShowingArrival, shown);
    // The listener follows changes of the flag only, while the banner below is set on every call.
    // A first call with false therefore still hides a banner that the HUD holds active.
    if (sceneFlow && wasShown != shown) {
        if (shown)
            sceneFlow->AddEventListener(SceneFlowEvent::EVT_CTR_SCENEFLOW_DID_GO_TO_NEXT_STEP, this,
                                        &RunnerLevel::onArrivalLeft);
        else
            sceneFlow->RemoveEventListener(SceneFlowEvent::EVT_CTR_SCENEFLOW_DID_GO_TO_NEXT_STEP, this,
                                           &RunnerLevel::onArrivalLeft);
    }
    const Handle<UIPopupBase> banner = findInHud(arrivalBanner, arrivalBannerName);
    if (!banner)
        return;
    banner->Owner().SetActive(shown);
    if (shown)
        banner->Appear(true);
}

void RunnerLevel::onArrivalLeft() {
    showArrivalBanner(false);
}

// Both calls take this level's listeners off the scene flow, which must not call a destroyed
// level.
void RunnerLevel::onDestroy() {
    holdCoins(false);
    showArrivalBanner(false);
    LevelBehaviour::onDestroy();
}

void RunnerLevel::resetLevel() {
    holdCoins(false);
    // Must come before the handles are cleared: showCoins looks the label up and keeps it, and
    // would fill coinsLabel again.
    showCoins(false);
    sounds.Stop(GameOverReason::NONE);
    // No distance shown is below 0, so -1 differs from the first reading of the next run, and even
    // a 0 is written.
    shownDistance = -1;
    shownChallengeDistance = -1;
    shownCoins = -1;
    shownMultiplier = -1;
    isPlaying = false;
    coinsLabel = nullptr;
    multiplierText = nullptr;
    multiplierStep = nullptr;
    chaseBar = nullptr;
    chaseCaption = nullptr;
    chaseText = nullptr;
    chasePlate = nullptr;
    chasePulse = nullptr;
    // With -1 the first distance of the next run, 0 or more, is not taken for a gain by the crowd.
    shownMetresBehind = -1;
    wasChaseClosing = false;
    distanceLabel = nullptr;
    showArrivalBanner(false);
    // Cleared after the call above, which looks the banner up again when none is kept.
    arrivalBanner = nullptr;
}

Handle<Label> RunnerLevel::findCoinsLabel() {
    if (const Handle<UIHUD> shown = hud(); !coinsLabel && shown)
        if (const Handle<SceneObject> found = shown->Owner().FindDescendant(coinsLabelName))
            coinsLabel = found->Get<Label>();
    return coinsLabel;
}

// Looks a part up once and keeps it in the caller's handle. A failed search stores null, so the
// next call tries again; this lets parts turn up after play has begun.
template <class T>
Handle<T> RunnerLevel::findInHud(Handle<T>& kept, const std::string& name) const {
    if (kept)
        return kept;
    const Handle<UIHUD> shown = hud();
    const Handle<SceneObject> found = shown ? shown->Owner().FindDescendant(name) : nullptr;
    return kept = found ? found->Get<T>() : nullptr;
}

bool RunnerLevel::isChallenge() const {
    return gameModes && gameModes->CurrentGameMode() == TarvoGameMode::CHALLENGE;
}

void RunnerLevel::showCoins(bool shown) {
    // The counter's plate goes with it, as the score's does when the HUD hides.
    if (const Handle<Label> label = findCoinsLabel())
        SetShown(label->Owner().Parent().Get(), shown);
    const Handle<UIHUD> shownHud = hud();
    if (!shownHud)
        return;
    // Showing in a normal run gives false here, so the multiplier and the chase bar are hidden
    // even as the coins appear.
    const bool challenge = shown && isChallenge();
    if (const Handle<SceneObject> multiplier = shownHud->Owner().FindDescendant(multiplierName))
        SetShown(multiplier.Get(), challenge);
    if (const Handle<SceneObject> chase = shownHud->Owner().FindDescendant(chaseBarName))
        SetShown(chase.Get(), challenge);
    // The best of a challenge is a score of time and distance, not metres: it waits for the report. A first run has no
    // best to beat, and one shown would only count up with the distance.
    if (isChallenge() || !scores || scores->GetHighScore(TarvoGameMode::NORMAL) <= 0)
        if (const Handle<SceneObject> best = shownHud->Owner().FindDescendant(bestName))
            SetShown(best.Get(), false);
    // Only hidden here. In a challenge showChallengeDistance decides, as it knows whether the
    // distance to the exit can be told.
    if (const Handle<SceneObject> toExit = shownHud->Owner().FindDescendant(toExitName); toExit && !challenge)
        SetShown(toExit.Get(), false);
}

// Empty without a course or before the road's init; showChallengeDistance then falls back to the
// metres run.
std::optional<float> RunnerLevel::exitDistance() const {
    const Handle<IChallengeData> course = challenge ? challenge->CurrentChallengeData() : nullptr;
    if (!course || !roads || !roads->DidInitRoad())
        return std::nullopt;
    // The road's start, then the drawn segments in their order: the run ends on entering the last.
    return roads->RoadInitLength() + course->LengthBeforeArrival();
}

void RunnerLevel::showChallengeDistance(float distance) {
    const std::optional<float> exit = exitDistance();
    // What remains is rounded up, so 0 appears only at the exit: with the exit at 430, a run of
    // 429.2 leaves 0.8 and reads 1. Metres run are rounded down, 12.9 reading 12.
    const int shown =
        exit ? static_cast<int>(std::ceil(std::max(*exit - distance, 0.f))) : static_cast<int>(std::floor(distance));
    if (shown == shownChallengeDistance)
        return;
    const Handle<Label> label = findInHud(distanceLabel, distanceLabelName);
    if (!label)
        return;
    // Noted only once the label is found; noted earlier, a number that had no label yet would
    // count as shown and never be written.
    shownChallengeDistance = shown;
    label->SetText(std::to_string(shown));
    if (const Handle<SceneObject> toExit = hud()->Owner().FindDescendant(toExitName))
        SetShown(toExit.Get(), exit.has_value());
}

void RunnerLevel::showMultiplier() {
    IMultiplierBehaviour* const multiplier =
        scores ? scores->GetMultiplier(TarvoGameMode::CHALLENGE, ScoreComponentType::COINS) : nullptr;
    const int value = multiplier ? multiplier->MultiplierValue() : 1;
    if (value != shownMultiplier)
        if (const Handle<Label> text = findInHud(multiplierText, multiplierTextName)) {
            shownMultiplier = value;
            // A multiplication sign before the step, in each language's own text.
            text->SetKey("LABEL_RUN_MULTIPLIER");
            text->SetParameter("STEP", std::to_string(value));
        }
    // Set each frame, since the ratio moves while the value stands still. With no multiplier, no
    // next step or a step without length, the bar is full.
    if (const Handle<UIProgress> step = findInHud(multiplierStep, multiplierStepName))
        step->SetProgress(!multiplier || !multiplier->HasNextStep() || multiplier->CurrentStepLength() <= 0
                              ? 1.f
                              : multiplier->CurrentStepRatio());
}

// Null outside a challenge, so the closeness that onFrame passes to the sounds in every mode is 0
// there.
Handle<RunnerComponent> RunnerLevel::crowdInChallenge() const {
    return runners && isChallenge() ? runners->GetRunnerComponent(runners->MainFollowerRunnerType()) : nullptr;
}

float RunnerLevel::crowdCloseness() const {
    const Handle<RunnerComponent> crowd = crowdInChallenge();
    // The crowd comes on by sliding its clerks from far behind to just behind the citizen.
    if (!crowd || !crowd->backAndForthTransform || !crowd->backAndForthTransform->IsActiveSelf() ||
        crowd->FrontZ() == crowd->backAndForthBackZ)
        return 0;
    // From 0 at the far end to 1 just behind the citizen: with the back at -20 and the front at
    // -4, a z of -8 gives 12 / 16 = 0.75. Equal ends are turned away above, as they would divide
    // by zero.
    return Clamp01((crowd->backAndForthTransform->LocalPosition().z - crowd->backAndForthBackZ) /
                   (crowd->FrontZ() - crowd->backAndForthBackZ));
}

float RunnerLevel::crowdMetresBehind() const {
    const Handle<RunnerComponent> crowd = crowdInChallenge();
    // The crowd runs beside the citizen, so its clerks are as far behind him as they are behind it.
    if (!crowd || !crowd->backAndForthTransform)
        return 0;
    // Positions behind are negative, hence the sign: -20, -4 and 0.75 give -8, so 8 metres. Clerks
    // who are not active count as standing at the back, 20 metres behind.
    return -Lerp(crowd->backAndForthBackZ, crowd->FrontZ(), crowdCloseness());
}

void RunnerLevel::showChase() {
    const Handle<UITensionBar> bar = findInHud(chaseBar, chaseBarName);
    if (!bar || !bar->pursuersSlider)
        return;
    const float citizen = bar->characterSlider ? bar->characterSlider->Value() : 1.f;
    // The clerks stand as far from the citizen along the bar as they are behind him, so that they meet his head only
    // when they catch him.
    const float across = std::max(bar->metresAcross, 1.f);
    // Without a crowd the metres read 0, which would put the clerks at the citizen's head, so the
    // crowd is asked for first. At 8 metres of 25 across, near is 0.68; with the citizen at 0.5
    // the clerks stand at 0.34.
    const float near = crowdInChallenge() ? Clamp01(1 - crowdMetresBehind() / across) : 0.f;
    bar->pursuersSlider->SetValue(near * citizen);
    // Danger comes from the tension phase, not from the metres, and picks both the sprite's colour
    // and the caption's wording.
    const bool danger = tension && tension->CurrentTensionPhase() != TensionPhase::NONE;
    if (bar->pursuersSprite)
        bar->pursuersSprite->SetColor(danger ? bar->dangerColor : Color{1, 1, 1, 1});
    showChaseCaption(*bar, danger);
}

void RunnerLevel::showChaseCaption(const UITensionBar& bar, bool isClosing) {
    if (!chaseCaption) {
        chaseCaption = bar.Owner().FindDescendant(chaseCaptionName);
        if (!chaseCaption)
            return;
        chasePlate = chaseCaption->Get<Picture>();
        chasePulse = chaseCaption->Get<Animator>();
        const Handle<SceneObject> text = chaseCaption->FindDescendant("Text");
        chaseText = text ? text->Get<Label>() : nullptr;
        // Read when the caption is found, because the closing colour later overwrites the plate's
        // own.
        if (chasePlate)
            chaseCalmColor = chasePlate->GetColor();
    }
    SetShown(chaseCaption.Get(), true);
    const int metres = static_cast<int>(std::lround(crowdMetresBehind()));
    if (chaseText && (metres != shownMetresBehind || isClosing != wasChaseClosing)) {
        chaseText->SetKey(isClosing ? "LABEL_RUN_CLERKS" : "LABEL_RUN_CLERKS_BEHIND");
        chaseText->SetParameter("METRES", std::to_string(metres));
        // Each metre that they gain is felt.
        if (isClosing && metres < shownMetresBehind && chasePulse)
            chasePulse->SetTrigger("Gain");
    }
    // Stored after the comparison above, which needs the previous metres: going from 9 to 8 while
    // closing pulses, going from 8 to 9 does not.
    shownMetresBehind = metres;
    if (std::exchange(wasChaseClosing, isClosing) != isClosing && chasePlate)
        chasePlate->SetColor(isClosing ? chaseClosingColor : chaseCalmColor);
}

void RunnerLevel::revealCitizen(const IRunnerGameplayProvider& main) {
    // His middle, and half his height about it.
    constexpr float HALF_HEIGHT = 1.7f;
    const Handle<UIHUD> shown = hud();
    const Handle<Camera> camera = Camera::Main();
    if (!shown || !camera)
        return;
    // The position is taken at his feet: 1.7 up is the middle and 3.4 up the top. Their distance
    // on the screen is the radius handed to the HUD, so it follows his size in view.
    const Vec3 middle = main.CurrentPosition() + Vec3{0, HALF_HEIGHT, 0};
    const Vec2 center(camera->WorldToScreen(GlobalEffectsManager::DrawnPosition(middle)));
    const Vec2 top(camera->WorldToScreen(GlobalEffectsManager::DrawnPosition(middle + Vec3{0, HALF_HEIGHT, 0})));
    shown->SetSeeThrough(shown->Hides(center, glm::distance(center, top)));
}

void RunnerLevel::onFrame() {
    if (!isPlaying || !runners)
        return;
    const Handle<IRunnerGameplayProvider> main = runners->MainRunnerGameplay();
    if (!main)
        return;
    // The run's end is heard as it happens, not when the report comes. The exit is a win, shown in the world before
    // the report: the readings leave at once, and the run is cheered.
    if (const GameOverReason ending = main->GameOverReason(); ending == GameOverReason::CHALLENGE_ARRIVAL) {
        if (const Handle<UIHUD> shown = hud())
            shown->Disappear(true);
        // An arrival is no loss, so this hides the counters without holding them. It also ends
        // play, so the banner is started once.
        disableGameplay();
        showArrivalBanner(true);
        return;
    } else if (ending != GameOverReason::NONE) {
        // Ends play so that this branch runs once. The coins stay in sight; disableGameplay
        // decides whether they are held.
        isPlaying = false;
        stopSounds();
        // The world step hides the HUD as it leaves, before the level hears of it.
        if (const Handle<UIHUD> shown = hud(); shown && ending != GameOverReason::QUIT)
            shown->HoldThroughLeaving(true);
        return;
    }
    // The HUD may come after enableGameplay, whose showCoins then found nothing. It is repeated
    // once, on the frame the label is first found.
    if (!coinsLabel && findCoinsLabel())
        showCoins(true);
    if (const int caught = coins ? coins->RunningCoinsCount() : 0; coinsLabel && caught != shownCoins) {
        shownCoins = caught;
        coinsLabel->SetText(std::to_string(caught));
    }
    if (isChallenge()) {
        showMultiplier();
        showChase();
    }
    sounds.Update(*main, coins ? coins->RunningCoinsCount() : 0, crowdCloseness() > 0.5f);
    revealCitizen(*main);
    const float run = std::max(main->RunDistance(), 0.f);
    // Comes before the whole-metre return below, because the distance left changes at other
    // moments. With the exit at 430.5, going from 10.4 to 10.6 turns 421 into 420 while the metres
    // run stay 10.
    if (isChallenge())
        showChallengeDistance(run);
    const int distance = static_cast<int>(std::floor(run));
    if (distance == shownDistance)
        return;
    shownDistance = distance;
    // Reached once per new whole metre; a challenge's distance is not written as a score here.
    if (scores && gameModes && gameModes->CurrentGameMode() == TarvoGameMode::NORMAL)
        scores->SetLastScore(TarvoGameMode::NORMAL, distance, false, false);
}

} // namespace Tarvo
