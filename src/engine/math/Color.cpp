/*
 * Blends the two keys around a time, found by binary search.
 */
#include "engine/math/Color.h"

namespace Tarvo {

Color Gradient::Evaluate(float time) const {
    if (keys.empty())
        return Colors::WHITE;
    // At a time that several keys share, the last of them wins.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->color;
    const Key& previous = *std::prev(next);
    if (next == keys.end())
        return previous.color;
    return Lerp(previous.color, next->color, InverseLerp(previous.time, next->time, time));
}

} // namespace Tarvo
