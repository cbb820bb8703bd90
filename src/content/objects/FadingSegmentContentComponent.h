#pragma once

#include "presentation/fading/Fader.h"

namespace Tarvo {

/// A fading part of segment content's templates, placed by its owner.
class FadingSegmentContentComponent : public Fader {
public:
    virtual void Reset();
    void Dispose() override;
    void SetPosition(const Vec3& position, const Vec3& offset);
    void SetForward(const Vec3& forward);
};

} // namespace Tarvo
