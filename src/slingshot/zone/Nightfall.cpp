/*
 * Runs the change between morning and dusk, swapping the scenery's meshes halfway, when the veil
 * is thickest.
 */
#include "slingshot/zone/Nightfall.h"

namespace Tarvo {

void Nightfall::Scenery::Describe(Fields& fields) {
    fields("renderer", renderer);
    std::string mesh;
    fields("dusk", mesh);
    spare = Mesh::Find(mesh);
}

void Nightfall::Describe(Fields& fields) {
    fields("scenery", scenery);
    fields("duskOnly", duskOnly);
    fields("veil", veil);
}

void Nightfall::onFrame() {
    veil->Owner().SetActive(darkness.isAnimated());
    if (!darkness.isAnimated())
        return;
    // Rises and falls once per change: darkness 0.25 gives alpha 0.5, 0.5 gives 1 and 0.75 gives
    // 0.5 again.
    veil->OwnMaterial()->SetFloat(Property::ALPHA, PingPong(darkness.value() * 2, 1));
    if (isDusk == (darkness.value() > 0.5f))
        return;
    isDusk = !isDusk;
    duskOnly->SetActive(isDusk);
    for (auto& [renderer, spare] : scenery)
        renderer->SetMesh(std::exchange(spare, renderer->GetMesh()));
}

} // namespace Tarvo
