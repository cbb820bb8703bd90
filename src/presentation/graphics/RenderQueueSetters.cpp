/*
 * Sets the render queue of an object's own material once, early in its life: a fixed one for blob
 * shadows, a shared or custom one for particles. Nothing here runs again, so a queue set later by
 * other code stays.
 */
#include "presentation/graphics/RenderQueueSetters.h"

#include "presentation/api/GraphicsConsts.h"

namespace Tarvo {

namespace {

constexpr int BLOB_SHADOW_RENDER_QUEUE = 5000;

// Does nothing if the renderer or its material is missing.
void setQueue(Renderer* renderer, int queue) {
    if (renderer && renderer->OwnMaterial())
        renderer->OwnMaterial()->SetQueue(queue);
}

} // namespace

void BlobShadowComponent::onStart() {
    setQueue(Owner().Get<Renderer>(), BLOB_SHADOW_RENDER_QUEUE);
}

void ParticleRenderQSetter::Describe(Fields& fields) {
    fields("thisRenderer", thisRenderer);
    fields("useCustomrenderQ", useCustomrenderQ);
    fields("customRenderQ", customRenderQ);
}

void ParticleRenderQSetter::onWake() {
    setQueue(thisRenderer ? thisRenderer : Owner().Get<ParticleSystem>(),
             useCustomrenderQ ? customRenderQ : GraphicsConsts::PARTICLES_RENDER_QUEUE);
}

} // namespace Tarvo
