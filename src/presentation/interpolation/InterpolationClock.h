#pragma once

#include "core/game/CoreGameTicks.h"
#include "engine/base/Enum.h"
#include "engine/scene/Engine.h"

namespace Tarvo {

class AnimatedInterpolatorBase;

/// Which clock drives something: none (its time reads 0), the frames or the physics steps.
TARVO_ENUM(UpdateType, NONE, UPDATE, FIXED_UPDATE);

/// Ticks the running interpolators, in the order in which they started. The game object advances it.
class InterpolationClock : public virtual Object {
public:
    /// One that joins during a tick is first ticked in the next. Joining twice changes nothing.
    void registerAnimatedInterpolator(AnimatedInterpolatorBase& interpolator);
    void unregisterAnimatedInterpolator(const AnimatedInterpolatorBase& interpolator);
    void unregisterAllAnimatedInterpolators();
    void reset();
    /// Scaled seconds.
    float Timer() const { return timer; }
    /// A second call with the same time ticks nothing.
    void update(float time);

protected:
    explicit InterpolationClock(CoreGameTicks::Tick& source);

private:
    /// One that leaves is emptied in place, so that a running tick keeps its indices.
    std::vector<Handle<AnimatedInterpolatorBase>> list;
    float lastUpdateTime = -1;
    float timer = 0;
};

/// The frame clock: `The<AnimatedInterpolatorManager>()`.
struct AnimatedInterpolatorManager final : InterpolationClock {
    AnimatedInterpolatorManager() : InterpolationClock(The<CoreGameTicks>().frame) {}
};

/// The physics-step clock.
struct AnimatedInterpolatorManagerFixed final : InterpolationClock {
    AnimatedInterpolatorManagerFixed() : InterpolationClock(The<CoreGameTicks>().physicsStep) {}
};

} // namespace Tarvo
