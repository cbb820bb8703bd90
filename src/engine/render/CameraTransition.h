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
    /// `color` is what FADE_TO_COLOR passes through.
    void Play(TransitionEffect effect, Handle<Camera> from, Handle<Camera> to, float seconds,
              const Color& color = Colors::BLACK);

    void onFrame() override;

    bool IsRunning() const { return isRunning; }
    /// In 0..1.
    float Progress() const { return duration > 0 ? Clamp01(elapsed / duration) : 1; }

    /// Never sent from inside Play.
    Signal<TransitionEffect> ended;

private:
    friend class Compositor;

    TransitionEffect effect = TransitionEffect::CROSS_FADE;
    Handle<Camera> from;
    Handle<Camera> to;
    Color color;
    float duration = 0;
    float elapsed = 0;
    std::int64_t startFrame = 0;
    bool isRunning = false;
};

} // namespace Tarvo
