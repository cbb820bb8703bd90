/*
 * Turns the menu between game modes by scrolling a repeating strip through the picture's UV
 * rectangle while the mode titles fade over each other. An accepted arrow reaches turnCarousel,
 * which switches the mode at the provider and lets animateMenu set the interpolators going;
 * updategameModeMenuAnimation then copies their values to the pictures and titles. The turn ends
 * in endAnimationScrollRoutine, which sets canSwitchToMode again, so a turn that never got there
 * would leave the arrows dead. A pending bet locks the arrows to touches and turns the carousel to
 * SPECIAL_0 by itself. wakeCarousel has to run before the first shake, because it records where
 * the arrows rest.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "flow/api/ISceneFlowProvider.h"
#include "flow/hub/UIHub.h"
#include "presentation/api/AudioNames.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/localization/Localizer.h"
#include "services/api/Countdown.h"
#include "services/api/IBackupProvider.h"
#include "services/api/IDailyCountdownProvider.h"
#include "services/api/IGameModeProvider.h"
#include "services/api/IPlayerStatsProvider.h"
#include "services/api/IWagerlyProvider.h"
#include "services/api/UserBackupTags.h"
#include "slingshot/api/DecorState.h"
#include "ui/framework/UIButton.h"

#include <algorithm>

namespace Tarvo {
namespace {

using enum TarvoGameMode;

// Wraps at both ends. The size is added because % keeps the sign of its left operand: with three
// modes, a step of -1 from place 0 gives (0 - 1 + 3) % 3 = 2, the last one.
TarvoGameMode neighbourOf(std::span<const TarvoGameMode> modes, TarvoGameMode mode, int direction) {
    const auto place = std::ranges::find(modes, mode);
    // A mode outside the list stays as it is. An empty list ends here too, before the division by
    // its size.
    if (place == modes.end())
        return mode;
    return modes[(place - modes.begin() + direction + std::ssize(modes)) % std::ssize(modes)];
}

// Moves the visible window along the texture and keeps its width, which wScrollInterploator may be
// changing at the same time.
void setU(Picture& picture, float u) {
    Rect uv = picture.UvRect();
    uv.min.x = u;
    picture.SetUvRect(uv);
}

} // namespace

void UIHub::describeCarousel(Fields& fields) {
    fields("modes", modes);
    fields("modeWidth", modeWidth);
    fields("gameModeImage", gameModeImage);
    fields("transitionMenuImage", transitionMenuImage);
    fields("gameModeMenuTexture", gameModeMenuTexture);
    fields("activeButtonSprite", activeButtonSprite);
    fields("battlefieldUCoord", battlefieldUCoord);
    fields("expertUCoord", expertUCoord);
    fields("counterAttackUCoord", counterAttackUCoord);
    fields("enableTransitionFx", enableTransitionFx);
    fields("menuAnimationTime", menuAnimationTime);
    fields("menuDeformationValue", menuDeformationValue);
    fields("fxScrollSpeed", fxScrollSpeed);
    fields("uvScrollCurve", uvScrollCurve);
    fields("textureRectDeformCurve", textureRectDeformCurve);
    fields("normalTitles", normalTitles);
    fields("expertTitles", expertTitles);
    fields("counterAttackTitles", counterAttackTitles);
    fields("betTitles", betTitles);
    fields("rightArrow", rightArrow);
    fields("leftArrow", leftArrow);
    fields("arrowsContainer", arrowsContainer);
    fields("arrowsScaleContainers", arrowsScaleContainers);
    fields("pastilleLeft", pastilleLeft);
    fields("pastilleCenter", pastilleCenter);
    fields("pastilleRight", pastilleRight);
    fields("gameModeSelectedColor", gameModeSelectedColor);
    fields("gameModeUnselectedColor", gameModeUnselectedColor);
    fields("leaderboardButtonTextNormal", leaderboardButtonTextNormal);
    fields("leaderboardButtonTextExpert", leaderboardButtonTextExpert);
    fields("leaderboardButtonTextCounterAttack", leaderboardButtonTextCounterAttack);
    fields("counterAttackCountdownRoot", counterAttackCountdownRoot);
    fields("buttonsRoot", buttonsRoot);
    fields("waitingForCounterAttackRoot", waitingForCounterAttackRoot);
    fields("betPendingRoot", betPendingRoot);
    fields("needUpdateRoot", needUpdateRoot);
    fields("counterAttackCountdown", counterAttackCountdown);
    fields("shakeTremloDuration", shakeTremloDuration);
    fields("shakeTremloPower", shakeTremloPower);
}

void UIHub::wakeCarousel() {
    // The rest position from which each shake is offset and to which resetArrowContainer returns.
    // Read during a shake, it would make a random offset permanent.
    initialArrowsLocalPosition = arrowsContainer->AnchoredPosition();
    uScrollInterploator.clampOutput = wScrollInterploator.clampOutput = true;
    // updategameModeMenuAnimation scrolls this picture whenever it is active, so it stays off
    // between turns.
    transitionMenuImage->Owner().SetActive(false);
}

// Jumps to the mode without animation. The U it returns is where turnCarousel starts its scroll.
float UIHub::updateMenuWithGameMode(TarvoGameMode mode) {
    gameModeImage->SetSprite(gameModeMenuTexture);
    updateGameModeUVRect(getGameModeU(mode));
    updateTitlesWithGameMode(mode);
    return getGameModeU(mode);
}

// NONE leaves the buttons as the last mode set them.
void UIHub::udpateButtonsWithGameMode(TarvoGameMode mode) {
    if (mode == NONE)
        return;
    if (mode != CHALLENGE)
        leaderboardButton->Owner().Get<Picture>()->SetSprite(activeButtonSprite);
    playButton->Owner().SetActive(true);
    leaderboardButton->Owner().SetActive(true);
    // At most one of the three captions shows, and none for a mode that is not named here.
    leaderboardButtonTextNormal->SetActive(mode == NORMAL);
    leaderboardButtonTextExpert->SetActive(mode == CHALLENGE);
    leaderboardButtonTextCounterAttack->SetActive(mode == SPECIAL_0);
}

// Modes other than CHALLENGE and SPECIAL_0 light the centre, NONE included.
void UIHub::updateGameModePastille(TarvoGameMode mode) {
    activatePastille(mode == CHALLENGE ? pastilleRight : mode == SPECIAL_0 ? pastilleLeft : pastilleCenter);
}

void UIHub::activatePastille(const Handle<Picture>& lit) {
    for (const auto& pastille : {pastilleLeft, pastilleCenter, pastilleRight}) {
        pastille->SetColor(pastille == lit ? gameModeSelectedColor : gameModeUnselectedColor);
        // The unlit ones are set back to 1, or the one lit before would stay enlarged.
        pastille->Owner().SetLocalScale(Vec3(pastille == lit ? 1.2f : 1));
    }
}

void UIHub::updateTitlesWithGameMode(TarvoGameMode mode) {
    const std::vector<Handle<AlphaGroup>> titles = getTitlesListForGameMode(mode);
    // A mode without a title changes nothing, so the titles of the mode before stay on screen.
    if (titles.empty())
        return;
    currentTitle = titles.front();
    // Drops the title left over from an earlier turn, so that its interpolator has nothing to
    // write to. turnCarousel therefore sets both titles after this has run.
    nextTitle = nullptr;
    for (const Handle<AlphaGroup>& title : titles)
        title->SetAlpha(title == currentTitle ? 1 : 0);
}

// The caller shows the first and hides the rest. With a bet pending, SPECIAL_0 gives betTitles,
// counterAttackTitles, normalTitles, expertTitles.
std::vector<Handle<AlphaGroup>> UIHub::getTitlesListForGameMode(TarvoGameMode mode) const {
    const Handle<AlphaGroup> own = getTitleForGameMode(mode);
    if (!own)
        return {};
    std::vector titles{own};
    for (const auto& other : {counterAttackTitles, betTitles, normalTitles, expertTitles})
        if (other != own)
            titles.push_back(other);
    return titles;
}

Handle<AlphaGroup> UIHub::getTitleForGameMode(TarvoGameMode mode) const {
    switch (mode) {
    case NORMAL:
        return normalTitles;
    case CHALLENGE:
        return expertTitles;
    case SPECIAL_0:
        // The one mode with two titles: the answer can change with the bet while the mode stays
        // the same.
        return isBetPending() ? betTitles : counterAttackTitles;
    default:
        return nullptr;
    }
}

float UIHub::getGameModeU(TarvoGameMode mode) const {
    switch (mode) {
    case NORMAL:
        return battlefieldUCoord;
    case CHALLENGE:
        return expertUCoord;
    case SPECIAL_0:
        return counterAttackUCoord;
    default:
        return 0;
    }
}

// Without a provider there is no bet. updateCounterAttackPanel takes a missing provider the other
// way.
bool UIHub::isBetPending() const {
    return wagerlyProvider && wagerlyProvider->IsBetPending();
}

// Holds back touches only. turnToCounterAttack calls onLeftArrow and onRightArrow directly, since
// the pending bet that makes it turn would stop it here.
bool UIHub::arrowsAreLocked() const {
    return isBetPending() || The<DecorState>().IS_ANIMATING;
}

void UIHub::OnTouchRightArrow() {
    if (!arrowsAreLocked())
        onRightArrow();
}

void UIHub::OnTouchLeftArrow() {
    if (!arrowsAreLocked())
        onLeftArrow();
}

void UIHub::turnCarousel(const UIButton& arrow, int direction) {
    // canSwitchToMode is clear from here until the closing fade has ended, so touches in the
    // middle of a turn are dropped, not queued.
    if (!takesTouchOf(arrow) || !canSwitchToMode)
        return;
    backupProvider->SaveDataToBackup(true, UserBackupTags::USER_DID_TOUCH_ARROWS, UserBackupFiles::USER_PROFILE_BACKUP);
    canSwitchToMode = false;

    // Read before SwitchToMode, because the scroll and the fading title start from the old mode.
    const TarvoGameMode current = gameModeProvider->CurrentGameMode();
    const TarvoGameMode next = neighbourOf(modes, current, direction);
    // Puts the strip back on the mode's own U. A turn past the end can finish at 1.0, say from
    // 0.6667 with a modeWidth of 0.3333; the repeating strip looks the same there as at 0, and
    // this keeps such values from adding up.
    const float startU = updateMenuWithGameMode(current);
    // The effect's U runs against the strip's: a turn to the right raises the strip's U and lowers
    // this one.
    animationFxSpeed = -static_cast<float>(direction) * fxScrollSpeed;
    currentTitle = getTitleForGameMode(current);
    nextTitle = getTitleForGameMode(next);
    gameModeProvider->SwitchToMode(next);
    animateMenu(startU, startU + static_cast<float>(direction) * modeWidth);
    updateGameModePastille(gameModeProvider->CurrentGameMode());
}

// Counts on the order of `modes`: SPECIAL_0 must come just left of NORMAL and just right of
// CHALLENGE, counting the wrap, as in SPECIAL_0, NORMAL, CHALLENGE. In SPECIAL_0 itself nothing
// happens, so repeated calls do no harm.
void UIHub::turnToCounterAttack() {
    if (gameModeProvider->CurrentGameMode() == NORMAL)
        onLeftArrow();
    else if (gameModeProvider->CurrentGameMode() == CHALLENGE)
        onRightArrow();
}

// Each interpolator is first set to its start value and then sent to its goal. With a
// menuAnimationTime of 0.5 the old title fades out over the first 0.167 s, the new one fades in
// over the next 0.167 s, and the strip scrolls for the whole 0.5 s.
void UIHub::animateMenu(float startU, float finalU) {
    const float third = menuAnimationTime / 3;
    gameModeImage->SetSprite(gameModeMenuTexture);
    uScrollInterploator.setTarget(startU);
    uScrollInterploator.setTarget(finalU, menuAnimationTime, 0, uvScrollCurve);
    if (currentTitle) {
        currentTitleInterpolator.setTarget(currentTitle->Alpha());
        currentTitleInterpolator.setTarget(0, third);
    }
    if (nextTitle) {
        nextTitleInterpolator.setTarget(nextTitle->Alpha());
        nextTitleInterpolator.setTarget(1, third, third);
    }
    // Without the effect the width is not animated, so no interpolator callback will report the
    // end and a timer does it instead. One of the two must fire, or canSwitchToMode stays clear.
    if (!enableTransitionFx) {
        CallAfter(menuAnimationTime, {this, &UIHub::onEndAnimationScroll});
        return;
    }
    wScrollInterploator.interpolationEndedCallbackBlank = {this, &UIHub::onEndAnimationScroll};
    wScrollInterploator.setTarget(gameModeImage->UvRect().size.x);
    wScrollInterploator.setTarget(menuDeformationValue, menuAnimationTime, 0, textureRectDeformCurve);
    transitionMenuImage->Owner().SetActive(true);
    transitionMenuImage->SetFadeAlpha(0);
    transitionMenuImage->CrossFadeAlpha(1, third, FadeClock::Real);
}

void UIHub::updategameModeMenuAnimation() {
    // The isAnimated checks let a finished interpolator go quiet, so it does not overwrite what
    // updateMenuWithGameMode has set since.
    if (uScrollInterploator.isAnimated())
        updateGameModeUVRect(uScrollInterploator.value());
    if (wScrollInterploator.isAnimated()) {
        // Read after the scroll above has been applied, so that writing the width back keeps the
        // new U.
        Rect uv = gameModeImage->UvRect();
        uv.size.x = wScrollInterploator.value();
        gameModeImage->SetUvRect(uv);
    }
    if (currentTitleInterpolator.isAnimated() && currentTitle)
        currentTitle->SetAlpha(currentTitleInterpolator.value());
    if (nextTitleInterpolator.isAnimated() && nextTitle)
        nextTitle->SetAlpha(nextTitleInterpolator.value());
    // Goes on through the closing fade, until endAnimationScrollRoutine switches the picture off.
    if (transitionMenuImage->Owner().IsActiveSelf())
        updateTransitionFxUV();
}

void UIHub::updateGameModeUVRect(float u) {
    setU(*gameModeImage, u);
}

void UIHub::updateTransitionFxUV() {
    // Real time, to match the real clock of this picture's fades.
    const float elapsed = Time().realDelta;
    setU(*transitionMenuImage, transitionMenuImage->UvRect().min.x + animationFxSpeed * elapsed);
}

void UIHub::onEndAnimationScroll() {
    wScrollInterploator.ResetCallbackBlank();
    endScrollRoutine.Stop();
    endScrollRoutine = StartRoutine(endAnimationScrollRoutine());
}

Routine UIHub::endAnimationScrollRoutine() {
    const float third = menuAnimationTime / 3;
    transitionMenuImage->CrossFadeAlpha(0, third, FadeClock::Real);
    co_await Seconds{third};
    // Clears the distance scrolled during the turn, so that the next one starts from the same
    // place.
    setU(*transitionMenuImage, 0);
    transitionMenuImage->Owner().SetActive(false);
    // Must come before applyBetStatus, whose turn would otherwise be refused by turnCarousel.
    canSwitchToMode = true;
    // A bet that came in during the switch has locked the arrows.
    applyBetStatus();
}

// In SPECIAL_0 the first case that fits wins: outdated version, bet, running countdown, waiting. A
// pending bet on a live version shows betPendingRoot alone, while a running countdown shows the
// buttons as well. Other modes show only the buttons.
void UIHub::updateCounterAttackPanel() {
    const bool isSelected =
        gameModeProvider && gameModeProvider->CurrentGameMode() == SPECIAL_0 && dailyCountdownProvider;
    const bool isOutdated = isSelected && !playerStatsProvider->IsPlayingLiveVersion();
    const bool isForStakes = isSelected && !isOutdated && (!wagerlyProvider || wagerlyProvider->IsBetPending());
    const bool isOpen = isSelected && !isOutdated && !isForStakes;
    // isOpen is tested first, as it implies that dailyCountdownProvider is there.
    const bool isRunning = isOpen && dailyCountdownProvider->HasTomorrowCountdown();

    needUpdateRoot->SetActive(isOutdated);
    betPendingRoot->SetActive(isForStakes);
    buttonsRoot->SetActive(!isSelected || isRunning);
    counterAttackCountdownRoot->SetActive(isRunning);
    waitingForCounterAttackRoot->SetActive(isOpen && !isRunning);
}

void UIHub::applyBetStatus() {
    if (didAppear && sceneFlowProvider->CurrentStep() == SceneFlowStep::HUB && isBetPending())
        turnToCounterAttack();
}

void UIHub::onDidSwitchGameMode() {
    constexpr float LOW_PITCH = 0.85f;
    // Kept until the leaderboard is next opened, so several switches cost one refresh.
    needRefreshLeaderboard = true;
    const TarvoGameMode mode = gameModeProvider->CurrentGameMode();
    if (mode == NORMAL)
        AudioManager::Instance()->PlaySound(AudioGroups::COW_SCARED);
    else if (mode != NONE)
        AudioManager::Instance()->PlaySound(mode == CHALLENGE ? AudioGroups::SIR_YES_SIR : AudioGroups::BOSS_WARP, 0,
                                            {}, 1, LOW_PITCH);
    udpateButtonsWithGameMode(mode);
}

void UIHub::onTomorrowCountdownStarted() {
    if (dailyCountdownProvider->HasTomorrowCountdown())
        dailyCountdownProvider->TomorrowCountdown()->AddTickListener({this, &UIHub::onCounterAttackCountdownTick});
}

void UIHub::onCounterAttackCountdownTick(Countdown& countdown) {
    counterAttackCountdown->SetText(Localizer::Instance()->LocalizeTimeSpan(
        dateProvider->GetTimeSpanToLocalizedString(countdown.GetTimeSpanToEnd())));
}

// A new shake replaces the running one; two would fight over the same position and scale.
void UIHub::shakeArrows() {
    shakeRoutine.Stop();
    shakeRoutine = StartRoutine(shakeTremloRoutine());
}

Routine UIHub::shakeTremloRoutine() {
    const double end = Time().now + shakeTremloDuration;
    arrowsScaleInterpolator.setTarget(initialArrowsLocalScale);
    arrowsScaleInterpolator.setTarget(initialArrowsLocalScale * 1.3f, shakeTremloDuration / 2,
                                      AnimatedInterpolationMode::Bounce);
    while (Time().now < end) {
        if (arrowsScaleInterpolator.isAnimated())
            for (const Handle<SceneObject>& container : arrowsScaleContainers)
                container->SetLocalScale(arrowsScaleInterpolator.value());
        const float x = SharedRandom().Range(-shakeTremloPower, shakeTremloPower);
        const float y = SharedRandom().Range(-shakeTremloPower, shakeTremloPower);
        // Offset from the rest position, not from the last frame, so the arrows stay within
        // shakeTremloPower on each axis and cannot drift.
        arrowsContainer->SetAnchoredPosition(initialArrowsLocalPosition + Vec2(x, y));
        co_await NextFrame{};
    }
    resetArrowContainer();
}

void UIHub::resetArrowContainer() {
    for (const Handle<SceneObject>& container : arrowsScaleContainers)
        container->SetLocalScale(initialArrowsLocalScale);
    arrowsScaleInterpolator.setTarget(initialArrowsLocalScale);
    arrowsContainer->SetAnchoredPosition(initialArrowsLocalPosition);
    // Lets this also cut a shake short: a routine left running would move the container again when
    // it resumed.
    shakeRoutine.Stop();
}

} // namespace Tarvo
