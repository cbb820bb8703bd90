/*
 * Places and turns a fading part in world space, and clears its fade on reset.
 */
#include "content/objects/FadingSegmentContentComponent.h"

#include "engine/scene/SceneObject.h"

namespace Tarvo {

void FadingSegmentContentComponent::Reset() {
    ResetFader();
}

// Resets first, through the virtual call, so a subclass's own Reset runs too.
void FadingSegmentContentComponent::Dispose() {
    Reset();
    Fader::Dispose();
}

void FadingSegmentContentComponent::SetPosition(const Vec3& position, const Vec3& offset) {
    Owner().SetPosition(position + offset);
}

void FadingSegmentContentComponent::SetForward(const Vec3& forward) {
    Owner().SetRotation(LookRotation(forward));
}

} // namespace Tarvo
