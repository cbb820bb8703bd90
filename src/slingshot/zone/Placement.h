/*
 * Moves an object along one world axis and keeps its other two coordinates, for callers that align
 * scenery or anchors.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace Tarvo {

inline void SetWorldX(SceneObject& object, float x) {
    const Vec3 position = object.Position();
    object.SetPosition({x, position.y, position.z});
}

inline void SetWorldY(SceneObject& object, float y) {
    const Vec3 position = object.Position();
    object.SetPosition({position.x, y, position.z});
}

} // namespace Tarvo
