/*
 * Takes texts from the pool, places them over a world point on the canvas and gives them back when
 * their animation ends. The Show methods share one path: spawn, fill in the text, then show, which
 * subscribes to the end, finds a free place and starts the animation. The list of rising texts
 * ties it together: show adds to it, clearPlace measures against it, and onTextEnded takes the
 * text out before the pool gets it back.
 */
#include "slingshot/game/FloatingTexts.h"

#include "engine/canvas/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectPool.h"
#include "ui/framework/UIMainCanvas.h"
#include "ui/hud/UIFloatingText.h"

namespace Tarvo {
namespace {

constexpr Color PENALTY_COLOR{1, 0, 1, 1};
constexpr Color BIG_POINTS_COLOR{1, 0.92f, 0.016f, 1};
constexpr float SMALL_POINTS = 10;
constexpr float BIG_POINTS = 60;
constexpr float GROWTH = 1.5f;
/// Canvas units. A text starts far enough in to stay on the screen, and to end its rise below the score plate.
constexpr float SIDE_MARGIN = 50;
constexpr float TOP_MARGIN = 165;
constexpr float BOTTOM_MARGIN = 40;
/// Between two texts that would have touched.
constexpr float GAP = 4;

// Strict comparisons, so two areas that only share an edge do not overlap.
bool overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

Rect movedBy(const Rect& area, Vec2 offset) {
    return {area.min + offset, area.size};
}

} // namespace

void FloatingTexts::ShowPoints(int points, const Vec3& position, bool isFromShot) {
    const Handle<UIFloatingText> text = spawn(POINTS);
    if (!text)
        return;
    // The sign is dropped, so a penalty grows like a gain of the same size. 35 points give a
    // weight of 0.5, halfway between the two colours and 1.5 times the scale.
    const float weight = InverseLerp(SMALL_POINTS, BIG_POINTS, static_cast<float>(std::abs(points)));
    text->SetText(std::to_string(points), points < 0 ? PENALTY_COLOR : Lerp(Colors::WHITE, BIG_POINTS_COLOR, weight));
    text->animationTime = isFromShot ? 0.5f : 1;
    text->Owner().SetLocalScale(text->Owner().LocalScale() * Lerp(1.0f, 2.0f, weight));
    show(*text, position);
    if (!isFromShot)
        text->AnimateScale(GROWTH);
}

void FloatingTexts::ShowVictory(std::string_view templateName, int count, int points, const Vec3& position) {
    if (const Handle<UIFloatingText> text = spawn(templateName)) {
        text->SetMultiplierText("x" + std::to_string(count));
        text->SetText(std::to_string(points));
        show(*text, position);
    }
}

void FloatingTexts::ShowBonus(std::string_view templateName, const Vec3& position) {
    if (const Handle<UIFloatingText> text = spawn(templateName)) {
        show(*text, position);
        text->AnimateScale(GROWTH);
    }
}

Handle<UIFloatingText> FloatingTexts::spawn(std::string_view templateName) const {
    const Handle<SceneObject> instance = pool ? pool->Spawn(templateName) : nullptr;
    return instance ? instance->Get<UIFloatingText>() : nullptr;
}

void FloatingTexts::show(UIFloatingText& text, const Vec3& position) {
    // Paired with the Remove in onTextEnded, since the same text can come out of the pool again
    // and pass through here.
    text.OnAnimationEnded.Add({this, &FloatingTexts::onTextEnded});
    if (const Handle<UIMainCanvas> canvas = UIMainCanvas::Instance()) {
        canvas->AddChild(&text, true);
        // The viewport point is a fraction of the screen: (0.5, 0.5) on a canvas of 1000 by 2000
        // becomes (500, 1000).
        const Vec2 viewportPoint(camera->WorldToViewport(position));
        const Vec2 room = canvas->Owner().Get<UiRect>()->Size();
        Vec2 place = viewportPoint * room;
        // On a canvas 1000 wide, x stays within 50 to 950. The outer max lets the left margin win
        // if the canvas is too narrow for both.
        place.x = std::max(SIDE_MARGIN, std::min(place.x, room.x - SIDE_MARGIN));
        place.y = std::min(place.y, room.y - TOP_MARGIN);
        text.Owner().Get<UiRect>()->SetAnchoredPosition(clearPlace(text, place, room.y - TOP_MARGIN));
    }
    text.Appear(true);
    std::erase_if(rising, [&](const Handle<UIFloatingText>& other) { return !other || other == &text; });
    rising.emplace_back(&text);
}

Vec2 FloatingTexts::clearPlace(UIFloatingText& text, Vec2 place, float top) const {
    struct Covered {
        Rect area;
        float riseLeft;
    };
    const Rect extent = text.Extent();
    // Reports only the first text in the way. A move can run into another one, so the callers ask
    // again after each move.
    const auto firstCovered = [&](Vec2 at) -> std::optional<Covered> {
        for (const Handle<UIFloatingText>& other : rising) {
            if (!other || other == &text || !other->Owner().IsActive())
                continue;
            const Rect area = other->Footprint();
            if (overlap(movedBy(extent, at), area))
                return Covered{area, other->RiseLeft()};
        }
        return std::nullopt;
    };
    // Below an older text, the newer one stays clear as long as the older still has as far to rise.
    Vec2 below = place;
    // Each move goes strictly down and clears one text for good, so one move per rising text is
    // enough.
    for (int moves = 0; moves < std::ssize(rising); ++moves) {
        const std::optional<Covered> covered = firstCovered(below);
        if (!covered)
            break;
        // The newer text rises further than the older has left, and would close in by the
        // difference. With a full rise of 100 and 70 left that is 30: under an area starting at
        // 500, a text reaching 20 above its point goes to 500 - 4 - 30 - 20 = 446, and the two end
        // 4 apart.
        const float catchUp = std::max(0.0f, text.FullRise() - covered->riseLeft);
        below.y = covered->area.min.y - GAP - catchUp - extent.Max().y;
    }
    if (below.y + extent.min.y >= BOTTOM_MARGIN && !firstCovered(below))
        return below;
    Vec2 above = place;
    for (int moves = 0; moves < std::ssize(rising); ++moves) {
        const std::optional<Covered> covered = firstCovered(above);
        if (!covered)
            break;
        // Above, the newer text has to clear the place where the older one will stop, not where it
        // is now.
        above.y = covered->area.Max().y + covered->riseLeft + GAP - extent.min.y;
    }
    // With no room either way, the text keeps its first place and covers another.
    return above.y <= top && !firstCovered(above) ? above : place;
}

void FloatingTexts::onTextEnded(UIFloatingText& text) {
    if (!pool)
        return;
    text.OnAnimationEnded.Remove({this, &FloatingTexts::onTextEnded});
    std::erase_if(rising, [&](const Handle<UIFloatingText>& other) { return !other || other == &text; });
    text.Disappear(false);
    pool->Despawn(&text.Owner());
}

} // namespace Tarvo
