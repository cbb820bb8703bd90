#pragma once

#include "engine/canvas/UiGeometry.h"

namespace Tarvo {

/// Two points of a parent's rectangle, in fractions of it. Written as a name, [x, y] or [left, bottom, right, top].
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    Vec2 Middle() const { return (min + max) / 2.0f; }
};

void ReadField(const Data& data, const FieldContext& context, Anchor& value);

} // namespace Tarvo
