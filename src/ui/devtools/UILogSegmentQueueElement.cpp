/*
 * Carries the drag of a list line from start to end through a handler shared by the lines.
 * OnDragStart notes the line's place and names it as the dragged object, OnPointerEnter on another
 * line moves the dragged one there, and OnDragEnd reports both places.
 */
#include "ui/devtools/UILogSegmentQueueElement.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Label.h"
#include "engine/scene/SceneObject.h"

namespace Tarvo {

void UILogSegmentQueueElement::Describe(Fields& fields) {
    ComponentDispatcher::Describe(fields);
    fields("idLabel", idLabel);
    fields("typeLabel", typeLabel);
    fields("toggle", toggle);
    fields.Handler("OnToggleValueChange", {this, &UILogSegmentQueueElement::OnToggleValueChange});
    fields.Handler("OnDragStart", {this, &UILogSegmentQueueElement::OnDragStart});
    fields.Handler("OnDragEnd", {this, &UILogSegmentQueueElement::OnDragEnd});
    fields.Handler("OnPointerEnter", {this, &UILogSegmentQueueElement::OnPointerEnter});
}

void UILogSegmentQueueElement::OnDragStart() {
    Log::Debug("Drag start {}", Owner().Name());
    oldIndex = Owner().SiblingIndex();
    if (dragHandler)
        dragHandler->SetObjectBeingDragged(&Owner());
}

void UILogSegmentQueueElement::OnPointerEnter() {
    if (!dragHandler)
        return;
    // With the dragged line at 3, entering the line at 1 moves it to 1 at once, so the list shows
    // the new order during the drag.
    if (const Handle<SceneObject> dragged = dragHandler->ObjectBeingDragged(); dragged && dragged != &Owner())
        dragged->SetSiblingIndex(Owner().SiblingIndex());
}

void UILogSegmentQueueElement::OnDragEnd() {
    Log::Debug("Drag end {}", Owner().Name());
    // Only the line named as dragged reports. The new place is read and the drag cleared before
    // RefreshData, whose reordering may move lines. A drop in the starting place is reported too,
    // with equal indexes.
    if (dragHandler && dragHandler->ObjectBeingDragged() == &Owner()) {
        const int newIndex = Owner().SiblingIndex();
        dragHandler->SetObjectBeingDragged(nullptr);
        dragHandler->RefreshData(oldIndex, newIndex, id);
    }
    oldIndex = -1;
}

} // namespace Tarvo
