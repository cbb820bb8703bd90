/*
 * Keeps the list of running interpolators and ticks them when its source of game time advances.
 * Leaving only empties an entry; the end of update() erases the empty and finished ones.
 */
#include "presentation/interpolation/InterpolationClock.h"

#include "presentation/interpolation/AnimatedInterpolatorBase.h"

namespace Tarvo {

InterpolationClock::InterpolationClock(CoreGameTicks::Tick& source) : timer(source.time) {
    source.advanced.Add({this, &InterpolationClock::update});
}

void InterpolationClock::registerAnimatedInterpolator(AnimatedInterpolatorBase& interpolator) {
    if (std::ranges::find(list, &interpolator, &Handle<AnimatedInterpolatorBase>::Get) == list.end())
        list.emplace_back(&interpolator);
}

void InterpolationClock::unregisterAnimatedInterpolator(const AnimatedInterpolatorBase& interpolator) {
    std::ranges::replace(list, &interpolator, nullptr, &Handle<AnimatedInterpolatorBase>::Get);
}

void InterpolationClock::unregisterAllAnimatedInterpolators() {
    std::ranges::fill(list, nullptr);
}

void InterpolationClock::reset() {
    timer = 0;
    for (const auto& interpolator : list)
        if (interpolator)
            interpolator->reset();
}

void InterpolationClock::update(float time) {
    timer = time;
    if (std::exchange(lastUpdateTime, time) == time)
        return;
    // The count is taken first, so entries added by callbacks wait for the next tick. The minimum
    // covers a nested update() that shortens the list, and indexing survives a reallocation.
    for (size_t i = 0, count = list.size(); i < std::min(count, list.size()); ++i)
        if (AnimatedInterpolatorBase* interpolator = list[i])
            interpolator->updateCurrentValue();
    // One that a callback has restarted is animated again and keeps its place.
    std::erase_if(list, [](const auto& interpolator) { return !interpolator || !interpolator->isAnimated(); });
}

} // namespace Tarvo
