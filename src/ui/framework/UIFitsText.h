#pragma once

#include "engine/canvas/Label.h"
#include "ui/framework/UIAbstractBehaviour.h"

#include <algorithm>
#include <optional>

namespace Tarvo {

/// Widens its rectangle about its pivot to a label's lines of letters, with a margin on either side, so that a plate
/// or a marker behind a text of any length and language holds it whole: never narrower than it was written, nor
/// wider than `widest`. A label inside the rectangle, whose room follows it, is measured at its full size
/// (`unshrunk`): where it had shrunk to the room it had, the rectangle grows until it need not.
class UIFitsText final : public UIAbstractBehaviour {
public:
    void Appear(bool) override {}
    void Disappear(bool) override {}

    Handle<Label> text;
    /// In canvas units, on either side of the letters.
    float margin = 10;
    /// In canvas units; none for no bound.
    std::optional<float> widest;
    bool unshrunk = false;

    void Describe(Fields& fields) override {
        fields("text", text);
        fields("margin", margin);
        fields("widest", widest);
        fields("unshrunk", unshrunk);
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
        if (unshrunk && text) {
            // As wide as the layout reaches, which may be past the letters' ink, and a unit over, so that the label
            // does not settle a little shrunk in a rectangle that is a hair too short.
            UiRect& area = text->GetRect();
            letters = std::max(letters, text->NaturalSize(area.LocalRect().size, area.FittedSides()).x);
            if (const float size = text->LaidOutSize(); size > 0)
                letters = letters * text->FontSize() / size + 1;
        }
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
