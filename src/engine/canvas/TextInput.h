#pragma once

#include "engine/canvas/Control.h"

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

private:
    std::string text;
    bool isReadOnly = false;
};

} // namespace Tarvo
