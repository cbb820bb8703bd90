#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextParameters.h"

namespace Tarvo {

/// Shows a text: one that is given, or the translation of a key, which follows the language.
class Label final : public Graphic {
public:
    /// What is shown.
    const std::string& Text();
    /// Drops the key.
    void SetText(std::string_view value);

    const std::string& Key() const { return key; }
    void SetKey(std::string_view value);
    /// Fills "{[name]}" in the translation.
    void SetParameter(std::string_view name, std::string_view value);
    /// A key whose translation is the path of the font.
    void SetFontKey(std::string_view value);

    void SetFontSize(float size);
    void SetOutlineColor(Color value);

    void Describe(Fields& fields) override;

private:
    std::string key;
};

} // namespace Tarvo
