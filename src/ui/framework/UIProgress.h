/*
 * Passes a fill amount and a colour on to one picture that the template supplies, and quietly does
 * nothing while that picture is missing.
 */
#pragma once

#include "engine/assets/Fields.h"
#include "engine/canvas/Picture.h"
#include "ui/framework/UIAbstractBehaviour.h"

namespace Tarvo {

/// A progress bar made of one filled picture.
class UIProgress final : public UIAbstractBehaviour {
public:
    void Appear(bool) override {}
    void Disappear(bool) override {}

    // The picture holds the only copy of the value. Without one this answers 0, and an earlier
    // SetProgress is not remembered.
    float Progress() const { return progressBar ? progressBar->FillAmount() : 0; }
    /// Clamped to 0..1.
    void SetProgress(float value) {
        if (progressBar)
            progressBar->SetFillAmount(value);
    }
    void SetProgressColor(Color color) {
        if (progressBar)
            progressBar->SetColor(color);
    }

    void Describe(Fields& fields) override { fields("progressBar", progressBar); }

private:
    Handle<Picture> progressBar;
};

} // namespace Tarvo
