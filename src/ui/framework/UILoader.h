#pragma once

#include "ui/framework/UIAbstractBehaviour.h"

namespace Tarvo {

class Picture;

/// A ring that turns while something is awaited, opening and closing a gap.
class UILoader final : public UIAbstractBehaviour {
public:
    void Appear(bool animate) override;
    void Disappear(bool) override { Owner().SetActive(false); }
    void SetProgress(float value);

    void Describe(Fields& fields) override;
    void onFrame() override;

private:
    Handle<Picture> img;
};

} // namespace Tarvo
