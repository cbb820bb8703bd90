#pragma once

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/Picture.h"
#include "engine/canvas/Slider.h"

namespace Tarvo {

/// The parts of a bar that shows a runner and his pursuers. It has no behaviour of its own.
class UITensionBar final : public Component {
public:
    Handle<Slider> characterSlider;
    Handle<Slider> pursuersSlider;
    Handle<SceneObject> characterHead;
    Handle<SceneObject> pursuersHead;
    Handle<Picture> characterSprite;
    Handle<Picture> pursuersSprite;
    Handle<Animator> characterHeadAnimator;
    float colorBlendTime = 0.5f;
    Color dangerColor{1, 0, 0, 1};
    /// For a bar that reads in metres: the distance that its length stands for, so that pursuers this far behind or
    /// further stand at its start, and on the character only once they have caught him.
    float metresAcross = 12;

    void Describe(Fields& fields) override {
        fields("characterSlider", characterSlider);
        fields("pursuersSlider", pursuersSlider);
        fields("characterHead", characterHead);
        fields("pursuersHead", pursuersHead);
        fields("characterSprite", characterSprite);
        fields("pursuersSprite", pursuersSprite);
        fields("characterHeadAnimator", characterHeadAnimator);
        fields("colorBlendTime", colorBlendTime);
        fields("dangerColor", dangerColor);
        fields("metresAcross", metresAcross);
    }
};

} // namespace Tarvo
