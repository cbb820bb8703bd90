#pragma once

namespace Tarvo {

class Registry;

/// The curve and its test scene's anchors.
void RegisterCurveComponents(Registry& registry);

} // namespace Tarvo
