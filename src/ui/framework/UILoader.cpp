#include "ui/framework/UILoader.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Picture.h"
#include "engine/scene/Engine.h"

namespace Tarvo {

namespace {

constexpr float FADE_TIME = 0.2f;
constexpr float DEGREES_PER_SECOND = 50;
/// The share of the ring that the breathing gap takes away at most, so that it always reads as a ring, never a speck.
constexpr float LARGEST_GAP = 0.4f;

} // namespace

void UILoader::Describe(Fields& fields) {
    fields("img", img);
}

void UILoader::Appear(bool animate) {
    Owner().SetActive(true);
    if (!img)
        return;
    img->SetFadeAlpha(0);
    img->CrossFadeAlpha(1, animate ? FADE_TIME : 0, FadeClock::Real);
}

void UILoader::SetProgress(float value) {
    if (img)
        img->SetFillAmount(value);
}

void UILoader::onFrame() {
    if (img)
        img->Owner().Rotate({0, 0, DEGREES_PER_SECOND * Time().realDelta});
    SetProgress(1 - LARGEST_GAP * static_cast<float>(std::abs(std::sin(Time().realNow))));
}

} // namespace Tarvo
