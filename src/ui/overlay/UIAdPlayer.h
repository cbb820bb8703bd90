#pragma once

#include "engine/scene/Component.h"

namespace Tarvo {

class Label;
class Picture;

/// The ad that the platform is playing: its picture, the time left, and a way out if it has one.
class UIAdPlayer final : public Component {
public:
    void OnTouchSkip();

    void Describe(Fields& fields) override;
    void onWake() override { onFrame(); }
    void onFrame() override;

private:
    Handle<Label> secondsText;
    Handle<Picture> timeRing;
    Handle<SceneObject> skipButton;
};

} // namespace Tarvo
