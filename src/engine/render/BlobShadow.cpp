/*
 * Draws a level sprite at ground height below its object. Build starts from the full-size patch of
 * Bounds and measures the object's rise from it, so both use the same ground.
 */
#include "engine/render/BlobShadow.h"

#include "engine/assets/Fields.h"
#include "engine/render/TriangleBatch.h"
#include "engine/scene/SceneObject.h"

namespace Tarvo {

namespace {

/// Keeps the patch from fighting with the ground for depth.
constexpr float CLEARANCE = 0.01f;
constexpr float SMALLEST_SCALE = 0.5f;

} // namespace

void BlobShadow::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("color", color);
    fields("size", size);
    fields("ground", ground);
    fields("groundHeight", groundHeight);
    fields("fadeHeight", fadeHeight);
}

Box BlobShadow::Bounds() const {
    Vec3 center = Owner().Position();
    center.y = ground ? ground->Position().y : groundHeight.value_or(center.y);
    // The absolute value keeps the extents positive under a mirrored scale.
    return {center, glm::abs(Vec3(size.x, 0, size.y) * Owner().Scale()) / 2.0f};
}

void BlobShadow::Build(TriangleBatch& batch) const {
    const Box patch = Bounds();
    const float risen = InverseLerp(0, fadeHeight, Owner().Position().y - patch.center.y);
    // With a fadeHeight of 4 and the object 2 up, risen is 0.5: three quarters of the size, half
    // the alpha.
    const Vec3 half = patch.extents * Lerp(1, SMALLEST_SCALE, risen);
    batch.AddSprite(patch.center + Axis::UP * CLEARANCE, Axis::RIGHT * half.x, Axis::FORWARD * half.z,
                    color.WithAlpha(color.a * (1 - risen)));
}

} // namespace Tarvo
