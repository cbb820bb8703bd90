#pragma once

#include "engine/canvas/Label.h"
#include "engine/text/Translations.h"
#include "ui/framework/UIAbstractBehaviour.h"

#include <map>
#include <optional>
#include <string>

namespace Tarvo {

/// Gives its label another size of letters and another spacing of its lines, and its rectangle another width or
/// height, in the languages named by their codes, for a text whose script reads smaller or larger or sits otherwise on
/// the line at the size that suits the others: a lone Arabic letter after a figure, say, or a page of Arabic, whose
/// marks above and tails below need more room between lines and from the frame. The other languages keep what was
/// written. A side that stretches with its parent keeps, from then on, the margins that the width gives it.
class UIByLanguage final : public UIAbstractBehaviour {
public:
    void Appear(bool) override {}
    void Disappear(bool) override {}

    std::map<std::string, float, std::less<>> sizes;
    std::map<std::string, float, std::less<>> heights;
    std::map<std::string, float, std::less<>> widths;
    /// From one baseline to the next, in ems.
    std::map<std::string, float, std::less<>> lineSpacings;

    void Describe(Fields& fields) override {
        fields("sizes", sizes);
        fields("heights", heights);
        fields("widths", widths);
        fields("lineSpacings", lineSpacings);
    }
    void onWake() override {
        if (const Handle<Label> label = Owner().Get<Label>()) {
            writtenSize = label->FontSize();
            writtenLineSpacing = label->LineSpacing();
        }
        if (const Handle<UiRect> rect = rectTransform())
            writtenRect = rect->Size();
        follow();
    }
    void onLateFrame() override { follow(); }

private:
    const Language* language = nullptr;
    std::optional<float> writtenSize;
    std::optional<float> writtenLineSpacing;
    std::optional<Vec2> writtenRect;

    static float pick(const std::map<std::string, float, std::less<>>& values, std::string_view code, float otherwise) {
        const auto found = values.find(code);
        return found == values.end() ? otherwise : found->second;
    }

    void follow() {
        const Language& current = The<Translations>().Current();
        if (std::exchange(language, &current) == &current)
            return;
        if (const Handle<Label> label = Owner().Get<Label>(); label && writtenSize) {
            label->SetFontSize(pick(sizes, current.code, *writtenSize));
            label->SetLineSpacing(pick(lineSpacings, current.code, *writtenLineSpacing));
        }
        if (const Handle<UiRect> rect = rectTransform(); rect && writtenRect) {
            // A side that follows the content keeps doing so.
            // A width that another component sets, as for a wide window, is left to it when no language has one.
            const float width = rect->FittedSides().x ? 0
                                : widths.empty()      ? rect->Size().x
                                                      : pick(widths, current.code, writtenRect->x);
            rect->SetSize({width, pick(heights, current.code, writtenRect->y)});
        }
    }
};

} // namespace Tarvo
