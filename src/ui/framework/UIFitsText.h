#pragma once

#include "engine/canvas/Label.h"
#include "ui/framework/UIAbstractBehaviour.h"

#include <algorithm>
#include <optional>

namespace Tarvo {

/// Widens its rectangle about its pivot to a label's lines of letters, with a margin on either side, so that a plate
/// or a marker behind a text of any length and language holds it whole: never narrower than it was written, nor
/// wider than `widest`.
class UIFitsText final : public UIAbstractBehaviour {
public:
    void Appear(bool) override {}
    void Disappear(bool) override {}

    Handle<Label> text;
    /// In canvas units, on either side of the letters.
    float margin = 10;
    /// In canvas units; none for no bound.
    std::optional<float> widest;

    void Describe(Fields& fields) override {
        fields("text", text);
        fields("margin", margin);
        fields("widest", widest);
    }
    void onWake() override {
        written = rectTransform()->Size().x;
        fit();
    }
    void onLateFrame() override { fit(); }

    /// The width that it takes for the text as it is laid out now.
    float FittedWidth() const {
        float letters = 0;
        if (text)
            for (const Rect& line : text->LineAreas())
                letters = std::max(letters, line.size.x);
        const float width = std::max(written, letters + 2 * margin);
        return widest ? std::min(width, std::max(written, *widest)) : width;
    }

private:
    float written = 0;

    void fit() {
        const Handle<UiRect> rect = rectTransform();
        if (!rect || !text)
            return;
        if (const float width = FittedWidth(); width != rect->Size().x)
            rect->SetSize({width, rect->Size().y});
    }
};

} // namespace Tarvo
