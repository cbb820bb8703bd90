#pragma once

#include "ui/framework/UIPopupBase.h"

namespace Tarvo {

/// A popup that shows itself when it wakes, and keeps the game frozen and quiet until it is destroyed.
class UIFreezingPopup : public UIPopupBase {
public:
    void onWake() override;
    void onStart() override;
    void onDestroy() override;

protected:
    explicit UIFreezingPopup(float musicFadeTime) : musicFadeTime(musicFadeTime) {}
    /// Lets the time run before the popup is gone. Answers whether it still held it.
    bool thaw();

private:
    float musicFadeTime;
};

} // namespace Tarvo
