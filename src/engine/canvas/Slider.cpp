/*
 * Turns a touch into a number between min and max and shows it on the fill and the knob. Touches
 * and drags go through slideTo to SetValue, which stores and shows a new value before it fires
 * changed.
 */
#include "engine/canvas/Slider.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Picture.h"

namespace Tarvo {

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("value", value);
    fields("min", min);
    fields("max", max);
    fields("wholeNumbers", wholeNumbers);
    fields("fill", fill);
    fields("knob", knob);
    fields("onChange", changed);
}

void Slider::onWake() {
    Control::onWake();
    value = Clamp(value, min, max);
    show();
}

void Slider::SetValue(float wanted) {
    // Rounding comes first, so the limits win: with max 2.5, a wanted 2.6 rounds to 3 and is
    // stored as 2.5.
    wanted = Clamp(wholeNumbers ? static_cast<float>(RoundToInt(wanted)) : wanted, min, max);
    if (std::exchange(value, wanted) == wanted)
        return;
    show();
    changed.CallGuarded(wanted);
}

void Slider::slideTo(Vec2 pixel) {
    // The knob's anchors count from the rectangle above it, so the touch is measured there.
    const Handle<UiRect> knobTrack = knob ? knob->Parent()->GetInParents<UiRect>() : nullptr;
    UiRect& track = knobTrack ? *knobTrack : GetRect();
    const Rect area = track.LocalRect();
    // From 0 to 10, a touch a quarter along gives 2.5, or 7.5 when mirrored.
    const float share = InverseLerp(area.min.x, area.Max().x, track.ScreenToLocal(pixel).x);
    // The knob's anchors and the fill are mirrored with the track, and so run from the right.
    SetValue(Lerp(min, max, track.IsMirrored() ? 1 - share : share));
}

void Slider::show() {
    const float share = InverseLerp(min, max, value);
    if (fill)
        fill->SetFillAmount(share);
    if (knob)
        knob->GetOrAdd<UiRect>()->SetAnchors({share, 0.5f}, {share, 0.5f});
}

} // namespace Tarvo
