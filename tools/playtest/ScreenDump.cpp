#include "playtest/ScreenDump.h"

#include "engine/base/Data.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/UiGeometry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tarvo {

std::string DumpScreen() {
    std::string text;
    const auto add = [&](const Component& component, Vec2 pixel, std::string_view detail) {
        const Vec2 place = pixel / Engine::Current().screen.Size();
        text += fmt::format("{:<14} {:.2f} {:.2f}  {}{}\n", TypeName(typeid(component)), place.x, place.y,
                            component.Owner().Path(), detail);
    };
    for (const ReachableControl& reachable : The<CanvasSystem>().ReachableControls())
        add(*reachable.control, reachable.point, "");
    for (const Handle<Label>& label : The<Scenes>().FindComponents<Label>())
        if (The<CanvasSystem>().IsShown(*label) && !label->Text().empty())
            add(*label, label->GetRect().ScreenCenter(), "  " + Data(label->Text()).ToJson());
    return text.empty() ? "(no controls or labels)\n" : text;
}

std::string DumpOverlaps() {
    // In pixels, how far two lines must run into each other, either way, to be told.
    constexpr float SLACK = 2;
    struct Seen {
        Label* label;
        std::vector<Rect> lines;
    };
    std::vector<Seen> seen;
    for (const Handle<Label>& label : The<Scenes>().FindComponents<Label>()) {
        if (!The<CanvasSystem>().IsShown(*label) || label->Text().empty())
            continue;
        UiRect& rect = label->GetRect();
        Seen& each = seen.emplace_back(Seen{label.Get(), {}});
        for (const Rect& line : label->LineAreas()) {
            Vec2 low{INFINITY}, high{-INFINITY};
            for (const Vec2& corner : CornersOf(line)) {
                low = glm::min(low, rect.LocalToScreen(corner));
                high = glm::max(high, rect.LocalToScreen(corner));
            }
            each.lines.push_back({low, high - low});
        }
    }
    const auto meet = [](const Rect& a, const Rect& b) {
        const Vec2 overlap = glm::min(a.Max(), b.Max()) - glm::max(a.min, b.min);
        return overlap.x > SLACK && overlap.y > SLACK;
    };
    std::string text;
    int pairs = 0;
    for (size_t first = 0; first < seen.size(); ++first)
        for (size_t second = first + 1; second < seen.size(); ++second) {
            const bool overlaps = std::ranges::any_of(seen[first].lines, [&](const Rect& a) {
                return std::ranges::any_of(seen[second].lines, [&](const Rect& b) { return meet(a, b); });
            });
            if (overlaps && ++pairs)
                text += fmt::format("overlap  {} {}  and  {} {}\n", seen[first].label->Owner().Path(),
                                    Data(seen[first].label->Text()).ToJson(), seen[second].label->Owner().Path(),
                                    Data(seen[second].label->Text()).ToJson());
        }
    return pairs == 0 ? "no texts overlap\n" : text + fmt::format("{} pairs of texts overlap\n", pairs);
}

} // namespace Tarvo
