/*
 * Blends an object's local position and scale between two configured layouts, and does so again
 * only when the screen's wideness changes. At 0.25 it stands a quarter of the way from pos1 to
 * pos2.
 */
#include "presentation/graphics/EarthDecorScreeenAdjuster.h"

namespace Tarvo {

void EarthDecorScreeenAdjuster::Describe(Fields& fields) {
    fields("pos1", pos1);
    fields("pos2", pos2);
    fields("scale1", scale1);
    fields("scale2", scale2);
}

void EarthDecorScreeenAdjuster::onFrame() {
    if (screenT != Engine::Current().screen.Wideness())
        fit();
}

void EarthDecorScreeenAdjuster::fit() {
    screenT = Engine::Current().screen.Wideness();
    Owner().SetLocalPosition(Lerp(pos1, pos2, screenT));
    Owner().SetLocalScale(Lerp(scale1, scale2, screenT));
}

} // namespace Tarvo
