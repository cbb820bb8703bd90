/*
 * Declares a survey that can be sent once per popup, since didTouchSend is not set back after a
 * send.
 */
#pragma once

#include "ui/account/SignsCounter.h"
#include "ui/framework/UIPopupBase.h"

namespace Tarvo {

class IAnalyticsManager;
class MeshEffect;
class Slider;
class TextInput;
class Toggle;
class UIButton;

/// A short survey, whose answers become two analytics events.
class UIPopupFeedback final : public UIPopupBase {
public:
    void OnTouchSend();
    void OnTouchBackground();

    void Describe(Fields& fields) override;
    void onWake() override;

private:
    /// A mark that the player gives on a slider.
    struct Rating {
        Handle<Slider> slider;
        Handle<Label> valueText;
        Handle<MeshEffect> outline;
        // Set by the first slide and not cleared afterwards. Sending needs it on both ratings.
        bool didInteract = false;

        void Describe(Fields& fields);
    };

    void onCoreGameReady() override;
    // Sets the button once more when the popup is shown, so that it agrees with canSend.
    void onPopupDidAppear() override { refreshSendButton(); }
    void onAnswer(const Toggle& changed, Toggle& other);
    void onSlide(Rating& rating);
    void onTextChanged();
    bool canSend() const;
    void refreshSendButton();
    Routine send();

    Handle<Toggle> yesToggle;
    Handle<Toggle> noToggle;
    Rating sliderControls;
    Rating sliderDifficulty;
    Handle<TextInput> verboseInput;
    // The default limit for the text. Describe exposes it as a field, and onWake hands it to the
    // input.
    int maximumSigns = 10;
    SignsCounter counter;
    Handle<UIButton> sendButton;

    Handle<IAnalyticsManager> analyticsManager;
    bool didTouchSend = false;
};

} // namespace Tarvo
