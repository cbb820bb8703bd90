#pragma once

#include "engine/assets/Fields.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace Tarvo {

/// The root of the game's components.
class ComponentBase : public Component {
public:
    SceneObject& transform() const { return Owner(); }
};

} // namespace Tarvo
