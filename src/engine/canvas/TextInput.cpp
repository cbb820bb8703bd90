/*
 * Edits a string from the keyboard between a tap and whatever ends the editing. The handlers added
 * in onWake ignore typing and keys unless isEditing is set, and typing, pasting and erasing all
 * end in SetText, which filters, cuts, stores and shows the text before it fires changed.
 */
#include "engine/canvas/TextInput.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Engine.h"
#include "engine/text/Utf8.h"

namespace Tarvo {

namespace {

constexpr double BLINK_SECONDS = 1;

// Covers line breaks and tabs too, so pasted text stays on one line.
bool isControlCharacter(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

} // namespace

void TextInput::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("text", text);
    fields("limit", limit);
    fields("readOnly", isReadOnly);
    fields("label", label);
    fields("placeholder", placeholder);
    fields("onChange", changed);
    fields("onSubmit", submitted);
}

void TextInput::onWake() {
    Control::onWake();
    Input& input = The<Input>();
    input.typed.Add({this, &TextInput::onTyped});
    input.keyPressed.Add({this, &TextInput::onKey});
    input.touched.Add({this, &TextInput::onAnyTouch});
    show();
}

void TextInput::onFrame() {
    // Lit for the first half of each cycle: 1.2 seconds after the last edit it shows, at 1.7 it
    // does not.
    if (label)
        label->ShowCaret(isEditing && std::fmod(Time().realNow - editedAt, BLINK_SECONDS) < BLINK_SECONDS / 2);
}

void TextInput::SetText(std::string_view value) {
    std::u32string characters = DecodeUtf8(value);
    std::erase_if(characters, isControlCharacter);
    if (limit > 0 && std::ssize(characters) > limit)
        characters.resize(limit);
    const std::string accepted = EncodeUtf8(characters);
    if (std::exchange(text, accepted) == accepted)
        return;
    show();
    changed.CallGuarded(accepted);
}

int TextInput::Length() const {
    return static_cast<int>(DecodeUtf8(text).size());
}

void TextInput::SetCharacterLimit(int value) {
    limit = value;
    // Setting the same text again cuts it to the new limit, and fires changed if that shortened
    // it.
    SetText(text);
}

void TextInput::SetReadOnly(bool value) {
    isReadOnly = value;
    if (isReadOnly)
        setEditing(false);
}

void TextInput::onTyped(const std::string& typed) {
    if (isEditing)
        SetText(text + typed);
}

void TextInput::onKey(Key key) {
    if (!isEditing)
        return;
    if (key == Key::Backspace && !text.empty()) {
        // Erases a whole code point, not a byte: a two-byte letter goes in one press.
        SetText(EncodeUtf8(DecodeUtf8(text).substr(0, Length() - 1)));
    } else if (key == Key::V && The<Input>().IsHeld(Key::Control)) {
        onTyped(The<Input>().Clipboard());
    } else if (key == Key::Return) {
        setEditing(false);
        submitted.CallGuarded();
    }
}

void TextInput::onAnyTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began && !GetRect().Covers(touch.position))
        setEditing(false);
}

void TextInput::setEditing(bool editing) {
    // A touch elsewhere reaches each input, so one that was not editing must stop here, or it
    // would clear wantsText for the one that is.
    if (std::exchange(isEditing, editing) == editing)
        return;
    The<Input>().wantsText = editing;
    editedAt = Time().realNow;
}

void TextInput::show() {
    editedAt = Time().realNow;
    if (label)
        label->SetText(text);
    if (placeholder)
        placeholder->SetActive(text.empty());
}

} // namespace Tarvo
