#pragma once

#include "engine/canvas/Control.h"

namespace Tarvo {

class Label;

/// Shows one of several options, and lists them all on top of the canvas when it is touched.
class DropDown final : public Control {
public:
    DropDown() { hasFeedback = true; }

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> values);
    /// The index of the chosen option.
    int Value() const { return value; }
    /// Clamps it, and fires `changed` at once if it is a change.
    void SetValue(int index);

    Signal<int> changed;

    void Describe(Fields& fields) override;
    void onWake() override;
    void onDisable() override { close(); }

private:
    void onTap() override;
    void close();
    void show();
    int clamped(int index) const;

    std::vector<std::string> options;
    int value = 0;
    Handle<Label> caption;
    Handle<SceneObject> openList;
};

} // namespace Tarvo
