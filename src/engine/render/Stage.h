#pragma once

#include "engine/base/Handle.h"

#include <vector>

namespace Tarvo {

class Camera;
class CameraTransition;
class Renderer;
class Texture;

/// What there is to draw in the running game. Components enter and leave as they are enabled and disabled.
struct Stage {
    /// Both in the order in which they were enabled.
    std::vector<Renderer*> renderers;
    std::vector<Camera*> cameras;
    /// The last one that was played.
    Handle<CameraTransition> transition;
    /// The textures read from files since the last warm-up.
    std::vector<Handle<Texture>> newTextures;
    std::int64_t nextParticleSeed = 1;
};

} // namespace Tarvo
