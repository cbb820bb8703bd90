#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiRect.h"
#include "engine/scene/Engine.h"
#include "ui/framework/UIAbstractBehaviour.h"

#include <cmath>

namespace Tarvo {

/// Covers the whole window, whatever rectangle it hangs from and however that is scaled, so that a picture behind
/// several screens (the hall behind the ministry's hub and its popups) frames the same scene on each of them, where
/// one laid out from each screen's own rectangle stood larger behind one than behind the next.
class UIFillsWindow final : public UIAbstractBehaviour {
public:
    void Appear(bool) override {}
    void Disappear(bool) override {}

    void onWake() override { fit(); }
    void onLateFrame() override { fit(); }

private:
    void fit() {
        UiRect* const rect = rectTransform();
        const Handle<SceneObject> parent = Owner().Parent();
        UiRect* const above = parent ? UiRect::Of(*parent) : nullptr;
        // What is not on a canvas yet, as a popup made before it opens, has no place on the screen.
        if (!rect || !above || !Owner().GetInParents<Canvas>())
            return;
        const Screen& screen = Engine::Current().screen;
        const Vec2 low(-screen.besideX, -screen.besideY);
        const Vec2 high(screen.width + screen.besideX, screen.height + screen.besideY);
        const Vec2 a = above->ScreenToLocal(low);
        const Vec2 b = above->ScreenToLocal(high);
        const Vec2 scale(Owner().LocalScale());
        if (scale.x == 0 || scale.y == 0)
            return;
        const Vec2 size = glm::abs(b - a) / glm::abs(scale);
        const Vec2 middle = (a + b) / 2.0f;
        if (rect->Anchors().min != Vec2(0.5f) || rect->Anchors().max != Vec2(0.5f))
            rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
        if (rect->Pivot() != Vec2(0.5f))
            rect->SetPivot(Vec2(0.5f));
        if (!isNear(rect->Size(), size))
            rect->SetSize(size);
        if (!isNear(Vec2(Owner().LocalPosition()), middle))
            Owner().SetLocalPosition({middle, Owner().LocalPosition().z});
    }

    static bool isNear(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f; }
};

} // namespace Tarvo
