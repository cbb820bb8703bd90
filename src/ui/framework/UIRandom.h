#pragma once

#include "engine/scene/Engine.h"

namespace Tarvo {

/// The interface's own generator, so that what is shown never changes how a seeded game goes.
struct UIRandom {
    Random generator{Engine::Current().Options().seed};

    /// Uniform in [-range, range].
    static float Spread(float range) { return The<UIRandom>().generator.Range(-range, range); }
};

} // namespace Tarvo
