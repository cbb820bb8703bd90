/*
 * Points a camera at a texture and shows that texture on a mesh, every frame. The texture is
 * shared by all instances, so one without a camera can show what another one's camera draws.
 */
#include "presentation/graphics/RenderTextureTest.h"

#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"

namespace Tarvo {

namespace {

constexpr int TEXTURE_SIZE = 256;
constexpr float CUBE_DEGREES_PER_SECOND = 20;

/// One picture for all instances: that of the first camera to draw.
struct SharedImage {
    Handle<Texture> image;
};

} // namespace

void RenderTextureTest::Describe(Fields& fields) {
    fields("rtCamera", rtCamera);
}

void RenderTextureTest::onWake() {
    rt = std::make_unique<Texture>(TEXTURE_SIZE, TEXTURE_SIZE);
    meshRd = Owner().Get<MeshRenderer>();
    cubeTransform = The<Scenes>().FindObject("Cube");
}

void RenderTextureTest::onFrame() {
    Handle<Texture>& image = The<SharedImage>().image;
    if (rtCamera) {
        // Only the first instance with a camera puts its texture here; later ones aim their
        // cameras at that same texture.
        if (!image)
            image = rt.get();
        rtCamera->targetTexture = image;
    }
    if (!image)
        Log::Info("yo");
    if (meshRd)
        meshRd->OwnMaterial()->SetTexture(Property::MAIN_TEXTURE, image);
    if (cubeTransform)
        cubeTransform->Rotate({0, CUBE_DEGREES_PER_SECOND * Time().delta, 0});
}

} // namespace Tarvo
