#pragma once

#include "engine/input/Input.h"
#include "ui/framework/UIAbstractBehaviour.h"

#include <vector>

namespace Tarvo {

class UIPopupBase;

/// The one root of the user interface. It survives scene loads, and keeps the popups that are shown above the rest.
/// The keyboard works its buttons: Escape touches the frontmost way back (a back or close button, the pause menu's
/// resume, else the pause button), and Return its default (the frontmost OK, next, collect, play or retry).
class UIMainCanvas final : public UIAbstractBehaviour {
public:
    /// Found in the loaded scenes or else made from its template. Empty, with an error logged, when that fails; and
    /// none is made once quitting has begun.
    static Handle<UIMainCanvas> Instance();

    /// The element ends above everything but the registered popups, whatever `bringToFront` says.
    void AddChild(Component* element, bool bringToFront = false);
    void AddChild(SceneObject& element, bool bringToFront = false);
    void RegisterPopup(UIPopupBase* popup);
    void UnregisterPopup(UIPopupBase* popup);

    /// Neither is supported: both throw.
    void Appear(bool animate) override;
    void Disappear(bool animate) override;
    void Dispose() override;
    void onWake() override;

private:
    void forgetDestroyedPopups();
    void onKey(Key key);

    /// In order of registration.
    std::vector<Handle<UIPopupBase>> popups;
};

} // namespace Tarvo
