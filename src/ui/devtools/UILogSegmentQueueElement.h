#pragma once

#include "core/events/ComponentDispatcher.h"
#include "engine/base/Signal.h"

#include <string>

namespace Tarvo {

class Label;
class PointerNotices;
class Toggle;

/// What a line of a list that can be reordered by dragging tells its list.
class IDraggedObjectHandler : public virtual Object {
public:
    /// The object being dragged, or none.
    virtual Handle<SceneObject> ObjectBeingDragged() const = 0;
    virtual void SetObjectBeingDragged(SceneObject* object) = 0;
    /// The line of that id was dragged from one place among its siblings to another.
    virtual void RefreshData(int oldIndex, int newIndex, const std::string& id) = 0;
};

/// One segment id of the log panel's queue editor: a tick to choose it, and a handle to drag it to another place.
/// Its `pointer` reports the drags; a line that the pointer crosses during a drag gives its place to the dragged one.
class UILogSegmentQueueElement final : public ComponentDispatcher {
public:
    /// Called with the line when its tick changes.
    Signal<UILogSegmentQueueElement&> OnToggleChange;

    void OnToggleValueChange() { OnToggleChange(*this); }
    void SetDragHandler(IDraggedObjectHandler* handler) { dragHandler = handler; }
    void RefreshAppearance() {}

    void OnDragStart();
    void OnDragEnd();
    void OnPointerEnter();

    /// The segment id that the line stands for.
    std::string id;
    Handle<Label> idLabel;
    Handle<Label> typeLabel;
    Handle<Toggle> toggle;
    /// The place among its siblings where the running drag began; -1 between drags.
    int oldIndex = -1;

    void Describe(Fields& fields) override;

private:
    Handle<IDraggedObjectHandler> dragHandler;
};

} // namespace Tarvo
