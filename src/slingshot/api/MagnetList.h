#pragma once

#include "engine/base/Handle.h"

#include <memory>
#include <vector>

namespace Tarvo {

class SlingshotMagnetComponent;

using MagnetList = std::vector<Handle<SlingshotMagnetComponent>>;

/// The lives that are left: one list for the game root, the spawner, the targets and the boss. Whoever carries a cow
/// off takes it out, and the root refills it in place.
using SharedMagnetList = std::shared_ptr<MagnetList>;

} // namespace Tarvo
