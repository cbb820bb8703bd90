#pragma once

#include "engine/canvas/Canvas.h"
#include "ui/framework/UIAbstractBehaviour.h"

#include <algorithm>

namespace Tarvo {

/// Shrinks its object on a short canvas (a wide window is only 800 units high), so that a screen laid out for a tall
/// one keeps the same room around it. It never grows it, and on a canvas at least `fullHeight` high it leaves it alone.
class UIFitHeight final : public UIAbstractBehaviour {
public:
    void Appear(bool) override {}
    void Disappear(bool) override {}

    /// In canvas units.
    float fullHeight = 960;

    void Describe(Fields& fields) override { fields("fullHeight", fullHeight); }
    void onWake() override { fit(); }
    void onLateFrame() override { fit(); }

private:
    void fit() {
        const float scale = std::min(1.0f, Canvas::Size().y / fullHeight);
        if (Owner().LocalScale().x != scale)
            Owner().SetLocalScale(Vec3(scale));
    }
};

} // namespace Tarvo
