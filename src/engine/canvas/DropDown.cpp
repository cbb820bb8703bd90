/*
 * Builds its list from templates at each tap, as a child of the canvas, and destroys it when an
 * option is chosen, the backdrop is tapped, the options change or the control is disabled. The
 * chosen index is kept within the options, and the caption follows it.
 */
#include "engine/canvas/DropDown.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"

#include <fmt/format.h>

namespace Tarvo {

namespace {

/// A button that covers the canvas, with a column named "List".
constexpr std::string_view LIST_TEMPLATE = "templates/canvas/DropDownList";
/// A button with a label.
constexpr std::string_view OPTION_TEMPLATE = "templates/canvas/DropDownOption";

} // namespace

void DropDown::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("options", options);
    fields("value", value);
    fields("caption", caption);
    fields("onChange", changed);
}

void DropDown::onWake() {
    Control::onWake();
    SetOptions(options);
}

void DropDown::SetOptions(std::vector<std::string> values) {
    // The buttons of an open list hold indices into the old options, so it has to go first.
    close();
    options = std::move(values);
    // Clamping may change the value here, and `changed` does not fire for it.
    value = clamped(value);
    show();
}

void DropDown::SetValue(int index) {
    index = clamped(index);
    // Compares after clamping: with three options and the last one chosen, asking for 9 changes
    // nothing.
    if (std::exchange(value, index) == index)
        return;
    show();
    changed.CallGuarded(index);
}

int DropDown::clamped(int index) const {
    // With three options, 7 becomes 2. With none, the upper bound is -1 and the result is still 0,
    // which is why show() checks for empty options before it uses the index.
    return std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
}

void DropDown::show() {
    if (caption)
        caption->SetText(options.empty() ? "" : options[value]);
}

void DropDown::onTap() {
    // Leaves no second list behind if one is still open.
    close();
    const Handle<Canvas> canvas = Owner().GetInParents<Canvas>();
    openList = The<Assets>().Load<Template>(LIST_TEMPLATE)->Instantiate(&canvas->Owner());
    openList->Get<Button>()->clicked.Add({this, &DropDown::close});
    const Handle<UiRect> list = openList->FindChild("List")->Get<UiRect>();
    for (int index = 0; index < std::ssize(options); ++index) {
        const Handle<SceneObject> option = The<Assets>().Load<Template>(OPTION_TEMPLATE)->Instantiate(&list->Owner());
        option->SetName(fmt::format("Option{}", index));
        option->GetInChildren<Label>()->SetText(options[index]);
        const auto choose = [this, index] {
            // Closes before the signal fires, so that a listener may open or refill the drop-down
            // without this closing it again.
            close();
            SetValue(index);
        };
        option->Get<Button>()->clicked.Add({this, choose});
    }

    // It hangs from the bottom edge, and is pushed up as far as it would leave the screen.
    const Rect own = GetRect().LocalRect();
    list->SetSize({own.size.x, 0});
    list->LayOutNow();
    Vec2 top = GetRect().LocalToScreen(own.PointAt({0.5f, 0}));
    // A list 300 units high at 2 pixels per unit needs 600 pixels: if the edge is at 400, the top
    // moves up to 600.
    top.y = std::max(top.y, list->Size().y * Canvas::PixelsPerUnit());
    list->Owner().SetPosition({top, 0});
}

void DropDown::close() {
    // The handle is emptied before the object goes, so closing twice does nothing.
    if (const Handle<SceneObject> list = std::exchange(openList, nullptr))
        list->Destroy();
}

} // namespace Tarvo
