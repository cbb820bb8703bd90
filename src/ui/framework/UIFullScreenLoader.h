#pragma once

#include "presentation/interpolation/Interpolators.h"
#include "ui/framework/UIAbstractBehaviour.h"

#include <vector>

namespace Tarvo {

class AlphaGroup;
class Animator;
class Picture;

/// A waiting animation: stacks of paper pile up, figures rush to the centre, and a stamp comes down.
class UIFullScreenLoader final : public UIAbstractBehaviour {
public:
    void Appear(bool animate) override;
    /// Destroys it in the end.
    void Disappear(bool animate) override;
    static void SetProgress(Picture* image, float value);

    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;

private:
    Routine pileUpPapers();
    void remove();

    std::vector<Handle<Picture>> imgProgressList;
    Handle<AlphaGroup> group;
    Handle<SceneObject> assailantsTransformRoot;
    Handle<Animator> assailantAnimator;
    Handle<Picture> stampImage;

    FloatInterpolator alphaInterpolator;
    bool isRotatingAssailant = false;
};

} // namespace Tarvo
