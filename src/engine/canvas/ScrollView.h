#pragma once

#include "engine/canvas/Control.h"

namespace Tarvo {

/// Shows a larger child through its rectangle and moves it by drags, with inertia, and by the wheel.
/// Code scrolls it by setting the content's anchored position, which is then kept within bounds.
class ScrollView final : public Control {
public:
    Handle<UiRect> Content() const { return content; }
    void StopMoving();

    void Describe(Fields& fields) override;

private:
    Handle<UiRect> content;
};

} // namespace Tarvo
