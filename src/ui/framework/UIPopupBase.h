#pragma once

#include "ui/api/UIEvent.h"
#include "ui/framework/UICoreGameAbstractBehaviour.h"

#include <optional>
#include <vector>

namespace Tarvo {

class Animator;
class Picture;

/// The base of every popup: its background fades, its papers come and go one after another, and it announces the three
/// UIEvent notices. It finds its parts by name, as in templates/ui/kit/Popup, and skips those that are missing.
class UIPopupBase : public UICoreGameAbstractBehaviour {
public:
    /// Always animated.
    void Appear(bool animate) override;
    /// An animated close is ignored while another runs.
    void Disappear(bool animate) override;
    void OnTouchCross();

    bool DidAppear() const { return didAppear; }
    bool IsDisappearing() const { return isDisappearing; }

    /// Kept up by whoever opened the popup, for the subclasses that ask before they close.
    bool canDisappear = false;
    float backgroundFadeTime = 0.2f;
    bool hasCloseButton = true;
    bool ignoreTimeScale = false;
    bool nestedCanvas = true;
    bool destroyOnDisappear = false;
    bool playSounds = true;
    bool forceToFront = false;
    bool forceToBack = false;

    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;

protected:
    /// May run inside the wake, before the popup has found its parts.
    void onCoreGameReady() override;
    virtual void onPopupWillAppear() {}
    virtual void onPopupDidAppear() {}
    /// Only in an animated close.
    virtual void onPopupWillDisappear() {}

    /// On the core command dispatcher; nothing before the game object is ready.
    void sendRequest(std::string_view type, IEventData* data = nullptr);
    void requestMemoryCleanUp();

    Handle<SceneObject> background;
    Handle<SceneObject> closeButtonContainer;
    Handle<SceneObject> popupTransform;
    Handle<IEventDispatcher> commandDispatcher;
    bool stampOnQuit = true;
    /// While it is clear the close button does nothing.
    bool canQuitNatively = true;
    bool isDisappearing = false;
    bool didAppear = false;

private:
    void findCloseButton();
    void findAnimators();
    void fadeBackground(float alpha, float seconds);
    Wait wait(float seconds) const;
    Routine appearSequence();
    Routine disappearSequence();
    void disappearAtOnce();

    /// In the order in which they play. Nothing before the wake.
    std::optional<std::vector<Handle<Animator>>> anim;
    RoutineHandle closing;
};

} // namespace Tarvo
