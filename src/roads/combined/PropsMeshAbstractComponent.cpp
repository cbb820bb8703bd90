/*
 * Keeps a scene object's mesh, placement and material state in a form that a combined mesh can
 * merge. Waking records the original scale and position, copies the mesh into the mesh data and,
 * at run time, hides the renderer unless the material is protected. From then on placement flows
 * through updateMeshData, called on demand or by a routine at each end of frame, and the data is
 * marked dirty when it moved. Texture, shading and tint setters store their value first and pass
 * it to ManagedMaterial, which is empty for unprotected props at run time.
 */
#include "roads/combined/PropsMeshAbstractComponent.h"

#include "core/config/CoreGameConfig.h"
#include "core/helpers/Helpers.h"
#include "engine/base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/world/GlobalEffectsManager.h"
#include "roads/combined/PropsMeshData.h"

namespace Tarvo {

namespace {

constexpr PropertyId TOP_TEXTURE = "_TopTex";
constexpr PropertyId SIDES_TEXTURE = "_SidesTex";
constexpr PropertyId BLEND_SHARPNESS = "_TriplanarBlendSharpness";
constexpr PropertyId TOP_SCALE = "_TopScale";
constexpr PropertyId SIDES_SCALE = "_SidesScale";

} // namespace

PropsMeshAbstractComponent::PropsMeshAbstractComponent() = default;
PropsMeshAbstractComponent::~PropsMeshAbstractComponent() = default;

void PropsMeshAbstractComponent::Describe(Fields& fields) {
    fields("meshId", meshId);
    fields("shadingMode", shadingMode);
    fields("isCombinable", isCombinable);
    fields("isAnimated", isAnimated);
    fields("autoShader", autoShader);
    fields("protectMaterial", protectMaterial);
    fields("rootName", rootName);
    fields("blendSharpness", blendSharpness);
    fields("topScale", topScale);
    fields("sidesScale", sidesScale);
}

// Subclasses must have their renderer ready before calling this, because CamCombine, Mesh and
// PropsRenderer are asked here.
void PropsMeshAbstractComponent::onWake() {
    ComponentDispatcher::onWake();
    // Props that cannot be combined are drawn by nothing but their own renderer, so protection
    // keeps the branch below from hiding it.
    if (!isCombinable)
        protectMaterial = true;
    // The flag starts out true or comes from the described fields. Clearing it here lets a later
    // SetIsAnimated(true) count as a change and start the routine.
    if (isAnimated) {
        isAnimated = false;
        updateRoutine.Stop();
    }
    originalScale = transform().LocalScale();
    originalLocalPosition = transform().LocalPosition();
    initMeshData();
    if (!EditionHelpers::IsInEditionScene() && !protectMaterial) {
        if (const Handle<Renderer> renderer = PropsRenderer())
            renderer->SetEnabled(false);
        cachedMaterial = nullptr;
    }
}

void PropsMeshAbstractComponent::onDestroy() {
    updateRoutine.Stop();
    ComponentDispatcher::onDestroy();
}

// Takes the renderer's own material once and caches it; while the cache is empty, each permitted
// call tries again, so a renderer that appears later is still found.
Handle<Material> PropsMeshAbstractComponent::ManagedMaterial() {
    if (!EditionHelpers::IsInEditionScene() && !protectMaterial)
        return nullptr;
    if (!cachedMaterial)
        if (const Handle<Renderer> renderer = PropsRenderer())
            cachedMaterial = renderer->OwnMaterial();
    return cachedMaterial;
}

void PropsMeshAbstractComponent::InitMeshData() {
    initMeshData();
}

// Copies the mesh only the first time; later calls just refresh the placement. A changed mesh
// needs SetDirty, which copies again.
void PropsMeshAbstractComponent::initMeshData() {
    const Handle<Tarvo::Mesh> mesh = Mesh();
    if (!CamCombine() || !mesh)
        return;
    if (!meshData) {
        meshData = std::make_unique<PropsMeshDataBehaviour>();
        meshData->SetMesh(mesh, true);
        // Storing geometry counts as a change but does not set the dirty flag, so it is set here.
        meshData->SetDirty();
        meshData->Share()->SetName(rootName);
    }
    updateMeshData();
}

// Does nothing until initMeshData has made the data, so it cannot replace InitMeshData.
void PropsMeshAbstractComponent::SetDirty() {
    const Handle<Tarvo::Mesh> mesh = Mesh();
    if (!CamCombine() || !mesh || !meshData)
        return;
    meshData->SetMesh(mesh, true);
    meshData->SetDirty();
    updateMeshData();
}

// Turning the flag off keeps the mesh data; a running update routine sees the flag at its next
// check and ends itself.
void PropsMeshAbstractComponent::SetCombinable(bool flag) {
    isCombinable = flag;
    if (!flag)
        return;
    initMeshData();
    updateMeshData();
    if (meshData)
        meshData->SetDirty();
}

void PropsMeshAbstractComponent::updateMeshData() {
    if (!meshData)
        return;
    const SceneObject& placed = transform();
    meshData->SetPlacement(placed.Position(), placed.Rotation(), placed.Scale(), placed.LocalScale());
    // Compares with the placement the update routine last stored, not with the one in the share.
    // With prevPos (0, 0, 0) and the object at (4, 0, 0), the data is marked dirty. Outside the
    // routine the stored values do not advance.
    if (!Approximately(placed.Position(), prevPos) || !Approximately(placed.Rotation(), prevRot) ||
        !Approximately(placed.LocalScale(), prevScale))
        meshData->SetDirty();
}

void PropsMeshAbstractComponent::SetIsAnimated(bool flag) {
    if (flag == isAnimated)
        return;
    // Must be set before EnableUpdate, which reads it to decide whether to start.
    isAnimated = flag;
    EnableUpdate(flag);
}

// Starting takes the request, a combinable mesh and the animated flag together; if one is missing,
// a running routine is stopped. The IsRunning check keeps a second routine from starting beside
// the first.
void PropsMeshAbstractComponent::EnableUpdate(bool flag) {
    if (flag && CamCombine() && isAnimated) {
        if (!updateRoutine.IsRunning()) {
            initMeshData();
            updateRoutine = StartRoutine(update());
        }
    } else {
        updateRoutine.Stop();
    }
}

Routine PropsMeshAbstractComponent::update() {
    while (CamCombine() && isAnimated) {
        co_await EndOfFrame{};
        // Either flag may have changed during the wait, so both are checked again before the
        // placement is taken.
        if (!CamCombine() || !isAnimated)
            break;
        updateMeshData();
        const SceneObject& placed = transform();
        // Stored after updateMeshData; stored before it, the comparison there would find no
        // movement.
        prevPos = placed.Position();
        prevRot = placed.Rotation();
        prevScale = placed.LocalScale();
    }
    // Drops the handle when the loop ends by itself, so that EnableUpdate can start a new one.
    updateRoutine = {};
}

// Returns early when the renderer is already in the wanted state, leaving the data and the update
// routine as they are.
void PropsMeshAbstractComponent::EnableRenderer(bool flag) {
    const Handle<Renderer> renderer = PropsRenderer();
    if (!renderer || renderer->IsEnabled() == flag)
        return;
    if (meshData) {
        updateMeshData();
        // Marks the data even when the object has not moved, since who draws it is about to
        // change.
        meshData->SetDirty();
    }
    renderer->SetEnabled(flag);
    EnableUpdate(!flag);
}

void PropsMeshAbstractComponent::SetBasicTexture(Handle<Texture> texture) {
    if (!texture) {
        Log::Warning("Setting a null texture ! ");
        return;
    }
    // One kind of texture is held at a time, so setting the basic one drops the triplanar pair,
    // and SetTriplanarTextures does the reverse.
    textureTriTop = nullptr;
    textureTriSides = nullptr;
    textureBasic = texture;
    switchTextureMode(Tarvo::TextureMode::NORMAL);
    if (const Handle<Material> material = ManagedMaterial())
        material->SetTexture(Property::MAIN_TEXTURE, texture);
}

void PropsMeshAbstractComponent::SetTriplanarTextures(Handle<Texture> top, Handle<Texture> sides) {
    if (!top || !sides) {
        Log::Warning("Trying to set null textures");
        return;
    }
    textureTriTop = top;
    textureTriSides = sides;
    textureBasic = nullptr;
    switchTextureMode(Tarvo::TextureMode::TRIPLANAR);
    if (const Handle<Material> material = ManagedMaterial()) {
        material->SetTexture(TOP_TEXTURE, top);
        material->SetTexture(SIDES_TEXTURE, sides);
    }
    // Repeated here because switchTextureMode returns early when the mode is already TRIPLANAR,
    // and the parameters would then not be sent.
    applyTriplanarParameters();
}

// Without a renderer the mode stays as it was, so a later call with the same mode can still take
// effect.
void PropsMeshAbstractComponent::switchTextureMode(Tarvo::TextureMode mode) {
    if (mode == Tarvo::TextureMode::NONE || !PropsRenderer() || mode == textureMode)
        return;
    textureMode = mode;
    // Cleared so that chooseShader asks for the world's shader again rather than keeping the
    // material's.
    shader = nullptr;
    applyShader();
}

void PropsMeshAbstractComponent::applyTriplanarParameters() {
    if (textureMode == Tarvo::TextureMode::NORMAL)
        return;
    if (const Handle<Material> material = ManagedMaterial()) {
        material->SetFloat(BLEND_SHARPNESS, blendSharpness);
        material->SetFloat(TOP_SCALE, topScale);
        material->SetFloat(SIDES_SCALE, sidesScale);
    }
}

// Gives the world's shader for the shading mode only while `shader` is empty and autoShader is on;
// otherwise the material's present shader is kept. Callers that want a new choice clear `shader`
// first.
Handle<Shader> PropsMeshAbstractComponent::chooseShader() {
    if (textureMode == Tarvo::TextureMode::NONE)
        return nullptr;
    if (!shader && autoShader)
        return GlobalEffectsManager::GetCurrentShader(shadingMode);
    const Handle<Material> material = ManagedMaterial();
    return material ? material->GetShader() : nullptr;
}

// Sends shader, tint and triplanar parameters together, so values set while there was no material
// reach it here.
void PropsMeshAbstractComponent::applyShader() {
    shader = chooseShader();
    const Handle<Material> material = ManagedMaterial();
    if (!material) {
        Log::Warning("Renderer or material null");
        return;
    }
    // Without the world's shaders loaded, the material keeps its own.
    if (shader)
        material->SetShader(shader);
    material->SetColor(Property::COLOR, tint);
    applyTriplanarParameters();
}

void PropsMeshAbstractComponent::SetShadingMode(Tarvo::ShadingMode mode) {
    // Left set, it would make chooseShader return the material's present shader and the new mode
    // would have no effect.
    shader = nullptr;
    shadingMode = mode;
    applyShader();
}

void PropsMeshAbstractComponent::SetTint(const Color& color) {
    tint = color;
    if (const Handle<Material> material = ManagedMaterial())
        material->SetColor(Property::COLOR, tint);
}

void PropsMeshAbstractComponent::SetRenderQ(int queue) {
    if (const Handle<Material> material = ManagedMaterial())
        material->SetQueue(queue);
}

void PropsMeshAbstractComponent::SetRenderQ(CombinedMeshId id) {
    SetRenderQ(CoreGameConfig::Instance()->GetRenderQ(id));
}

int PropsMeshAbstractComponent::RenderQ() {
    const Handle<Material> material = ManagedMaterial();
    return material ? material->Queue() : -1;
}

void PropsMeshAbstractComponent::Enable() {
    if (const Handle<Renderer> renderer = PropsRenderer())
        renderer->SetEnabled(true);
}

void PropsMeshAbstractComponent::Disable() {
    if (const Handle<Renderer> renderer = PropsRenderer())
        renderer->SetEnabled(false);
}

// Also marks it invisible, which ResetOriginalScale undoes along with the scale.
void PropsMeshAbstractComponent::ScaleToZero() {
    transform().SetLocalScale(Vec3(0));
    isInvisible = true;
}

void PropsMeshAbstractComponent::ResetOriginalScale() {
    transform().SetLocalScale(originalScale);
    isInvisible = false;
}

void PropsMeshAbstractComponent::ResetOriginalLocalPosition() {
    transform().SetLocalPosition(originalLocalPosition);
}

Box PropsMeshAbstractComponent::RendererBounds() const {
    const Handle<Renderer> renderer = PropsRenderer();
    return renderer ? renderer->Bounds() : Box{};
}

void PropsMeshAbstractComponent::Reset() {
    transform().SetActive(true);
    // Relies on onWake having recorded the originals: before that both are zero, and the object
    // would shrink to nothing.
    ResetOriginalScale();
    ResetOriginalLocalPosition();
    // Back to the starting values, so the next updateMeshData sees a change: a local scale of 1
    // differs from the stored 0.
    prevPos = Vec3(0);
    prevRot = Quat(1, 0, 0, 0);
    prevScale = Vec3(0);
    shader = nullptr;
    textureTriTop = nullptr;
    textureTriSides = nullptr;
    textureBasic = nullptr;
    isInvisible = false;
    tint = Color(1, 1, 1, 1);
}

void PropsMeshComponent::onWake() {
    // Set before the base wakes, since the base makes the mesh data and hides the renderer through
    // it.
    meshRenderer = Owner().GetOrAdd<MeshRenderer>();
    PropsMeshAbstractComponent::onWake();
}

void PropsMeshComponent::onDestroy() {
    // Cleared first, so CamCombine already answers false while the base is being destroyed.
    meshRenderer = nullptr;
    PropsMeshAbstractComponent::onDestroy();
}

bool PropsMeshComponent::CamCombine() const {
    return isCombinable && meshRenderer;
}

Handle<Tarvo::Mesh> PropsMeshComponent::Mesh() const {
    return meshRenderer ? meshRenderer->GetMesh() : nullptr;
}

Handle<Renderer> PropsMeshComponent::PropsRenderer() const {
    return meshRenderer;
}

} // namespace Tarvo
