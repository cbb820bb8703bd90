/*
 * Takes the turn from the frame's time and the scale from the clock, so it keeps no state.
 */
#include "presentation/animation/CapsuleBasicAnimation.h"

namespace Tarvo {

void CapsuleBasicAnimation::onFrame() {
    constexpr float DEGREES_PER_SECOND = 20;
    constexpr float RESTING_SCALE = 0.8f;
    Owner().Rotate({0, Time().delta * DEGREES_PER_SECOND, 0});
    // The wave runs from 0 to 1 and back; below 0.8 the resting scale wins, so only the peak
    // shows.
    Owner().SetLocalScale(Vec3(std::max(PingPong(static_cast<float>(Time().now), 1), RESTING_SCALE)));
}

} // namespace Tarvo
