#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Signal.h"
#include "engine/render/Camera.h"

namespace Tarvo {

TARVO_ENUM(TransitionEffect, CROSS_FADE, FADE_TO_GRAYSCALE, FADE_TO_COLOR);

/// Takes the screen from one camera's picture to another's, on scaled time. It enables and disables neither of them:
/// that is for whoever hears `ended`.
class CameraTransition final : public Component {
public:
    /// Replaces a running transition, which then sends no notice. A camera that is missing shows as black.
    /// `color` is what FADE_TO_COLOR passes through. For the first `hold` of its seconds the first picture stays as
    /// it is, so that what it shows is still seen; the effect then plays in the rest, and the transition ends as late
    /// as without a hold.
    void Play(TransitionEffect effect, Handle<Camera> from, Handle<Camera> to, float seconds,
              const Color& color = Colors::BLACK, float hold = 0);

    void onFrame() override;

    bool IsRunning() const { return isRunning; }
    /// How far the effect has come, in 0..1: 0 through the hold.
    float Progress() const {
        if (elapsed < hold)
            return 0;
        return duration > hold ? Clamp01((elapsed - hold) / (duration - hold)) : 1;
    }

    /// Never sent from inside Play.
    Signal<TransitionEffect> ended;

private:
    friend class Compositor;

    TransitionEffect effect = TransitionEffect::CROSS_FADE;
    Handle<Camera> from;
    Handle<Camera> to;
    Color color;
    float duration = 0;
    float hold = 0;
    float elapsed = 0;
    std::int64_t startFrame = 0;
    bool isRunning = false;
};

} // namespace Tarvo
