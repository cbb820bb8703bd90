#pragma once

#include "engine/canvas/Label.h"
#include "engine/text/Translations.h"
#include "ui/framework/UIAbstractBehaviour.h"

#include <map>
#include <optional>
#include <string>

namespace Tarvo {

/// Gives its label another size of letters, and its rectangle another height, in the languages named by their codes,
/// for a text whose script reads smaller or sits otherwise on the line at the size that suits the others: a lone
/// Arabic letter after a figure, say. The other languages keep what was written.
class UIByLanguage final : public UIAbstractBehaviour {
public:
    void Appear(bool) override {}
    void Disappear(bool) override {}

    std::map<std::string, float, std::less<>> sizes;
    std::map<std::string, float, std::less<>> heights;

    void Describe(Fields& fields) override {
        fields("sizes", sizes);
        fields("heights", heights);
    }
    void onWake() override {
        if (const Handle<Label> label = Owner().Get<Label>())
            writtenSize = label->FontSize();
        if (const Handle<UiRect> rect = rectTransform())
            writtenHeight = rect->Size().y;
        follow();
    }
    void onLateFrame() override { follow(); }

private:
    const Language* language = nullptr;
    std::optional<float> writtenSize;
    std::optional<float> writtenHeight;

    static float pick(const std::map<std::string, float, std::less<>>& values, std::string_view code, float otherwise) {
        const auto found = values.find(code);
        return found == values.end() ? otherwise : found->second;
    }

    void follow() {
        const Language& current = The<Translations>().Current();
        if (std::exchange(language, &current) == &current)
            return;
        if (const Handle<Label> label = Owner().Get<Label>(); label && writtenSize)
            label->SetFontSize(pick(sizes, current.code, *writtenSize));
        if (const Handle<UiRect> rect = rectTransform(); rect && writtenHeight) {
            // A side that follows the content keeps doing so.
            const float width = rect->FittedSides().x ? 0 : rect->Size().x;
            rect->SetSize({width, pick(heights, current.code, *writtenHeight)});
        }
    }
};

} // namespace Tarvo
