/*
 * Adds the render components and a loader for ".glb" templates to the registry.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/BlobShadow.h"
#include "engine/render/CameraTransition.h"
#include "engine/render/Glow.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Registry.h"

namespace Tarvo {

void RegisterRenderComponents(Registry& registry) {
    registry.Add<BlobShadow, BlurEffect, Camera, CameraTransition, ColorCorrection, Glow, LineRenderer, Material,
                 MeshRenderer, ParticleSystem, TrailRenderer>();
    // The Assets argument goes unused: the model comes from the shared MeshLibrary, which is
    // looked up when the loader runs and not at registration.
    registry.AddTemplateFormat(
        ".glb", [](Assets&, const std::string& file) { return The<MeshLibrary>().GetModel(file).description; });
}

} // namespace Tarvo
