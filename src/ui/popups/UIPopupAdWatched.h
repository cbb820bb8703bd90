#pragma once

#include "ui/framework/UIPopupBase.h"

namespace Tarvo {

/// Thanks the player for watching an ad, and closes by itself.
class UIPopupAdWatched final : public UIPopupBase {
public:
    void Describe(Fields& fields) override;
    void onWake() override;

private:
    void onPopupDidAppear() override { StartRoutine(leave()); }
    Routine leave();

    Handle<Animator> adAnimator;
};

} // namespace Tarvo
