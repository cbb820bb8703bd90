#pragma once

#include "presentation/audio/AudioManager.h"
#include "ui/framework/UIAbstractBehaviour.h"

namespace Tarvo {

class UIButton;
class UIIntroStep;

/// The story's slideshow. It announces UIEvent::EVT_WILL_DISAPPEAR when it has ended or was skipped.
class UIIntro final : public UIAbstractBehaviour {
public:
    void Appear(bool animate) override;
    void Disappear(bool) override {}
    void OnTouchSkip();

    // What the slides report.
    void OnStepWillAppear(UIIntroStep* step);
    void OnStepDidAppear(UIIntroStep* step);
    void OnStepWillDisappear(UIIntroStep* step);
    void OnStepDidDisappear(UIIntroStep* step);

    void Describe(Fields& fields) override;
    void onWake() override;

private:
    /// A slide is known by how many are left, itself included.
    enum Slide : size_t { ORDERS = 1, COWS, LAUGHTER, ENGINES };

    void finish();
    void fadeOutAmbientSound();
    void destroyBackdrop();

    /// Those still to show, the current one first.
    std::vector<Handle<UIIntroStep>> steps;
    /// Hides the farm while one slide fades into the next.
    Handle<SceneObject> step0;
    Handle<UIButton> skipButton;
    PlayingSound ambientSound;
};

} // namespace Tarvo
