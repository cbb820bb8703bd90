#pragma once

#include "ui/framework/UIPopupBase.h"

namespace Tarvo {

class Label;
class Picture;
class UIButton;
class WebPages;

/// Who made the game, and its version.
class UICredits final : public UIPopupBase {
public:
    void Appear(bool animate) override;
    /// Does nothing unless `canDisappear` is set.
    void Disappear(bool animate) override;

    void OnTouchBack() { Disappear(true); }
    void OnTouchSocialPage();

    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;

private:
    Handle<UIButton> backButton;
    Handle<Picture> grass;
    Handle<Label> versionText;
    Handle<WebPages> webPages;
};

} // namespace Tarvo
