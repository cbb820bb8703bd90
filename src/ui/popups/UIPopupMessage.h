#pragma once

#include "ui/framework/UIPopupBase.h"

#include <string>

namespace Tarvo {

class Label;
class UIButton;

/// A message on a sticky note, with a button to confirm it and optionally one to sign in.
class UIPopupMessage final : public UIPopupBase {
public:
    void Appear(bool animate) override;
    /// Does nothing until the label is known: from the template, or from an earlier Appear.
    void SetMessage(std::string_view text);
    /// For the next Appear.
    void SetLocalizedMessageKey(std::string_view key) { messageLocalizedKey = key; }
    void OnTouchFB();

    void Describe(Fields& fields) override;
    void onWake() override;
    void onStart() override { Appear(true); }

    bool hasFBButton = false;

private:
    void onTouchStamp();
    Routine closeAfterStamp();

    Handle<SceneObject> FBButtonContainer;
    Handle<Label> message;
    std::string messageLocalizedKey;
    Handle<UIButton> button;
    bool isAnswered = false;
};

} // namespace Tarvo
