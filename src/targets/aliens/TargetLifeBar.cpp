#include "targets/aliens/TargetLifeBar.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Label.h"
#include "engine/render/Camera.h"
#include "ui/framework/UIMainCanvas.h"
#include "ui/framework/UIProgress.h"
#include "ui/hud/UIHUD.h"

#include <algorithm>

namespace Tarvo {

void TargetLifeBar::Update(const Vec3& targetPosition, bool isTargetVisible, float lifeRatio) const {
    if (!bar || !camera)
        return;
    if (!isWanted || !isTargetVisible) {
        Hide();
        return;
    }
    SceneObject& object = bar->Owner();
    SceneObject& canvas = UIMainCanvas::Instance()->Owner();
    if (object.Parent() != &canvas)
        object.SetParent(&canvas, Keep::Local);
    object.SetActive(true);
    UiRect& rect = *UiRect::Of(object);
    bar->SetProgress(lifeRatio);
    object.SetAsFirstSibling();
    rect.SetAnchoredPosition(Vec2(camera->WorldToViewport(targetPosition + height * Axis::UP)) * Canvas::Size());
    if (hud) {
        const Vec2 center = rect.ScreenCenter();
        if (hud->Hides(center, glm::distance(center, rect.LocalToScreen({rect.LocalRect().Max().x, 0}))))
            rect.SetAnchoredPosition(Vec2(camera->WorldToViewport(targetPosition - height * Axis::UP)) *
                                     Canvas::Size());
    }
}

void TargetLifeBar::Hide() const {
    if (bar)
        bar->Owner().SetActive(false);
}

bool TargetLifeBar::Covers(Vec2 center, float radius) const {
    if (!bar || !bar->Owner().IsActive())
        return false;
    for (const Handle<Graphic>& graphic : bar->Owner().GetAllInChildren<Graphic>()) {
        const Rect bounds = graphic->GetRect().ScreenBounds();
        if (glm::distance(glm::clamp(center, bounds.min, bounds.Max()), center) < radius)
            return true;
    }
    return false;
}

void TargetLifeBar::SeeThrough(bool isOver, float step) {
    // Faint enough to show what is behind it, and still plainly a live bar: at a third the boss's read as greyed out.
    constexpr float FAINTEST = 0.55f;
    const float was = seeThrough;
    seeThrough = std::clamp(seeThrough + (isOver ? step : -step), 0.f, 1.f);
    if (!bar || seeThrough == was)
        return;
    // The track and its fill fade; a caption beside them stays whole, as it is small beside what it would hide.
    for (const Handle<Graphic>& graphic : bar->Owner().GetAllInChildren<Graphic>())
        if (!graphic->Owner().Get<Label>())
            graphic->SetFadeAlpha(1 - (1 - FAINTEST) * seeThrough);
}

} // namespace Tarvo
