/*
 * Turns what the canvases show at this moment into plain text. DumpScreen asks the canvas system
 * directly and writes as it goes. DumpOverlaps first walks the canvases, collecting the screen
 * boxes of label lines and of opaque pictures, then compares the labels pair by pair and uses the
 * pictures to drop meetings that are covered over. Both return a fixed line when there is nothing
 * to tell.
 */
#include "playtest/ScreenDump.h"

#include "engine/base/Data.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/canvas/UiGeometry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace Tarvo {

std::string DumpScreen() {
    std::string text;
    const auto add = [&](const Component& component, Vec2 pixel, std::string_view detail) {
        // Dividing by the screen's size frees the places from the resolution: pixel (540, 480) on
        // a 1080 by 1920 screen prints as 0.50 0.25.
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
    // A picture at least this opaque hides what was drawn before it.
    constexpr float OPAQUE = 0.95f;
    // Takes the smallest and largest of the corners, so a turned or mirrored rect still gives an
    // upright box with no negative size. The infinities let the first corner set both ends.
    const auto onScreen = [](UiRect& rect, const Rect& local) {
        Vec2 low{INFINITY}, high{-INFINITY};
        for (const Vec2& corner : CornersOf(local)) {
            low = glm::min(low, rect.LocalToScreen(corner));
            high = glm::max(high, rect.LocalToScreen(corner));
        }
        return Rect{low, high - low};
    };
    // Each in the order in which its canvas draws it.
    struct Drawn {
        Graphic* graphic;
        size_t canvas;
        size_t order;
        std::vector<Rect> areas;
    };
    std::vector<Drawn> texts, covers;
    size_t canvasCount = 0;
    for (const Handle<Canvas>& canvas : The<Scenes>().FindComponents<Canvas>()) {
        // A canvas inside another is skipped, since the outer one's walk takes in its graphics;
        // walking it too would list its texts twice and pair each with itself.
        if (const Handle<SceneObject> parent = canvas->Owner().Parent(); parent && parent->GetInParents<Canvas>())
            continue;
        const size_t index = canvasCount++;
        size_t order = 0;
        for (const Handle<Graphic>& graphic : canvas->Owner().GetAllInChildren<Graphic>()) {
            ++order;
            if (!The<CanvasSystem>().IsShown(*graphic))
                continue;
            UiRect& rect = graphic->GetRect();
            if (const Handle<Label> label = graphic.As<Label>()) {
                if (label->Text().empty())
                    continue;
                Drawn& text = texts.emplace_back(Drawn{label.Get(), index, order, {}});
                for (const Rect& line : label->LineAreas())
                    text.areas.push_back(onScreen(rect, line));
            } else if (graphic.As<Picture>() && graphic->GetColor().a * graphic->FadeAlpha() >= OPAQUE) {
                covers.push_back({graphic.Get(), index, order, {onScreen(rect, rect.LocalRect())}});
            }
        }
    }
    const auto common = [](const Rect& a, const Rect& b) -> std::optional<Rect> {
        const Vec2 low = glm::max(a.min, b.min);
        const Vec2 high = glm::min(a.Max(), b.Max());
        if (high.x - low.x <= SLACK || high.y - low.y <= SLACK)
            return std::nullopt;
        return Rect{low, high - low};
    };
    // Whether a picture drawn after the first of the two covers where they meet: then at most one of them shows there.
    const auto isHidden = [&](const Drawn& first, const Rect& where) {
        // One picture must hold the whole shared area. Two that cover half of it each do not
        // count, and the pair is still told.
        return std::ranges::any_of(covers, [&](const Drawn& cover) {
            const Rect& area = cover.areas.front();
            return cover.canvas == first.canvas && cover.order > first.order && area.Contains(where.min) &&
                   area.Contains(where.Max());
        });
    };
    std::string text;
    int pairs = 0;
    for (size_t first = 0; first < texts.size(); ++first)
        for (size_t second = first + 1; second < texts.size(); ++second) {
            // Covering the earlier text is enough: if the later one lies above the cover, it alone
            // shows. Orders start anew in each canvas, so this choice means something only when
            // both texts share one, which is tested below before isHidden is asked.
            const Drawn& earlier = texts[first].order < texts[second].order ? texts[first] : texts[second];
            const bool overlaps = std::ranges::any_of(texts[first].areas, [&](const Rect& a) {
                return std::ranges::any_of(texts[second].areas, [&](const Rect& b) {
                    const std::optional<Rect> where = common(a, b);
                    return where && !(texts[first].canvas == texts[second].canvas && isHidden(earlier, *where));
                });
            });
            // The increment stands behind the test, so a pair counts once however many of its
            // lines meet. The casts rely on texts holding labels only.
            if (overlaps && ++pairs)
                text += fmt::format("overlap  {} {}  and  {} {}\n", texts[first].graphic->Owner().Path(),
                                    Data(static_cast<Label*>(texts[first].graphic)->Text()).ToJson(),
                                    texts[second].graphic->Owner().Path(),
                                    Data(static_cast<Label*>(texts[second].graphic)->Text()).ToJson());
        }
    return pairs == 0 ? "no texts overlap\n" : text + fmt::format("{} pairs of texts overlap\n", pairs);
}

} // namespace Tarvo
