#pragma once

#include "ui/framework/UIPopupBase.h"

namespace Tarvo {

class Label;

/// Counts the player's medals up or down, on real time, and then closes.
class UIPopupMedals final : public UIPopupBase {
public:
    /// Call it before Appear. The change is shown beside the count, as +3 or -10.
    void SetValues(int start, int target, bool countUp);
    void Appear(bool animate) override;
    /// Skips the count.
    void OnTouchBackground();

    void Describe(Fields& fields) override;
    void onWake() override;
    void onStart() override;
    void onDestroy() override;

private:
    void onPopupDidAppear() override { count(); }
    void count();
    void showCurrentValue();

    Handle<Label> medalsCount;
    /// A tag that holds a label.
    Handle<SceneObject> changeTag;
    Handle<Animator> labelAnimator;
    int currentValue = 0;
    int startValue = 0;
    int targetValue = 0;
    bool increment = false;
};

} // namespace Tarvo
