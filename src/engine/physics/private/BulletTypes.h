#pragma once

#include "engine/math/Math.h"

#include <LinearMath/btTransform.h>

// Bullet's formulas hold in either handedness, so values cross over unchanged.
namespace Tarvo {

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const Vec3& position, const Quat& q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

} // namespace Tarvo
