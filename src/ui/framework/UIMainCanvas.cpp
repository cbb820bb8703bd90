/*
 * Keeps one root object for the interface and hands it out through a shared slot that Instance,
 * onWake and Dispose all read or write. The first canvas to wake claims the slot and listens for
 * keys, and a later one disposes of itself. Escape and Return become a press and a release on a
 * control picked by name. Elements are parented under the canvas, after which the registered
 * popups are raised again so that they stay in front.
 */
#include "ui/framework/UIMainCanvas.h"

#include "engine/base/Log.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/framework/UITemplates.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace Tarvo {

namespace {

struct MainCanvasState {
    Handle<UIMainCanvas> instance;
};

/// Not a finger that a mouse or a screen uses.
constexpr int KEYBOARD_FINGER = 1000;

// The order of the names carries no weight, only the order of the controls on screen. ResumeButton
// stands in both lists, so either key can press it.
constexpr std::string_view WAYS_BACK[] = {"BackButton", "CloseButton", "ResumeButton", "LaterButton", "PauseButton"};
constexpr std::string_view DEFAULTS[] = {"OkButton",     "AcceptButton", "NextButton", "CollectButton",
                                         "ResumeButton", "PlayButton",   "RetryButton"};

/// The frontmost control that a touch reaches whose name is one of those.
std::optional<Vec2> frontmost(std::span<const std::string_view> names) {
    const std::vector<ReachableControl> controls = The<CanvasSystem>().ReachableControls();
    // Searched from the back of the list, so the last matching control wins: a PauseButton listed
    // before a CloseButton loses to it.
    for (const ReachableControl& control : controls | std::views::reverse)
        if (std::ranges::find(names, control.name) != names.end())
            return control.point;
    return std::nullopt;
}

} // namespace

Handle<UIMainCanvas> UIMainCanvas::Instance() {
    Handle<UIMainCanvas>& instance = The<MainCanvasState>().instance;
    // While quitting, the slot is returned as it is, perhaps empty, so callers must test the
    // handle.
    if (instance || Engine::Current().IsQuitting())
        return instance;
    instance = The<Scenes>().FindComponent<UIMainCanvas>();
    if (!instance)
        instance = InstantiateUI<UIMainCanvas>("UIMainCanvas");
    if (!instance)
        Log::Error("UIMainCanvas::Instance:: UIMainCanvas initialisation error!");
    return instance;
}

void UIMainCanvas::onWake() {
    Owner().KeepAcrossLoads();
    Handle<UIMainCanvas>& instance = The<MainCanvasState>().instance;
    // Only the canvas that claims the slot subscribes to the keys; a second subscriber would press
    // the button twice for one key.
    if (!instance) {
        instance = this;
        The<Input>().keyPressed.Add({this, &UIMainCanvas::onKey});
    } else if (instance != this) {
        Dispose();
    }
}

void UIMainCanvas::onKey(Key key) {
    Input& input = The<Input>();
    // Not again while it is held; and a text field takes its own Return.
    if (!input.WasPressed(key) || (key == Key::Return && input.wantsText))
        return;
    const std::optional<Vec2> target = key == Key::Escape   ? frontmost(WAYS_BACK)
                                       : key == Key::Return ? frontmost(DEFAULTS)
                                                            : std::nullopt;
    // A touch of its own, so that the button answers as it does to a finger.
    if (target) {
        input.Press(*target, KEYBOARD_FINGER);
        input.Release(*target, KEYBOARD_FINGER);
    }
}

void UIMainCanvas::AddChild(Component* element, bool bringToFront) {
    if (element)
        AddChild(element->Owner(), bringToFront);
    else
        Log::Error("Error : trying to add null UI component to main canvas");
}

void UIMainCanvas::AddChild(SceneObject& element, bool /*bringToFront*/) {
    element.SetParent(&Owner(), Keep::Local);
    // Must come before the loop, which dereferences each handle without a test. Raising in order
    // of registration leaves the latest in front: with A and B registered, siblings end as
    // element, A, B.
    forgetDestroyedPopups();
    // A popup that is nested in a screen is raised among its own siblings.
    for (const Handle<UIPopupBase>& popup : popups)
        popup->Owner().SetAsLastSibling();
}

void UIMainCanvas::RegisterPopup(UIPopupBase* popup) {
    forgetDestroyedPopups();
    // A popup registered twice keeps its first place in the list and is not raised again.
    if (!popup || std::ranges::count(popups, popup, &Handle<UIPopupBase>::Get) > 0)
        return;
    popups.emplace_back(popup);
    popup->Owner().SetAsLastSibling();
}

void UIMainCanvas::UnregisterPopup(UIPopupBase* popup) {
    std::erase_if(popups, [&](const Handle<UIPopupBase>& registered) { return registered.Get() == popup; });
}

void UIMainCanvas::forgetDestroyedPopups() {
    std::erase_if(popups, [](const Handle<UIPopupBase>& popup) { return !popup; });
}

void UIMainCanvas::Appear(bool /*animate*/) {
    throw std::logic_error("Appear is not implemented for the main canvas");
}

void UIMainCanvas::Disappear(bool /*animate*/) {
    throw std::logic_error("Disappear is not implemented for the main canvas");
}

void UIMainCanvas::Dispose() {
    Log::Info("Dispose main canvas");
    // Only the holder empties the slot. A surplus canvas that disposes of itself in onWake must
    // leave the claimed one in place.
    if (Handle<UIMainCanvas>& instance = The<MainCanvasState>().instance; instance == this)
        instance = nullptr;
    UIAbstractBehaviour::Dispose();
}

} // namespace Tarvo
