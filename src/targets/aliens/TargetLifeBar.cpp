#include "targets/aliens/TargetLifeBar.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "ui/framework/UIMainCanvas.h"
#include "ui/framework/UIProgress.h"
#include "ui/hud/UIHUD.h"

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

} // namespace Tarvo
