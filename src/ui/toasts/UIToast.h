#pragma once

#include "ui/framework/UIPopupBase.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tarvo {

class AlphaGroup;
class Label;
class Sprite;
class UIButton;
class UiRect;

/// The story toast: Brannock speaks his lines one by one while the game's time stands still.
class UIToast final : public UIPopupBase {
public:
    /// Shows the toast with these lines.
    void SetTextKeys(const std::vector<std::string>& lines);
    void Appear(bool animate) override;
    /// Goes on to the next line, or closes after the last; ignored while a line is still locked.
    void Disappear(bool animate) override;

    void OnTouchBack() { Disappear(true); }
    void OnTouchBackground() { Disappear(true); }
    void OnTouchSkip();

    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;
    void onDestroy() override;

private:
    void onPopupDidAppear() override;
    void onPopupWillDisappear() override;
    void showNextLine();
    void showLine(const std::string& key);
    void unlock();

    Handle<UIButton> okButton;
    Handle<UIButton> skipButton;
    Handle<Label> textLocalizer;
    Handle<Picture> frameEffect;
    /// Fits the right-to-left line limits to the width of the bubble.
    float lineLimitScale = 1;
    /// The lesson's drawing, and the sprite for each line that has one.
    Handle<Picture> illustration;
    std::map<std::string, std::string> illustrations;
    /// Lines about something low on the field, such as a cow being taken, which Brannock and the buttons would hide:
    /// he fades out, with the bubble's tail, the bubble rises by `raisedBubble` units and the buttons by
    /// `raisedButtons` more, to just under it, so that all of the toast keeps over the cows and what takes them.
    std::vector<std::string> clearOfField;
    /// Faded rather than hidden, since the popup's appearance wakes every object that it animates.
    Handle<AlphaGroup> speaker;
    Handle<SceneObject> tail;
    Handle<UiRect> bubble;
    Handle<UiRect> buttons;
    float raisedBubble = 0;
    float raisedButtons = 0;
    /// Where the template puts the bubble.
    Vec2 bubbleAt{0};

    /// The lines still to come. Nothing before the first and from the closing on; empty during the last.
    std::optional<std::deque<std::string>> keys;
    bool isUnlocked = false;
    size_t initialCount = 0;
};

} // namespace Tarvo
