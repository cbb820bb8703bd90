#include "presentation/graphics/EarthDecorScreeenAdjuster.h"

namespace Tarvo {

float CurrentScreenT() {
    constexpr float TALLEST_ASPECT = 0.462f;
    constexpr float WIDEST_ASPECT = 0.625f;
    return InverseLerp(TALLEST_ASPECT, WIDEST_ASPECT, Engine::Current().screen.Aspect());
}

void EarthDecorScreeenAdjuster::Describe(Fields& fields) {
    fields("pos1", pos1);
    fields("pos2", pos2);
    fields("scale1", scale1);
    fields("scale2", scale2);
}

void EarthDecorScreeenAdjuster::onWake() {
    screenT = Engine::Current().screen.Wideness();
    Owner().SetLocalPosition(Lerp(pos1, pos2, screenT));
    Owner().SetLocalScale(Lerp(scale1, scale2, screenT));
}

} // namespace Tarvo
