/*
 * Places stamp prints where a zone is touched and plays each as a routine of ink, puff and drying.
 * The zone creates a stamp, positions it, sets its alpha and mode, and only then calls Appear,
 * because the routine reads those fields as it runs. The zone counts its stamps: the first ones
 * stay and are remembered for Clean, while later ones show just the puff and destroy themselves.
 */
#include "ui/framework/UIStamp.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Picture.h"
#include "ui/framework/UIRandom.h"
#include "ui/framework/UITemplates.h"

namespace Tarvo {

namespace {

constexpr float MAX_TILT = 50;
constexpr float INK_TIME = 0.05f;
constexpr float PUFF_TIME = 0.5f;
constexpr float DRY_TIME = 0.1f;

} // namespace

void UIStamp::Describe(Fields& fields) {
    fields("stampAnimator", stampAnimator);
    fields("smokePuf", smokePuf);
    fields("finalAlpha", finalAlpha);
    fields("smokeOnly", smokeOnly);
    fields("goStraightToFinalAlpha", goStraightToFinalAlpha);
}

void UIStamp::onWake() {
    // The stamp needs a Picture on its own object; the handle is used from here on without a test.
    stampImage = Owner().Get<Picture>();
    stampImage->SetFadeAlpha(0);
    Owner().SetLocalEuler({0, 0, UIRandom::Spread(MAX_TILT)});
    Owner().SetActive(false);
}

void UIStamp::onDestroy() {
    // It may still hang elsewhere.
    if (smokePuf)
        smokePuf->Destroy();
    UIAbstractBehaviour::onDestroy();
}

void UIStamp::SetIgnoreTimeScale(bool value) {
    ignoreTimeScale = value;
    if (stampAnimator)
        stampAnimator->SetUseRealTime(value);
}

void UIStamp::SetReparentSmokeTransform(SceneObject* parent) {
    // The parent is read at the moment of the call, so the stamp must already hang where it
    // belongs.
    reparentSmokePufTransform = parent ? parent : Owner().Parent().Get();
}

void UIStamp::Appear(bool /*animate*/) {
    Owner().SetActive(true);
    // An earlier run would otherwise go on beside the new one and take the puff back, or destroy
    // the stamp, in the middle of it.
    StopAllRoutines();
    StartRoutine(stamp());
}

Routine UIStamp::stamp() {
    if (stampAnimator)
        stampAnimator->Reset();
    if (reparentSmokePufTransform)
        smokePuf->SetParent(reparentSmokePufTransform);
    if (smokeOnly)
        stampImage->SetFadeAlpha(0);
    else
        stampImage->CrossFadeAlpha(goStraightToFinalAlpha ? finalAlpha : 1, INK_TIME, FadeClock::Real);
    if (ignoreTimeScale)
        co_await RealSeconds{PUFF_TIME};
    else
        co_await Seconds{PUFF_TIME};
    // The puff returns to the stamp before the stamp can be destroyed or shown again.
    smokePuf->SetParent(&Owner());
    if (smokeOnly)
        Owner().Destroy();
    else
        stampImage->CrossFadeAlpha(finalAlpha, DRY_TIME);
}

void UIStamp::Disappear(bool /*animate*/) {
    smokePuf->SetParent(&Owner());
    if (stampAnimator)
        stampAnimator->Reset();
    Owner().SetActive(false);
}

void UIStampZone::Describe(Fields& fields) {
    fields("maxStamps", maxStamps);
    fields("decreaseAlpha", decreaseAlpha);
    fields("startAlpha", startAlpha);
    fields("smokePufParentTransform", smokePufParentTransform);
}

void UIStampZone::onWake() {
    // Works out the alpha step from the described fields, so it has to precede the first stamp.
    Clean();
    AddStampEvent({this, &UIStampZone::onTouch});
}

void UIStampZone::AddStampEvent(Callback<> action) {
    if (const Handle<Button> button = Owner().Get<Button>(); button && action)
        button->clicked.Add(std::move(action));
}

void UIStampZone::onTouch() {
    Stamp(The<CanvasSystem>().TouchPosition());
}

void UIStampZone::Stamp(Vec2 position) {
    const Handle<UIStamp> stamp = InstantiateUI<UIStamp>("UIStamp");
    if (!stamp)
        return;
    stamp->Owner().SetParent(&Owner(), Keep::Local);
    // The layout is settled under the new parent before the position is set, so that it does not
    // move the stamp afterwards.
    stamp->rectTransform()->LayOutNow();
    stamp->Owner().SetPosition(Vec3(position, 0));
    // With maxStamps at 3 the fourth touch and those after it give only a puff. Such stamps stay
    // out of the list because they remove themselves.
    if (stampCount < maxStamps)
        stamps.emplace_back(&stamp->Owner());
    else
        stamp->smokeOnly = true;
    // Has to follow SetParent: with no parent configured for the puff, it falls back on the
    // stamp's parent, which is this zone.
    stamp->SetReparentSmokeTransform(smokePufParentTransform);
    stamp->finalAlpha = decreaseAlpha ? currentAlpha : startAlpha;
    stamp->goStraightToFinalAlpha = decreaseAlpha;
    stamp->Appear(true);
    ++stampCount;
    // With a startAlpha of 0.8 and three stamps the step is about 0.267, so the prints get 0.8,
    // 0.533 and 0.267.
    currentAlpha -= alphaDecreaseSteps;
}

void UIStampZone::Clean() {
    // The lower bound of 1 avoids a division by zero when no stamps are allowed.
    alphaDecreaseSteps = startAlpha / static_cast<float>(std::max(maxStamps, 1));
    currentAlpha = startAlpha;
    // The member list is emptied before the first stamp is destroyed, and handles whose stamp is
    // already gone are skipped.
    for (const Handle<SceneObject>& stamp : std::exchange(stamps, {}))
        if (stamp)
            stamp->Destroy();
    stampCount = 0;
}

} // namespace Tarvo
