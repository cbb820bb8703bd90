/*
 * Leads the player through the slides in steps, whose front is the current one. Each slide reports
 * its progress here, and the number of slides left decides which sounds play and when the skip
 * button shows. A slide that goes is taken off the list and the next one is started. Running out
 * of slides and skipping both end in finish(), which tells the listeners.
 */
#include "flow/intro/UIIntro.h"

#include "flow/intro/UIIntroStep.h"
#include "presentation/api/AudioNames.h"
#include "ui/api/UIEvent.h"
#include "ui/framework/UIButton.h"

namespace Tarvo {

void UIIntro::Describe(Fields& fields) {
    UIAbstractBehaviour::Describe(fields);
    fields("steps", steps);
    fields("step0", step0);
    fields("skipButton", skipButton);
    fields.Handler("OnTouchSkip", {this, &UIIntro::OnTouchSkip});
}

void UIIntro::onWake() {
    UIAbstractBehaviour::onWake();
    skipButton->Disappear(false);
}

void UIIntro::Appear(bool) {
    if (!steps.empty())
        steps.front()->Appear(false);
}

void UIIntro::OnTouchSkip() {
    if (!skipButton->CanDispatchTouch())
        return;
    destroyBackdrop();
    // The list is emptied first, so steps no longer refers to slides that are being destroyed.
    for (const Handle<UIIntroStep>& step : std::exchange(steps, {}))
        step->Owner().Destroy();
    fadeOutAmbientSound();
    finish();
}

void UIIntro::OnStepWillAppear(UIIntroStep*) {
    AudioManager& audio = *AudioManager::Instance();
    // The current slide is still counted: with four slides the first sees 4, ENGINES, and the last
    // sees 1, ORDERS.
    switch (steps.size()) {
    case ENGINES:
        ambientSound = audio.PlayAndGetSound(AudioGroups::MOTOR_SOUND, 0, {}, 0.5f);
        break;
    case LAUGHTER:
        ambientSound = audio.PlayAndGetSound(AudioGroups::INTRO_STEP_2_AMBIENT, 0, {}, 0.6f);
        audio.PlaySound(AudioGroups::LAUGH_1, 0, {}, 0.8f);
        audio.PlaySound(AudioGroups::LAUGH_2, 0.5f, {}, 0.7f);
        audio.PlaySound(AudioGroups::LAUGH_3, 1, {}, 0.8f);
        break;
    case COWS:
        ambientSound = audio.PlayAndGetSound(AudioGroups::WIND);
        audio.PlaySound(AudioGroups::COW_AGGRESSION, 0, {}, 0.65f);
        audio.PlaySound(AudioGroups::COW_SCARED, 0.8f, {}, 0.5f);
        break;
    case ORDERS:
        // This sound gets its own fade at once and is not kept in ambientSound, so
        // fadeOutAmbientSound() leaves it alone.
        audio.FadeOutVariation(audio.PlayAndGetSound(AudioGroups::COMM_ROOM_OPEN), 3.5f, 1);
        break;
    default:
        break;
    }
}

void UIIntro::OnStepDidAppear(UIIntroStep*) {
    // Skipping is offered once the slide with four left is in, and withdrawn at the last one.
    if (steps.size() == ENGINES) {
        skipButton->ForceCanDispatchTouch(true);
        skipButton->Appear(true);
    } else if (steps.size() == ORDERS) {
        skipButton->Disappear(false);
        destroyBackdrop();
    }
}

void UIIntro::OnStepWillDisappear(UIIntroStep*) {
    fadeOutAmbientSound();
}

void UIIntro::OnStepDidDisappear(UIIntroStep* step) {
    if (!step)
        return;
    // Must come before the next slide's Appear(), which leads to a new ambientSound that this fade
    // would otherwise catch.
    fadeOutAmbientSound();
    std::erase(steps, step);
    if (steps.empty())
        finish();
    else
        steps.front()->Appear(true);
}

void UIIntro::finish() {
    skipButton->Disappear(false);
    AudioManager::Instance()->PlaySound(AudioGroups::SIR_YES_SIR);
    DispatchEvent(UIEvent::EVT_WILL_DISAPPEAR);
}

void UIIntro::fadeOutAmbientSound() {
    // The exchange clears the handle, so a second call does not fade the same sound again.
    if (ambientSound)
        AudioManager::Instance()->FadeOutVariation(std::exchange(ambientSound, {}), 0.5f);
}

void UIIntro::destroyBackdrop() {
    if (step0)
        step0->Destroy();
}

} // namespace Tarvo
