#pragma once

#include "ui/framework/UIAbstractBehaviour.h"

#include <vector>

namespace Tarvo {

class Animator;
class Picture;

/// A rubber stamp's print, which lands with a puff of dust.
class UIStamp final : public UIAbstractBehaviour {
public:
    void Appear(bool animate) override;
    void Disappear(bool animate) override;
    void SetIgnoreTimeScale(bool value);
    /// The puff's parent while it plays; null for the stamp's own parent.
    void SetReparentSmokeTransform(SceneObject* parent);

    float finalAlpha = 0.5f;
    /// Only the puff, after which the stamp removes itself.
    bool smokeOnly = false;
    bool goStraightToFinalAlpha = false;

    void Describe(Fields& fields) override;
    void onWake() override;
    void onDestroy() override;

private:
    Routine stamp();

    Handle<Picture> stampImage;
    Handle<Animator> stampAnimator;
    Handle<SceneObject> smokePuf;
    Handle<SceneObject> reparentSmokePufTransform;
    bool ignoreTimeScale = true;
};

/// An area in which each touch leaves a stamp, fainter each time, and in the end only a puff.
class UIStampZone final : public UIAbstractBehaviour {
public:
    void Appear(bool) override { Owner().SetActive(true); }
    void Disappear(bool) override { Owner().SetActive(false); }
    /// In pixels.
    void Stamp(Vec2 position);
    void AddStampEvent(Callback<> action);
    /// Removes the stamps and inks the stamp again.
    void Clean();

    void Describe(Fields& fields) override;
    void onWake() override;

private:
    void onTouch();

    int maxStamps = 3;
    bool decreaseAlpha = true;
    float startAlpha = 0.8f;
    Handle<SceneObject> smokePufParentTransform;

    float alphaDecreaseSteps = 0;
    float currentAlpha = 1;
    int stampCount = 0;
    std::vector<Handle<SceneObject>> stamps;
};

} // namespace Tarvo
