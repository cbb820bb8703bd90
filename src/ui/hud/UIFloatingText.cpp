/*
 * Plays a short rise and fade from the place where the caller has put the object. On waking it
 * joins the main canvas, remembers its scale and hides; Appear takes the current place as the
 * start, rewinds and sets the targets. From then on onFrame carries the interpolators' values to
 * the object, and raises OnAnimationEnded when the rise is over. AnimateScale has to come after
 * Appear, which puts the scale back to the initial one.
 */
#include "ui/hud/UIFloatingText.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "ui/framework/UIRandom.h"
#include "ui/framework/UITemplates.h"

namespace Tarvo {

namespace {

// Without a colour the label keeps the one it has, so a reused text still wears its last colour.
void write(Label* label, std::string_view value, std::optional<Color> color) {
    if (!label)
        return;
    label->SetText(value);
    if (color)
        label->SetColor(*color);
}

} // namespace

void UIFloatingText::Describe(Fields& fields) {
    fields("text", text);
    fields("multiplierText", multiplierText);
    fields("subtitleText", subtitleText);
    fields("multiplierImage", multiplierImage);
    fields("yInc", yInc);
    fields("randRange", randRange);
    fields("animationTime", animationTime);
    fields("canvasGroup", canvasGroup);
}

void UIFloatingText::onWake() {
    AddToMainCanvas(*this);
    initialLocalScale = Owner().LocalScale();
    originalAnchoredPos = rectTransform()->AnchoredPosition();
    Owner().SetActive(false);
}

void UIFloatingText::SetText(std::string_view value, std::optional<Color> color) {
    write(text, value, color);
}

void UIFloatingText::SetMultiplierText(std::string_view value, std::optional<Color> color) {
    write(multiplierText, value, color);
}

void UIFloatingText::SetSubtitleText(std::string_view value) {
    ActivateSubtitleText(true);
    write(subtitleText, value, {});
}

void UIFloatingText::ActivateSubtitleText(bool active) {
    SetShown(subtitleText, active);
}

// The start is read anew here, so a reused text must be placed again first: otherwise it starts
// from where the last rise left it.
void UIFloatingText::Appear(bool /*animate*/) {
    originalAnchoredPos = rectTransform()->AnchoredPosition();
    scaleInterpolator.setTarget(initialLocalScale);
    Owner().SetLocalScale(initialLocalScale);
    isAnimating = true;
    Owner().SetActive(true);
    // Has to follow the reading of the start, which it uses, and precede the targets below, which
    // it would reset.
    rewind();
    // With a start at y 100, yInc 25 and a spread of 3, the rise ends at 128.
    interpolator.setTarget(originalAnchoredPos.y + yInc + UIRandom::Spread(randRange), animationTime);
    if (canvasGroup)
        canvasGroupInterpolator.setTarget(0, animationTime);
    else
        fadeGraphics(0, animationTime);
}

void UIFloatingText::Disappear(bool /*animate*/) {
    // Cleared so that a rise cut short does not announce its end.
    isAnimating = false;
    rewind();
    Owner().SetActive(false);
}

Rect UIFloatingText::Extent() {
    UiRect& root = *rectTransform();
    root.LayOutNow();
    // Inverted limits: the first corner replaces both, and with no graphics low stays above high,
    // which gives the empty rectangle below.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (Graphic* graphic : Owner().GetAllInChildren<Graphic>()) {
        UiRect& rect = graphic->GetRect();
        Rect area = rect.LocalRect();
        // A label's text is centred in its rectangle, and often narrower.
        if (auto* label = dynamic_cast<Label*>(graphic)) {
            const Vec2 natural = glm::min(label->NaturalSize(area.size, {true, true}), area.size);
            area = {area.Center() - natural / 2.0f, natural};
        }
        for (const Vec2& corner : CornersOf(area)) {
            const Vec2 local = root.ScreenToLocal(rect.LocalToScreen(corner));
            low = glm::min(low, local);
            high = glm::max(high, local);
        }
    }
    if (low.x > high.x)
        return {};
    // Corners in the root's own space do not include its scale, so it is applied here: -40 to 40
    // at a scale of 1.5 becomes -60 to 60.
    const Vec2 scale(Owner().LocalScale());
    return {low * scale, (high - low) * scale};
}

Rect UIFloatingText::Footprint() {
    const Rect extent = Extent();
    return {extent.min + rectTransform()->AnchoredPosition(), extent.size};
}

float UIFloatingText::RiseLeft() const {
    return isAnimating ? std::max(0.0f, interpolator.targetValue() - rectTransform()->AnchoredPosition().y) : 0;
}

void UIFloatingText::AnimateScale(float multiplier) {
    scaleInterpolator.setTarget(initialLocalScale);
    scaleInterpolator.setTarget(initialLocalScale * multiplier, animationTime);
}

void UIFloatingText::rewind() {
    interpolator.setTarget(originalAnchoredPos.y);
    // The random shift is sideways only; the rise gets its own in Appear.
    rectTransform()->SetAnchoredPosition(originalAnchoredPos + Vec2(UIRandom::Spread(randRange), 0));
    fadeGraphics(1, 0);
    canvasGroupInterpolator.setTarget(1);
    if (canvasGroup)
        canvasGroup->SetAlpha(1);
}

void UIFloatingText::fadeGraphics(float alpha, float seconds) {
    for (Graphic* graphic : std::initializer_list<Graphic*>{text, multiplierText, subtitleText, multiplierImage})
        if (graphic)
            graphic->CrossFadeAlpha(alpha, seconds, FadeClock::Real);
}

void UIFloatingText::onFrame() {
    // No check for the group is needed: Appear gives this fade a duration only when there is one.
    if (canvasGroupInterpolator.isAnimated())
        canvasGroup->SetAlpha(canvasGroupInterpolator.value());
    if (scaleInterpolator.isAnimated())
        Owner().SetLocalScale(scaleInterpolator.value());
    // The flag is cleared before the signal goes out, so a listener may call Appear at once and
    // the new rise keeps its own end.
    if (interpolator.isAnimated())
        setAnchoredY(interpolator.value());
    else if (std::exchange(isAnimating, false))
        OnAnimationEnded(*this);
}

} // namespace Tarvo
