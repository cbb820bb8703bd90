#pragma once

#include "engine/canvas/Control.h"
#include "engine/input/Input.h"

namespace Tarvo {

class Label;

/// One line of text that the player types, from a touch on it until Return or a touch elsewhere.
class TextInput final : public Control {
public:
    const std::string& Text() const { return text; }
    /// Cuts it to the limit, and fires `changed` at once if it is a change.
    void SetText(std::string_view value);
    /// In characters, not bytes.
    int Length() const;
    /// 0 for no limit.
    void SetCharacterLimit(int value);
    bool IsReadOnly() const { return isReadOnly; }
    void SetReadOnly(bool value);

    Signal<const std::string&> changed;
    /// Return was pressed.
    Signal<> submitted;

    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;
    void onDisable() override { setEditing(false); }

private:
    void onTap() override { setEditing(!isReadOnly); }
    void onTyped(const std::string& typed);
    void onKey(Key key);
    void onAnyTouch(const Touch& touch);
    void setEditing(bool editing);
    void show();

    std::string text;
    int limit = 0;
    Handle<Label> label;
    Handle<SceneObject> placeholder;
    bool isEditing = false;
    /// Real time. The caret blinks from then on.
    double editedAt = 0;
    bool isReadOnly = false;
};

} // namespace Tarvo
