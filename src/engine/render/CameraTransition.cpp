/*
 * Play arms the clock and hands this transition to the stage, then onFrame advances it until
 * `ended` is sent.
 */
#include "engine/render/CameraTransition.h"

#include "engine/render/Stage.h"
#include "engine/scene/Engine.h"

namespace Tarvo {

void CameraTransition::Play(TransitionEffect newEffect, Handle<Camera> source, Handle<Camera> target, float seconds,
                            const Color& through, float heldFor) {
    effect = newEffect;
    from = std::move(source);
    to = std::move(target);
    color = through;
    duration = seconds;
    hold = heldFor;
    elapsed = 0;
    startFrame = Time().frame;
    isRunning = true;
    The<Stage>().transition = this;
}

void CameraTransition::onFrame() {
    // The starting frame's delta is not counted, so even zero seconds end a frame later.
    if (!isRunning || Time().frame == startFrame)
        return;
    elapsed += Time().delta;
    if (elapsed >= duration) {
        // Cleared before the call, or a listener's new Play would be stopped.
        isRunning = false;
        ended.CallGuarded(effect);
    }
}

} // namespace Tarvo
