/*
 * Shows a game's readings and switches them between the usual layout and the partner one. Appear,
 * Disappear and the release of a held leaving go through activate, which clears countdowns and
 * pending warnings and listens to the score source of the chosen layout. Scores then arrive by
 * event, while onFrame polls the slingshot for bonuses and moves the fades and punches on. Hides
 * notes which readings cover a circle, and the next onFrame uses and clears those notes. The
 * providers come in onCoreGameReady, so Appear must not be called before it.
 */
#include "ui/hud/UIHUD.h"

#include "core/game/CoreGame.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "flow/api/WorldEvent.h"
#include "presentation/localization/Localizer.h"
#include "services/api/IGameModeProvider.h"
#include "services/api/IScoreProvider.h"
#include "services/api/IWagerlyProvider.h"
#include "ui/framework/GameFreeze.h"
#include "ui/framework/UIAnimationHash.h"
#include "ui/framework/UIBesideColumn.h"
#include "ui/framework/UIButton.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/framework/UIProgress.h"
#include "ui/framework/UITemplates.h"

#include <fmt/format.h>

#include <utility>

namespace Tarvo {

namespace {

constexpr float PUNCH_SCALE = 1.2f;
/// How far the readings fade while something is behind them, and how long the fade takes. Their figures fade only a
/// little, so that they stay readable over whatever passes behind: it shows through the wood around them.
/// In canvas units, what the play area keeps clear of under the batch strip, as the band keeps under the top row.
constexpr float BAND_MARGIN = 3;
constexpr float SEE_THROUGH_ALPHA = 0.35f;
constexpr float SEE_THROUGH_TEXT_ALPHA = 0.85f;
constexpr float SEE_THROUGH_SECONDS = 0.15f;
/// While something holds the game still, the pause button can do nothing: it fades so far, in so long (real time).
constexpr float HELD_PAUSE_ALPHA = 0.35f;
constexpr float HELD_PAUSE_SECONDS = 0.25f;
constexpr float COUNTDOWN_PUNCH_TIME = 0.35f;
constexpr float TIMER_PUNCH_TIME = 0.5f;

// Labels are optional here: a layout without one simply does not show the number.
void writeNumber(Label* label, int number) {
    if (label)
        label->SetText(std::to_string(number));
}

// The first target, without a duration, puts the scale back to 1, so a punch that interrupts
// another starts from rest. The interpolator is only set here; onFrame writes its value to the
// object.
void punch(Vector3_Interpolator& scale, float seconds) {
    scale.setTarget(Vec3(1));
    scale.setTarget(Vec3(PUNCH_SCALE), seconds, AnimatedInterpolationMode::Bounce);
}

/// Answers whether it was hidden until now.
bool showWarning(UIPopupBase& warning) {
    if (warning.Owner().IsActiveSelf())
        return false;
    warning.Owner().SetActive(true);
    warning.Appear(true);
    return true;
}

// Does nothing for a warning that is not up, so callers need not know its state.
void hideWarning(UIPopupBase& warning) {
    if (warning.Owner().IsActiveSelf())
        warning.Disappear(true);
}

} // namespace

void UIHUD::Describe(Fields& fields) {
    UICoreGameAbstractBehaviour::Describe(fields);
    fields("countdownText", countdownText);
    fields("countdownTab", countdownTab);
    fields("wagCountdownTab", wagCountdownTab);
    fields("readings", readings);
    fields("readingsBand", readingsBand);
    fields("fadesApart", fadesApart);
    fields("batchTimerRadial", batchTimerRadial);
    fields("batchTimerGroup", batchTimerGroup);
    fields("batchCountdownText", batchCountdownText);
    fields("batchIcons", batchIcons);
    fields("batchIconDone", batchIconDone);
    fields("batchIconTodo", batchIconTodo);
    fields("batchRoot", batchRoot);
    fields("layoutParentTransform", layoutParentTransform);
    fields("scoreLabelAnimator", scoreLabelAnimator);
    fields("scoreLabel", scoreLabel);
    fields("bestScoreLabel", bestScoreLabel);
    fields("scoreBg", scoreBg);
    fields("bestScoreContainer", bestScoreContainer);
    fields("pauseButton", pauseButton);
    fields("bonusContainer", bonusContainer);
    fields("bonusProgress", bonusProgress);
    fields("bonusAmountContainer", bonusAmountContainer);
    fields("bonusAmountText", bonusAmountText);
    fields("bonusMachineGun", bonusMachineGun);
    fields("bonusStacksX3", bonusStacksX3);
    fields("bonusBomb", bonusBomb);
    fields("bonusBounce", bonusBounce);
    fields("bonusKingSize", bonusKingSize);
    fields("bonusShield", bonusShield);
    fields("bonusScoreContainer", bonusScoreContainer);
    fields("bonusScoreRadial", bonusScoreRadial);
    fields("bonusScoreMultiplier2", bonusScoreMultiplier2);
    fields("bonusScoreMultiplier3", bonusScoreMultiplier3);
    fields("colorMachineGun", colorMachineGun);
    fields("colorStacksX3", colorStacksX3);
    fields("colorScoreX2", colorScoreX2);
    fields("colorScoreX3", colorScoreX3);
    fields("colorBounce", colorBounce);
    fields("colorShield", colorShield);
    fields("warningSign", warningSign);
    fields("warningRed", warningRed);
    fields("wagWarning", wagWarning);
    fields("wagCountdown", wagCountdown);
    fields("wagPerfectContainer", wagPerfectContainer);
    fields("wagPerfectMultiplier", wagPerfectMultiplier);
    fields.Handler("OnTouchPause", {this, &UIHUD::OnTouchPause});
}

void UIHUD::onCoreGameReady() {
    UICoreGameAbstractBehaviour::onCoreGameReady();
    commandDispatcher = coreGame->CoreGameCommandDispatcher();
    scoreProvider = coreGame->GetGameActor<IScoreProvider>();
    gameModeProvider = coreGame->GetGameActor<IGameModeProvider>();
    wagerlyProvider = coreGame->GetGameActor<IWagerlyProvider>();
    // Goes through activate, so the HUD starts hidden and without animation.
    Disappear(false);
}

// The partner layout needs both bet mode and SPECIAL_0; either one alone gives the usual layout.
void UIHUD::Appear(bool animate) {
    activate(true, wagerlyProvider->IsInBetMode() && gameModeProvider->CurrentGameMode() == TarvoGameMode::SPECIAL_0,
             animate);
}

void UIHUD::Disappear(bool animate) {
    activate(false, false, animate);
}

void UIHUD::Dispose() {
    commandDispatcher = nullptr;
    // Must come before scoreProvider is dropped, since the listener is removed through that
    // handle.
    stopListeningToScores();
    slingshot = nullptr;
    scoreProvider = nullptr;
    UICoreGameAbstractBehaviour::Dispose();
}

// Only a release that follows a leaving has work to do: it finishes the clearing that activate had
// put off. The exchange has already lowered the flag, so activate does not stop at its early
// return this time. A release while the HUD is active changes nothing else.
void UIHUD::HoldThroughLeaving(bool held) {
    if (std::exchange(isHeldThroughLeaving, held) && !held && !isHUDActive)
        activate(false, false, false);
}

// The order matters: countdowns, warnings and the batch strip are cleared in any case, then a held
// leaving returns early with scores and bonuses' place untouched, and only then do the button, the
// score and the listeners follow the new state.
void UIHUD::activate(bool active, bool partnerLayout, bool animate) {
    isHUDActive = active;
    // SetCountdownText writes to this pair from now on. Both layouts' countdowns are hidden below,
    // so none stays up from the layout before; the chosen one shows with the first text that is
    // not empty.
    currentCountdownText = partnerLayout ? wagCountdown : countdownText;
    currentCountdownTab = partnerLayout ? wagCountdownTab : countdownTab;
    SetShown(wagPerfectContainer, false);
    SetShown(wagCountdown, false);
    SetShown(countdownText, false);
    SetShown(countdownTab, false);
    SetShown(wagCountdownTab, false);
    // A warning still waiting out its delay would otherwise come up after the HUD has left or
    // changed its layout.
    CancelCall({this, &UIHUD::showWarningRed});
    CancelCall({this, &UIHUD::showWarningWag});
    // Appearing does not bring the strip back; whoever runs the batches asks for it with
    // ActivateBatchUI.
    if (!active)
        ActivateBatchUI(false);
    DisappearWarningWag();
    warningRed->Disappear(animate);
    if (!active && isHeldThroughLeaving) {
        // Left as it stands: only the pause button, which could do nothing now, says so as it dims.
        stopListeningToScores();
        if (pauseButton)
            pauseButton->ForceCanDispatchTouch(false);
        return;
    }

    if (pauseButton) {
        // The partner layout goes without a pause button, so there it leaves even as the HUD
        // appears.
        if (active && !partnerLayout)
            pauseButton->Appear(animate);
        else
            pauseButton->Disappear(animate && pauseButton->Owner().IsActiveSelf());
        pauseButton->ForceCanDispatchTouch(active);
    }
    SetShown(scoreBg, active);
    writeNumber(scoreLabel, 0);
    SetShown(bestScoreContainer, !partnerLayout);

    // Removed before any is added, so that a second Appear neither doubles the listener nor leaves
    // the other layout's in place.
    stopListeningToScores();
    if (!active)
        return;
    if (partnerLayout) {
        wagerlyProvider->AddEventListener(ScoreEvent::EVT_DID_CHANGE_LAST_SCORE, this, &UIHUD::onWagScoreChange);
        // Called by hand once, to replace the zero written above with the current score without
        // waiting for a change.
        onWagScoreChange();
        AppearWarningWag(0);
    } else if (scoreProvider) {
        scoreProvider->AddEventListener(ScoreEvent::EVT_DID_CHANGE_LAST_SCORE, this, &UIHUD::onScoreChange);
        refreshScore(true);
    }
}

// Which layout was listening is not remembered, so both listeners are removed.
void UIHUD::stopListeningToScores() {
    if (scoreProvider)
        scoreProvider->RemoveEventListener(ScoreEvent::EVT_DID_CHANGE_LAST_SCORE, this, &UIHUD::onScoreChange);
    if (wagerlyProvider)
        wagerlyProvider->RemoveEventListener(ScoreEvent::EVT_DID_CHANGE_LAST_SCORE, this, &UIHUD::onWagScoreChange);
}

// Goes to the label of the current layout. Before activate has chosen one, or in a layout that has
// none, the text is dropped.
void UIHUD::SetCountdownText(std::string_view text) {
    if (!currentCountdownText)
        return;
    SetShown(currentCountdownText, !text.empty());
    SetShown(currentCountdownTab, !text.empty());
    currentCountdownText->SetText(text);
}

// Only sends the request; the HUD does not stop the game itself.
void UIHUD::OnTouchPause() {
    if (commandDispatcher)
        commandDispatcher->DispatchEvent(WorldEvent::EVT_CTR_ENTER_PAUSE);
}

// When forced, the best label takes the stored high score. Otherwise it changes only once the
// score passes that: with a high score of 120, a score of 90 leaves the label alone and one of 130
// writes 130.
void UIHUD::refreshScore(bool forceRefreshHighScore) {
    const TarvoGameMode mode = gameModeProvider->CurrentGameMode();
    const int score = scoreProvider->GetLastScoreForCurrentSession(mode);
    const int highScore = scoreProvider->GetHighScore(mode);
    if (forceRefreshHighScore)
        writeNumber(bestScoreLabel, highScore);
    else if (score > highScore)
        writeNumber(bestScoreLabel, score);
    writeNumber(scoreLabel, score);
}

void UIHUD::onScoreChange() {
    refreshScore(false);
    bumpScore();
}

void UIHUD::onWagScoreChange() {
    writeNumber(scoreLabel, wagerlyProvider->WagScore());
    bumpScore();
}

void UIHUD::bumpScore() {
    if (scoreLabelAnimator)
        scoreLabelAnimator->SetTrigger(UIAnimationHash::Bump1);
}

// Empty while the HUD is inactive, so Hides then finds nothing in the way.
std::vector<UIHUD::ShownPicture> UIHUD::ShownPictures() const {
    std::vector<ShownPicture> shown;
    if (!readings || !isHUDActive)
        return shown;
    const SceneObject& root = readings->Owner();
    for (const Handle<Picture>& picture : root.GetAllInChildren<Picture>()) {
        if (!The<CanvasSystem>().IsShown(*picture))
            continue;
        const SceneObject* reading = &picture->Owner();
        // Climbs to the child directly under the readings' root, so that a picture nested deep in
        // a reading stands for the whole of it. onFrame compares these pointers with the same
        // children when it fades them apart.
        while (reading->Parent() && reading->Parent().Get() != &root)
            reading = reading->Parent().Get();
        shown.push_back({picture->GetRect().ScreenBounds(), reading});
    }
    return shown;
}

bool UIHUD::Hides(std::span<const ShownPicture> shown, Vec2 center, float radius) const {
    bool hides = false;
    for (const auto& [bounds, reading] : shown) {
        // Clamping the centre into the bounds gives their nearest point. For bounds from (0, 0) to
        // (100, 50) and a centre at (110, 50) that is (100, 50), 10 away: a radius of 12 is hidden
        // in part, one of 10 only touches and does not count.
        if (glm::distance(glm::clamp(center, bounds.min, bounds.Max()), center) >= radius)
            continue;
        // No early return: each reading in the way has to be noted for onFrame, not just the first
        // one found.
        hides = true;
        if (std::ranges::find(inTheWay, reading) == inTheWay.end())
            inTheWay.push_back(reading);
    }
    return hides;
}

float UIHUD::ReadingsBand() const {
    const float band = readingsBand * Canvas::PixelsPerUnit();
    // In a wide window the batch strip hangs under the top row, within the column, while a counter-attack shows it;
    // the play area then starts under the strip too. On a phone it runs along the foot, clear of the play area.
    const auto beside = batchRoot ? batchRoot->Get<UIBesideColumn>() : Handle<UIBesideColumn>();
    const auto top = Owner().Get<UiRect>();
    if (!batchRoot || !batchRoot->IsActive() || !beside || !beside->IsBeside() || !top)
        return band;
    // Screen y grows upwards, so this is the distance from the HUD's top edge down to the strip's
    // lower edge. With 2 pixels to a unit, a top at 1000 and a strip ending at 850 it is 150; the
    // margin makes it 156, which wins over a band of 60 units, or 120 pixels.
    const float stripBottom = top->ScreenBounds().Max().y - batchRoot->Get<UiRect>()->ScreenBounds().min.y;
    return std::max(band, stripBottom + BAND_MARGIN * Canvas::PixelsPerUnit());
}

void UIHUD::onFrame() {
    // This and the see-through fade stand before the early return below, because they must go on
    // after the HUD has left: the button dims during a held leaving, and faded readings come back
    // to full.
    fadePauseWhileHeld();
    if (readings) {
        // Filled once, from the children there are at that time; a reading added later is not
        // faded apart.
        if (seeThrough.empty()) {
            if (fadesApart)
                for (const std::unique_ptr<SceneObject>& reading : readings->Owner().Children())
                    seeThrough.emplace_back(reading.get(), 0.f);
            else
                seeThrough.emplace_back(&readings->Owner(), 0.f);
        }
        // The share of a full fade that this frame may cover, in real time so that it also runs
        // while the game is held. A frame of 0.03 s gives 0.2, so a full fade takes five such
        // frames.
        const float step = Time().realDelta / SEE_THROUGH_SECONDS;
        for (auto& [reading, faded] : seeThrough) {
            const bool inWay = !fadesApart || std::ranges::find(inTheWay, reading.Get()) != inTheWay.end();
            const float target = isSeeThrough && isHUDActive && inWay ? 1 : 0;
            // Moves towards the target by one step at most, so a fade that turns back midway does
            // so without a jump. Graphics are touched only when the share changes: at 0.5 a label
            // stands at 0.925 and other graphics at 0.675. A reading that no longer exists is
            // skipped.
            if (const float share = faded + std::clamp(target - faded, -step, step); reading && share != faded) {
                faded = share;
                for (const Handle<Graphic>& graphic : reading->GetAllInChildren<Graphic>())
                    graphic->SetFadeAlpha(
                        Lerp(1, graphic.As<Label>() ? SEE_THROUGH_TEXT_ALPHA : SEE_THROUGH_ALPHA, faded));
            }
        }
        // The notes last for one frame, so Hides has to be asked again before each frame for a
        // reading to stay faded.
        inTheWay.clear();
    }
    // Bonuses are read from the slingshot, so without one, or once the HUD is inactive, their
    // containers are hidden and the punches stand still.
    if (!slingshot || !isHUDActive) {
        SetShown(bonusContainer, false);
        SetShown(bonusScoreContainer, false);
        return;
    }
    if (batchTimerScaleInterpolator.isAnimated())
        batchTimerRadial->Owner().SetLocalScale(batchTimerScaleInterpolator.value());
    if (batchTimerCountdownScaleInterpolator.isAnimated())
        batchCountdownText->Owner().SetLocalScale(batchTimerCountdownScaleInterpolator.value());
    showGameplayBonus();
    showScoreBonus();
}

void UIHUD::fadePauseWhileHeld() {
    if (!pauseButton)
        return;
    // Two reasons to dim: something holds the game, or the HUD has left but is kept in sight.
    const float target = The<GameFreeze>().IsHeld() || (isHeldThroughLeaving && !isHUDActive) ? 1 : 0;
    const float step = Time().realDelta / HELD_PAUSE_SECONDS;
    const float share = pauseFade + std::clamp(target - pauseFade, -step, step);
    // A settled fade writes nothing, so the button gets its AlphaGroup only when it first has to
    // dim.
    if (share == pauseFade)
        return;
    pauseFade = share;
    pauseButton->Owner().GetOrAdd<AlphaGroup>()->SetAlpha(Lerp(1, HELD_PAUSE_ALPHA, pauseFade));
}

// Runs on each frame with the slingshot's current state, so a bonus that changes or ends needs no
// event. A timed bonus shows the bar and its ratio, another one the amount left; the icons are set
// by comparison, so at most one is up.
void UIHUD::showGameplayBonus() {
    const BonusType bonus = slingshot->CurrentBonus();
    SetShown(bonusContainer, bonus != BonusType::NONE);
    if (bonus == BonusType::NONE)
        return;
    const bool timed = slingshot->HasTimeBonus();
    SetShown(bonusProgress, timed);
    SetShown(bonusAmountContainer, !timed);

    SetShown(bonusBomb, bonus == BonusType::BOMB);
    SetShown(bonusMachineGun, bonus == BonusType::MACHINE_GUN);
    SetShown(bonusStacksX3, bonus == BonusType::STACKS_X_3);
    SetShown(bonusBounce, bonus == BonusType::BOUNCY);
    SetShown(bonusShield, bonus == BonusType::FORCE_FIELD);
    SetShown(bonusKingSize, bonus == BonusType::KING_SIZE);
    // KING_SIZE shares the shield's tint. The other bonuses leave the bar's tint as it was.
    if (bonus == BonusType::BOUNCY)
        bonusProgress->SetProgressColor(colorBounce);
    else if (bonus == BonusType::FORCE_FIELD || bonus == BonusType::KING_SIZE)
        bonusProgress->SetProgressColor(colorShield);

    if (timed)
        bonusProgress->SetProgress(slingshot->BonusRatio());
    else
        writeNumber(bonusAmountText, slingshot->CurrentBonusAmount());
}

void UIHUD::showScoreBonus() {
    const ScoreBonusType bonus = slingshot->CurrentScoreBonus();
    SetShown(bonusScoreContainer, bonus != ScoreBonusType::NONE);
    if (bonus == ScoreBonusType::NONE)
        return;
    SetShown(bonusScoreMultiplier2, bonus == ScoreBonusType::SCORE_X2);
    SetShown(bonusScoreMultiplier3, bonus == ScoreBonusType::SCORE_X3);
    bonusScoreRadial->SetFillAmount(slingshot->BonusScoreRatio());
}

void UIHUD::ActivateBatchUI(bool enable) {
    SetShown(batchRoot, enable);
}

void UIHUD::ActivateBatchTimerRadial(bool enable) {
    SetShown(batchTimerGroup, enable);
}

// With five icons, index 2 and the timer, icons 0 and 1 show as done, 2 and 3 as to do, and icon 2
// is hidden to make room for the timer. An index out of range is clamped, so 9 means the last
// icon; with no icons nothing happens.
void UIHUD::StartBatchWithIndex(int index, bool timer) {
    if (batchIcons.empty())
        return;
    const int last = static_cast<int>(batchIcons.size()) - 1;
    index = std::clamp(index, 0, last);
    for (int i = 0; i <= last; ++i) {
        // The last icon keeps its own sprite, whatever the progress.
        if (i < last)
            batchIcons[i]->SetSprite(i < index ? batchIconDone : batchIconTodo);
        SetShown(batchIcons[i], i != index || !timer);
    }
    const SceneObject& icon = batchIcons[index]->Owner();
    // The timer takes the icon's place among the layout's children. An icon that hangs elsewhere
    // has no index there, so the timer then goes to the end.
    batchTimerGroup->SetSiblingIndex(
        icon.Parent().Get() == layoutParentTransform.Get() ? icon.SiblingIndex() : layoutParentTransform->ChildCount());
    SetShown(batchTimerGroup, timer);
}

void UIHUD::SetBatchTimerValue(float value) {
    batchTimerRadial->SetFillAmount(value);
}

// A text of "5" is handed to the localizer as "5s"; an empty one clears the label without asking
// it.
void UIHUD::SetBatchCountdownText(std::string_view text, bool animate) {
    // Seconds until the next batch, with the language's unit, so that the ring does not hold a bare number.
    batchCountdownText->SetText(text.empty() ? std::string()
                                             : Localizer::Instance()->LocalizeTimeSpan(fmt::format("{}s", text)));
    if (animate)
        punch(batchTimerCountdownScaleInterpolator, COUNTDOWN_PUNCH_TIME);
    else
        batchTimerCountdownScaleInterpolator.setTarget(Vec3(1));
}

void UIHUD::BounceBatchTimer() {
    punch(batchTimerScaleInterpolator, TIMER_PUNCH_TIME);
}

// The rectangle of the countdown's label, not of the ring around it.
Handle<UiRect> UIHUD::BatchTimerRectTransform() const {
    return &batchCountdownText->GetRect();
}

void UIHUD::ActivateWagPerfectContainer(bool enable) {
    SetShown(wagPerfectContainer, enable);
}

// At least two digits: 3 is written as 03, and 12 stays 12.
void UIHUD::SetWagPerfectMultiplierText(int value) {
    wagPerfectMultiplier->SetText(fmt::format("{:02}", value));
}

Handle<UiRect> UIHUD::WagMultiplierRectTransform() const {
    return &wagPerfectMultiplier->GetRect();
}

// The object is activated before its Appear. Unlike the two other warnings this one sets its own
// end, through the routine.
void UIHUD::AppearWarningSign(float disappearAfterSecs) {
    warningSign->Owner().SetActive(true);
    warningSign->Appear(true);
    StartRoutine(hideWarningSignAfter(disappearAfterSecs));
}

Routine UIHUD::hideWarningSignAfter(float seconds) {
    co_await Seconds{seconds};
    // The sign may have been hidden by other means during the wait; hideWarning then leaves it
    // alone.
    hideWarning(*warningSign);
}

// The delayed call is known by its method, which is how activate cancels it. DisappearWarningRed
// acts only on a warning that is already up.
void UIHUD::AppearWarningRed(float delay) {
    CallAfter(delay, {this, &UIHUD::showWarningRed});
}

void UIHUD::showWarningRed() {
    showWarning(*warningRed);
}

void UIHUD::DisappearWarningRed() {
    hideWarning(*warningRed);
}

void UIHUD::AppearWarningWag(float delay) {
    CallAfter(delay, {this, &UIHUD::showWarningWag});
}

void UIHUD::showWarningWag() {
    // Moved to the front of its siblings' order only as it comes up; a call while it is showing
    // leaves that order alone.
    if (showWarning(*wagWarning))
        wagWarning->Owner().SetAsFirstSibling();
}

void UIHUD::DisappearWarningWag() {
    hideWarning(*wagWarning);
}

} // namespace Tarvo
