/*
 * Keeps a toggle and an object's visibility in step: on waking the toggle takes the object's
 * state, and from then on the object follows the toggle. If either handle is empty, nothing
 * happens.
 */
#pragma once

#include "engine/assets/Fields.h"
#include "engine/canvas/Control.h"
#include "engine/scene/SceneObject.h"

namespace Tarvo {

/// Lets a toggle show and hide an object of the log panel.
class UILogPanelSelectionToggle final : public Component {
public:
    void OnToggleChanged() {
        if (toggle && linkedObject)
            linkedObject->SetActive(toggle->IsOn());
    }

    void Describe(Fields& fields) override {
        fields("toggle", toggle);
        fields("linkedObject", linkedObject);
        fields.Handler("OnToggleChanged", {this, &UILogPanelSelectionToggle::OnToggleChanged});
    }

    // Reading the object first keeps its initial visibility when onStart applies the toggle to it.
    void onWake() override {
        if (toggle && linkedObject)
            toggle->SetOn(linkedObject->IsActiveSelf());
    }

    void onStart() override { OnToggleChanged(); }

private:
    Handle<Toggle> toggle;
    Handle<SceneObject> linkedObject;
};

} // namespace Tarvo
