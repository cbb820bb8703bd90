#pragma once

#include "engine/math/Color.h"
#include "presentation/interpolation/Interpolators.h"
#include "slingshot/api/ISlingshotBonusState.h"
#include "ui/framework/UICoreGameAbstractBehaviour.h"

#include <span>
#include <vector>

namespace Tarvo {

class Animator;
class IGameModeProvider;
class IScoreProvider;
class IWagerlyProvider;
class Label;
class AlphaGroup;
class Picture;
class Sprite;
class UIButton;
class UIPopupBase;
class UIProgress;

/// What is shown over a game: scores, the pause button, bonuses, the counter-attack's batches and the warnings.
/// It decides nothing: it reads the slingshot, listens to the score, and otherwise shows what it is told.
class UIHUD final : public UICoreGameAbstractBehaviour {
public:
    void Appear(bool animate) override;
    void Disappear(bool animate) override;
    void Dispose() override;
    void SetSlingshot(Handle<ISlingshotBonusState> value) { slingshot = std::move(value); }
    /// Over a game, until it ends.
    bool IsShown() const { return isHUDActive; }
    /// An empty text hides the countdown.
    void SetCountdownText(std::string_view text);
    void OnTouchPause();
    /// A picture of the readings that shows, and the reading at the top that it belongs to.
    struct ShownPicture {
        Rect bounds;
        const SceneObject* reading;
    };
    /// The pictures of the readings that show, with their upright bounds on the screen, in pixels, as they stand now.
    std::vector<ShownPicture> ShownPictures() const;
    /// Whether the readings at the top hide some of this circle on the screen, in pixels.
    bool Hides(Vec2 center, float radius) const { return Hides(ShownPictures(), center, radius); }
    /// The same, for many circles in a row while the readings stay where they are.
    bool Hides(std::span<const ShownPicture> shown, Vec2 center, float radius) const;
    /// In pixels, the strip along the top of the play column that the readings keep to, under which the game is
    /// played. They keep to the column's corners in a wide window too, as on a phone, near the action.
    float ReadingsBand() const;
    /// While set, the readings fade, so that what is behind them shows through: with `fadesApart`, only those that
    /// Hides found in the way since the last frame, each reading with what hangs from it.
    void SetSeeThrough(bool value) { isSeeThrough = value; }
    /// While held, the HUD's leaving keeps it whole in sight as it stands, its pause button dimmed and deaf, so that a
    /// game that ends on the way shows what it reached until the screen after it comes; released, it leaves at once.
    void HoldThroughLeaving(bool held);

    // The batch strip
    void ActivateBatchUI(bool enable);
    void ActivateBatchTimerRadial(bool enable);
    /// With `timer`, the timer stands in the place of that batch's icon.
    void StartBatchWithIndex(int index, bool timer);
    void SetBatchTimerValue(float value);
    void SetBatchCountdownText(std::string_view text, bool animate);
    void BounceBatchTimer();
    Handle<UiRect> BatchTimerRectTransform() const;

    // Partner mode
    void ActivateWagPerfectContainer(bool enable);
    void SetWagPerfectMultiplierText(int value);
    Handle<UiRect> WagMultiplierRectTransform() const;

    // Warnings. Times are scaled seconds.
    void AppearWarningSign(float disappearAfterSecs);
    void AppearWarningRed(float delay);
    void DisappearWarningRed();
    void AppearWarningWag(float delay);
    void DisappearWarningWag();

    void Describe(Fields& fields) override;
    void onFrame() override;

private:
    void fadePauseWhileHeld();

    void onCoreGameReady() override;
    void activate(bool active, bool partnerLayout, bool animate);
    void stopListeningToScores();
    void refreshScore(bool forceRefreshHighScore);
    void onScoreChange();
    void onWagScoreChange();
    void bumpScore();
    void showGameplayBonus();
    void showScoreBonus();
    Routine hideWarningSignAfter(float seconds);
    void showWarningRed();
    void showWarningWag();

    Handle<Label> countdownText;
    /// What the countdowns are written on, shown with them.
    Handle<Picture> countdownTab;
    /// The score and what stands beside it.
    Handle<AlphaGroup> readings;
    /// In canvas units, the height of the strip that the readings take at the top of the play column.
    float readingsBand = 0;
    bool isSeeThrough = false;
    bool fadesApart = false;
    /// Each reading, and how far it has faded: 0 not at all, 1 fully. All of them as one without `fadesApart`.
    std::vector<std::pair<Handle<SceneObject>, float>> seeThrough;
    /// The readings that Hides found in the way since the last frame.
    mutable std::vector<const SceneObject*> inTheWay;
    Handle<Picture> batchTimerRadial;
    Handle<SceneObject> batchTimerGroup;
    Handle<Label> batchCountdownText;
    std::vector<Handle<Picture>> batchIcons;
    Handle<Sprite> batchIconDone;
    Handle<Sprite> batchIconTodo;
    Handle<SceneObject> batchRoot;
    Handle<SceneObject> layoutParentTransform;

    Handle<Animator> scoreLabelAnimator;
    Handle<Label> scoreLabel;
    Handle<Label> bestScoreLabel;
    Handle<Picture> scoreBg;
    Handle<SceneObject> bestScoreContainer;
    Handle<UIButton> pauseButton;
    /// How far the pause button has faded while a popup or a lesson holds the game: 0 not at all, 1 fully.
    float pauseFade = 0;

    Handle<SceneObject> bonusContainer;
    Handle<UIProgress> bonusProgress;
    Handle<SceneObject> bonusAmountContainer;
    Handle<Label> bonusAmountText;
    Handle<SceneObject> bonusMachineGun;
    Handle<SceneObject> bonusStacksX3;
    Handle<SceneObject> bonusBomb;
    Handle<SceneObject> bonusBounce;
    Handle<SceneObject> bonusKingSize;
    Handle<SceneObject> bonusShield;
    Handle<SceneObject> bonusScoreContainer;
    Handle<Picture> bonusScoreRadial;
    Handle<SceneObject> bonusScoreMultiplier2;
    Handle<SceneObject> bonusScoreMultiplier3;
    /// Of the bar's tints only the last two are applied.
    Color colorMachineGun;
    Color colorStacksX3;
    Color colorScoreX2;
    Color colorScoreX3;
    Color colorBounce;
    Color colorShield;

    Handle<UIPopupBase> warningSign;
    Handle<UIPopupBase> warningRed;
    Handle<UIPopupBase> wagWarning;
    Handle<Label> wagCountdown;
    Handle<Picture> wagCountdownTab;
    Handle<SceneObject> wagPerfectContainer;
    Handle<Label> wagPerfectMultiplier;

    Handle<ISlingshotBonusState> slingshot;
    bool isHUDActive = false;
    bool isHeldThroughLeaving = false;
    Handle<IEventDispatcher> commandDispatcher;
    Handle<IScoreProvider> scoreProvider;
    Handle<IGameModeProvider> gameModeProvider;
    Handle<IWagerlyProvider> wagerlyProvider;
    Vector3_Interpolator batchTimerScaleInterpolator{Vec3(1)};
    Vector3_Interpolator batchTimerCountdownScaleInterpolator{Vec3(1)};
    Handle<Label> currentCountdownText;
    Handle<Picture> currentCountdownTab;
};

} // namespace Tarvo
