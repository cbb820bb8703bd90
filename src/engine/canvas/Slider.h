#pragma once

#include "engine/canvas/Control.h"

namespace Tarvo {

class Picture;

/// Chooses a number by a touch along its width.
class Slider final : public Control {
public:
    float Value() const { return value; }
    /// Clamps it, and fires `changed` at once if it is a change.
    void SetValue(float wanted);

    Signal<float> changed;

    void Describe(Fields& fields) override;
    void onWake() override;

private:
    bool takesDrags() const override { return true; }
    void onTouchDown(Vec2 pixel) override { slideTo(pixel); }
    void onDrag(Vec2 pixel) override { slideTo(pixel); }
    void slideTo(Vec2 pixel);
    void show();

    float value = 0;
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    Handle<Picture> fill;
    Handle<SceneObject> knob;
};

} // namespace Tarvo
