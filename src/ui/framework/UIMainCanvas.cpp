#include "ui/framework/UIMainCanvas.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/framework/UITemplates.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvo {

namespace {

struct MainCanvasState {
    Handle<UIMainCanvas> instance;
};

} // namespace

Handle<UIMainCanvas> UIMainCanvas::Instance() {
    Handle<UIMainCanvas>& instance = The<MainCanvasState>().instance;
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
    if (!instance)
        instance = this;
    else if (instance != this)
        Dispose();
}

void UIMainCanvas::AddChild(Component* element, bool bringToFront) {
    if (element)
        AddChild(element->Owner(), bringToFront);
    else
        Log::Error("Error : trying to add null UI component to main canvas");
}

void UIMainCanvas::AddChild(SceneObject& element, bool /*bringToFront*/) {
    element.SetParent(&Owner(), Keep::Local);
    forgetDestroyedPopups();
    // A popup that is nested in a screen is raised among its own siblings.
    for (const Handle<UIPopupBase>& popup : popups)
        popup->Owner().SetAsLastSibling();
}

void UIMainCanvas::RegisterPopup(UIPopupBase* popup) {
    forgetDestroyedPopups();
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
    if (Handle<UIMainCanvas>& instance = The<MainCanvasState>().instance; instance == this)
        instance = nullptr;
    UIAbstractBehaviour::Dispose();
}

} // namespace Tarvo
