/*
 * Builds a mesh of random triangles once, on waking, and then steers the look of the rays through
 * material parameters alone. The radius is handed over every frame, so a change to the field shows
 * at once, while the alpha is sent when it is set.
 */
#include "presentation/graphics/FXRays.h"

namespace Tarvo {

namespace {

constexpr int RAYS_RENDER_QUEUE = 4499;
constexpr int QUEUE_WITHOUT_RENDERER = 3500;
constexpr PropertyId RADIUS = "_Radius";
/// The shader's parameter runs the other way: 0 is fully shown.
constexpr PropertyId HIDDENNESS = "_alpha";

MeshData buildFan(int rays) {
    MeshData fan;
    for (int ray = 0; ray < rays; ++ray) {
        const float place = SharedRandom().Value();
        const float spread = SharedRandom().Value();
        // One triangle per ray: the first corner has 0 in the second coordinate, the outer two
        // have 1. All three share the ray's place, and the outer two carry its spread with
        // opposite signs.
        fan.uvs.insert(fan.uvs.end(), {{0, 0}, {0, 1}, {0, 1}});
        fan.secondUvs.insert(fan.secondUvs.end(), {{place, 0}, {place, -spread}, {place, spread}});
    }
    fan.positions.resize(fan.uvs.size());
    for (std::uint32_t index = 0; index < fan.positions.size(); ++index)
        fan.indices.push_back(index);
    return fan;
}

} // namespace

void FXRays::Describe(Fields& fields) {
    fields("rays", rays);
    fields("radius", radius);
    fields("raysMaterial", raysMaterial);
}

void FXRays::onWake() {
    MeshRenderer& renderer = *Owner().GetOrAdd<MeshRenderer>();
    renderer.SetOwnMaterial(raysMaterial ? *raysMaterial : *The<Assets>().Load<Material>("materials/rays"));
    renderer.SetMesh(buildFan(rays));
    // The positions are all the same point, so bounds taken from them would have no size to cull
    // by.
    renderer.isCulled = false;
    material = renderer.OwnMaterial();
    material->SetQueue(RAYS_RENDER_QUEUE);
    // An alpha set before waking had no material to go to, and is applied here.
    if (currentAlpha)
        SetRaysAlpha(*currentAlpha);
}

void FXRays::onFrame() {
    if (material)
        material->SetFloat(RADIUS, radius);
}

void FXRays::SetRaysAlpha(float alpha) {
    currentAlpha = alpha;
    if (material)
        material->SetFloat(HIDDENNESS, Clamp01(1 - alpha));
}

int FXRays::GetRenderQueue() const {
    return material ? material->Queue() : QUEUE_WITHOUT_RENDERER;
}

void FXRays::SetRenderQueue(int queue) {
    if (material)
        material->SetQueue(queue);
}

} // namespace Tarvo
