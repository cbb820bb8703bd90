#pragma once

#include "ui/framework/UIAbstractBehaviour.h"

namespace Tarvo {

class Picture;

/// A small picture that turns, fills and empties while something is awaited.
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
