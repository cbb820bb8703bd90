#pragma once

#include "ui/framework/UIAbstractBehaviour.h"

namespace Tarvo {

class Label;
class UIProgress;

/// The loading screen: one of two splashes and a progress bar, in front of everything else. The bar's last part is the
/// driver's warm-up, which follows the loading.
class UILoading final : public UIAbstractBehaviour {
public:
    void Appear(bool animate) override;
    /// Destroys it.
    void Disappear(bool animate) override;
    void SetProgress(float value);
    /// It shows no texts.
    void SetProgressText(std::string_view) {}
    void SetLoadingPhaseText(std::string_view) {}

    /// Before the first frame, while the driver loads: starts to decode the large pictures of the loading screen of
    /// that template, for the one of them that its first showing will choose, at the size that it will draw them.
    static void Prefetch(std::string_view templatePath);

    void Describe(Fields& fields) override;
    void onWake() override;
    void onFrame() override;

private:
    Handle<SceneObject> splash1;
    Handle<SceneObject> splash2;
    Handle<UIProgress> progress;
    Handle<Label> progressText;
    Handle<Label> phaseText;
    float loaded = 0;
};

} // namespace Tarvo
