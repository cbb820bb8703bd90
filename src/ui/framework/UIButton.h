#pragma once

#include "ui/framework/UIAbstractBehaviour.h"

namespace Tarvo {

class Animator;
class Button;
class Picture;

/// Gives the Button on its object a sound, animations and an inactive look.
class UIButton final : public UIAbstractBehaviour {
public:
    void Appear(bool animate) override;
    /// When animated, the object stays active and the animation hides it.
    void Disappear(bool animate) override;
    bool DidDisappear() const { return didDisappear; }

    /// Only advice to the handlers that ask: the click is delivered either way. False until it has appeared.
    bool CanDispatchTouch() const { return canDispatchTouch; }
    void ForceCanDispatchTouch(bool value) { canDispatchTouch = value; }
    /// Full colour or greyed. Touches are not affected.
    void SetButtonActive(bool active);
    void SetOnClick(Callback<> action);

    void Clean();
    void Detach();
    void Attach();

    void Describe(Fields& fields) override;
    void onWake() override;

private:
    void onTouch();
    void onTouchEnded();
    void play(std::string_view trigger);
    void resetAnimator();
    Routine acceptTouchesLater();

    Handle<Picture> buttonImage;
    bool detachOnTouch = false;

    Handle<Animator> animator;
    Vec2 originalPosition;
    Quat originalLocalRotation;
    bool canDispatchTouch = false;
    bool isButtonActive = true;
    bool didDisappear = false;
};

} // namespace Tarvo
