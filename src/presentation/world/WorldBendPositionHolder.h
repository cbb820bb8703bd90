#pragma once

#include "core/ComponentBase.h"
#include "engine/scene/SceneObject.h"

namespace Tarvo {

/// Keeps its object where the bent world shows another, for things whose shaders do not bend.
class WorldBendPositionHolder final : public ComponentBase {
public:
    void Describe(Fields& fields) override;

private:
    void onStart() override;
    void onFrame() override;

    /// The parent, unless it is set.
    Handle<SceneObject> positionWorldReference;
};

} // namespace Tarvo
