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

} // namespace

void FloatingTexts::ShowPoints(int points, const Vec3& position, bool isFromShot) {
    const Handle<UIFloatingText> text = spawn(POINTS);
    if (!text)
        return;
    const float weight = InverseLerp(SMALL_POINTS, BIG_POINTS, static_cast<float>(std::abs(points)));
    text->SetText(std::to_string(points), points < 0 ? PENALTY_COLOR : Lerp(Colors::WHITE, BIG_POINTS_COLOR, weight));
    text->animationTime = isFromShot ? 0.5f : 1;
    show(*text, position);
    text->Owner().SetLocalScale(text->Owner().LocalScale() * Lerp(1.0f, 2.0f, weight));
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
    text.OnAnimationEnded.Add({this, &FloatingTexts::onTextEnded});
    if (const Handle<UIMainCanvas> canvas = UIMainCanvas::Instance()) {
        canvas->AddChild(&text, true);
        const Vec2 viewportPoint(camera->WorldToViewport(position));
        const Vec2 room = canvas->Owner().Get<UiRect>()->Size();
        Vec2 place = viewportPoint * room;
        place.x = std::max(SIDE_MARGIN, std::min(place.x, room.x - SIDE_MARGIN));
        place.y = std::min(place.y, room.y - TOP_MARGIN);
        text.Owner().Get<UiRect>()->SetAnchoredPosition(place);
    }
    text.Appear(true);
}

void FloatingTexts::onTextEnded(UIFloatingText& text) {
    if (!pool)
        return;
    text.OnAnimationEnded.Remove({this, &FloatingTexts::onTextEnded});
    text.Disappear(false);
    pool->Despawn(&text.Owner());
}

} // namespace Tarvo
