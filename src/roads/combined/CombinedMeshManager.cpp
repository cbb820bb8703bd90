/*
 * Keeps at most one live merged mesh per CombinedMeshId, gives it its textures and shading, and
 * forwards props to the mesh that their id names. Registration creates or reuses a scene object,
 * and the texture provider's refresh events set the textures again later. A mesh accepts props
 * once its combining loop has been started, so the order is register, start, add. Two commands
 * drive the manager through events: one registers and starts the configured meshes, the other
 * turns requests to add or remove props into calls. Reset stops the loops but keeps the
 * registrations, while Dispose drops both.
 */
#include "roads/combined/CombinedMeshManager.h"

#include "core/config/CoreGameConfig.h"
#include "core/helpers/Helpers.h"
#include "engine/base/Log.h"
#include "flow/api/ITextureProvider.h"
#include "flow/api/PreloadEvent.h"
#include "roads/api/CurrentRoadSettings.h"
#include "roads/api/GraphicsEvent.h"
#include "roads/combined/CombinedPropsMesh.h"
#include "roads/mesh/SegmentMeshManager.h"

namespace Tarvo {

namespace {

/// The level whose textures the combined meshes take.
constexpr int TEXTURE_LEVEL = 1;

/// Registered, with the ground's, when the runner is on.
constexpr std::array RUNNER_MESHES{CombinedMeshId::PROPS_0, CombinedMeshId::PROPS_1, CombinedMeshId::PROPS_2,
                                   CombinedMeshId::BLOBS,   CombinedMeshId::DECOR_0, CombinedMeshId::PROPS_3,
                                   CombinedMeshId::DECOR_2, CombinedMeshId::DECOR_3};

// Tells where a mesh's texture comes from, and so which refresh event sets it again: LEVEL and
// TRIPLANAR both follow the level textures, GENERAL follows the general ones, and NONE is left
// alone by both.
enum class TextureSet { NONE, LEVEL, GENERAL, TRIPLANAR };

struct MeshTexture {
    TextureSet set = TextureSet::NONE;
    std::string_view name;
};

// Registration and the refresh handlers both consult this table, so a mesh gets the same texture
// either way. An id that is not listed gets none, so a new textured id needs a case here.
MeshTexture textureOf(CombinedMeshId id) {
    switch (id) {
    case CombinedMeshId::GROUND_0:
    case CombinedMeshId::PROPS_2:
    case CombinedMeshId::DECOR_0:
    case CombinedMeshId::DECOR_2:
        return {TextureSet::LEVEL, TextureName::TEX_PROPS_OPAQUE};
    case CombinedMeshId::PROPS_3:
    case CombinedMeshId::DECOR_1:
    case CombinedMeshId::DECOR_3:
        return {TextureSet::LEVEL, TextureName::TEX_PROPS_TRANSPARENT};
    case CombinedMeshId::PROPS_0:
    case CombinedMeshId::PROPS_1:
        return {TextureSet::GENERAL, TextureName::GEN_TEX_PROPS_OPAQUE};
    case CombinedMeshId::BLOBS:
        return {TextureSet::GENERAL, TextureName::GEN_TEX_PROPS_TRANSPARENT};
    case CombinedMeshId::GROUND_1:
        return {TextureSet::TRIPLANAR, {}};
    default:
        return {};
    }
}

} // namespace

void CombinedMeshManager::InitGameActor(Handle<ITextureProvider> textures) {
    if (isInit)
        return;
    // A registration may come before the init and has then created the collection already;
    // replacing it would lose those meshes.
    if (!meshes)
        meshes.emplace();
    textureProvider = std::move(textures);
    // The provider is optional: without one there are no refresh events and setTextures leaves the
    // meshes as they are. Meshes registered before this point get their textures at the next
    // refresh, not here.
    if (textureProvider) {
        textureProvider->AddEventListener(PreloadEvent::EVT_DID_REFRESH_GENERAL_TEXTURES, this,
                                          &CombinedMeshManager::onDidRefreshGeneralTextures);
        textureProvider->AddEventListener(PreloadEvent::EVT_DID_REFRESH_LEVEL_TEXTURES, this,
                                          &CombinedMeshManager::onDidRefreshLevelTextures);
    }
    setReadyForGameInit();
    BasicGameActor::InitGameActor();
}

void CombinedMeshManager::onDidRefreshGeneralTextures() {
    for (const auto& [id, mesh] : *meshes)
        if (mesh && textureOf(id).set == TextureSet::GENERAL)
            setTextures(*mesh, id);
}

void CombinedMeshManager::onDidRefreshLevelTextures() {
    for (const auto& [id, mesh] : *meshes) {
        // The triplanar mesh is refreshed here as well, since its top and side textures are both
        // level textures.
        const TextureSet set = textureOf(id).set;
        if (mesh && (set == TextureSet::LEVEL || set == TextureSet::TRIPLANAR))
            setTextures(*mesh, id);
    }
}

void CombinedMeshManager::setTextures(CombinedPropsMesh& mesh, CombinedMeshId id) const {
    const MeshTexture texture = textureOf(id);
    if (!textureProvider || texture.set == TextureSet::NONE)
        return;
    switch (texture.set) {
    case TextureSet::LEVEL:
        mesh.SetBasicTexture(textureProvider->GetLevelTexture(TEXTURE_LEVEL, texture.name));
        break;
    case TextureSet::GENERAL:
        mesh.SetBasicTexture(textureProvider->GetGeneralTexture(texture.name));
        break;
    // NONE has returned above, so this is the TRIPLANAR case, which takes two textures and ignores
    // the name.
    default:
        mesh.SetTriplanarTextures(textureProvider->GetLevelTexture(TEXTURE_LEVEL, TextureName::TEX_ROAD_TOP),
                                  textureProvider->GetLevelTexture(TEXTURE_LEVEL, TextureName::TEX_ROAD_SIDES));
    }
}

// If the id has a live mesh, that one is returned and object and parent are ignored. Otherwise the
// component goes on the given object, or on a new one named after the id, and the parent, if
// given, is set on whichever object was taken.
Handle<CombinedPropsMesh> CombinedMeshManager::RegisterCombinedMesh(CombinedMeshId id, SceneObject* object,
                                                                    SceneObject* parent, bool logOnFailure) {
    if (!meshes)
        meshes.emplace();
    if (const Handle<CombinedPropsMesh> registered = FindCombinedMesh(id)) {
        if (logOnFailure)
            Log::Warning("CombinedMeshManager : trying to register {} combined mesh while it already has been "
                         "registered...",
                         NameOf(id));
        return registered;
    }
    Handle<SceneObject> owner = object ? Handle<SceneObject>(object) : SceneObject::Create(std::string(NameOf(id)));
    if (parent)
        owner->SetParent(parent);
    const Handle<CombinedPropsMesh> mesh = owner->GetOrAdd<CombinedPropsMesh>();

    setTextures(*mesh, id);
    mesh->SetCombinable(false);
    mesh->SetMeshId(id);

    const CoreGameConfig& config = *CoreGameConfig::Instance();
    mesh->SetRenderQ(config.GetRenderQ(id));
    mesh->SetShadingMode(config.GetShadingMode(id));
    // The engine's blob shadows fall on whatever lies below them, so receiving them takes nothing more.

    // A mesh whose object was destroyed with its scene is registered anew.
    std::erase_if(*meshes, [&](const auto& entry) { return entry.first == id; });
    // Appending moves a mesh that is registered anew to the end of the order: with PROPS_0,
    // PROPS_1 and BLOBS registered, renewing PROPS_0 gives PROPS_1, BLOBS, PROPS_0.
    meshes->emplace_back(id, mesh);
    return mesh;
}

// Callers have to test the result: besides a missing collection or entry, an entry whose mesh was
// destroyed also comes back as a handle that tests false.
Handle<CombinedPropsMesh> CombinedMeshManager::FindCombinedMesh(CombinedMeshId id) const {
    if (!meshes)
        return nullptr;
    const auto found = std::ranges::find(*meshes, id, &Meshes::value_type::first);
    return found == meshes->end() ? nullptr : found->second;
}

// The ids are a copy, so a caller may unregister meshes while walking them, as Dispose does.
std::vector<CombinedMeshId> CombinedMeshManager::RegisteredIds() const {
    std::vector<CombinedMeshId> ids;
    if (meshes)
        for (const auto& [id, mesh] : *meshes)
            if (mesh)
                ids.push_back(id);
    return ids;
}

Handle<CombinedPropsMesh> CombinedMeshManager::getMesh(CombinedMeshId id) {
    if (id == CombinedMeshId::NONE)
        return nullptr;
    if (!meshes) {
        Log::Error("CombinedMeshManager : combined mesh collection not init. Aborting.");
        return nullptr;
    }
    const Handle<CombinedPropsMesh> mesh = FindCombinedMesh(id);
    if (!mesh)
        Log::Error("CombinedMeshManager : Trying to get unregistered combined mesh with id {}", NameOf(id));
    return mesh;
}

void CombinedMeshManager::UnregisterCombinedMesh(CombinedMeshId id) {
    if (const Handle<CombinedPropsMesh> mesh = getMesh(id)) {
        // The entry leaves the collection before the destruction, so nothing that runs during it
        // can find the mesh under this id; the local handle still reaches the mesh.
        std::erase_if(*meshes, [&](const auto& entry) { return entry.first == id; });
        mesh->transform().Destroy();
    } else {
        Log::Warning("Warning : trying to unregister non registered combined mesh with id {}", NameOf(id));
    }
}

void CombinedMeshManager::AddPropsMesh(PropsMeshAbstractComponent* props) {
    if (!props)
        return;
    const CombinedMeshId id = props->MeshId();
    // No combined mesh has this id: registering one for it would only happen again at every add.
    if (id == CombinedMeshId::NONE) {
        // exchange sets the flag and answers its old value, so the warning comes once per manager
        // however many such props arrive.
        if (!std::exchange(hasWarnedOfNone, true))
            Log::Warning("Warning : the props with name {} has no combined mesh id. Props without one are ignored.",
                         props->Owner().Name());
        return;
    }
    Handle<CombinedPropsMesh> mesh = FindCombinedMesh(id);
    if (!mesh) {
        // Called for its error log alone, since the mesh is already known to be absent.
        getMesh(id);
        Log::Warning("Warning : trying to add a props with name {} to an unregistered combined mesh. Will register "
                     "now with default settings. Think of pre registering combined meshes...",
                     props->Owner().Name());
        if (const Handle<SceneObject> parent = props->transform().Parent())
            Log::Warning("Parent name : {}", parent->Name());
        mesh = RegisterCombinedMesh(id, nullptr, nullptr, false);
        Log::Warning("Starting the fever automatically for the combined mesh {}", NameOf(id));
        // Has to precede RegisterPropsMesh, which ignores requests until a first start has made
        // the mesh's lists.
        mesh->StartFever(id);
    }
    mesh->RegisterPropsMesh(props);
}

// Goes through getMesh, so an id that is not registered logs an error and, unlike adding, does not
// register a mesh.
void CombinedMeshManager::RemovePropsMesh(PropsMeshAbstractComponent* props) {
    if (!props)
        return;
    if (const Handle<CombinedPropsMesh> mesh = getMesh(props->MeshId()))
        mesh->UnregisterPropsMesh(props);
}

void CombinedMeshManager::SetFogTransform(const TarvoTransform& /*reference*/) {
    if (!meshes)
        Log::Error("CombinedMeshes Error : trying to set the fog transform while the mesh collection is null...");
}

// Walks a copy of the collection, so a mesh registered or unregistered while the loops start
// cannot invalidate the iteration. StopAllCombineFever and Reset do the same.
void CombinedMeshManager::StartAllCombineFever() {
    if (meshes)
        for (const auto& [id, mesh] : Meshes(*meshes))
            if (mesh)
                mesh->StartFever(id);
}

void CombinedMeshManager::StartCombineFever(CombinedMeshId id) {
    if (const Handle<CombinedPropsMesh> mesh = FindCombinedMesh(id))
        mesh->StartFever(id);
}

void CombinedMeshManager::StopAllCombineFever() {
    if (meshes)
        for (const auto& [id, mesh] : Meshes(*meshes))
            if (mesh)
                mesh->StopFever();
}

void CombinedMeshManager::StopCombineFever(CombinedMeshId id) {
    if (const Handle<CombinedPropsMesh> mesh = FindCombinedMesh(id))
        mesh->StopFever();
}

// The meshes are emptied and their loops stopped, yet they stay registered, so the loops have to
// be started again before anything more is merged.
void CombinedMeshManager::Reset() {
    if (meshes)
        for (const auto& [id, mesh] : Meshes(*meshes))
            if (mesh)
                mesh->Reset();
    BasicGameActor::Reset();
}

void CombinedMeshManager::Dispose() {
    for (const CombinedMeshId id : RegisteredIds())
        UnregisterCombinedMesh(id);
    textureProvider = nullptr;
    meshes.reset();
    BasicGameActor::Dispose();
}

// May run repeatedly: registering then answers the existing meshes, silently because logOnFailure
// is false, and starting a running loop does nothing. The closing event goes out even if no mesh
// was registered, but not in an edition scene.
void CmdInitCombinedMeshes::HandleEvent(std::string_view, IEventData*) {
    if (EditionHelpers::IsInEditionScene() || !combinedMeshManager)
        return;
    const CoreGameConfig& config = *CoreGameConfig::Instance();
    bool hasGround = false;
    // Without "[ROAD]", which the segment registry reports, the meshes hang at the scene's root.
    Handle<SceneObject> road;
    if (config.IsNaturalRoadsEnabled() && segmentMeshManager)
        road = segmentMeshManager->RoadSceneObject();
    if (config.IsNaturalRoadsEnabled() &&
        CurrentRoadSettings::Get().roadStructure.RoadStructureType() != RoadStructureType::NO_MESH) {
        // The ground's component sits on the road object itself, whereas the runner's meshes below
        // get objects of their own as its children. A null road makes the registration create an
        // object for the ground too.
        combinedMeshManager->RegisterCombinedMesh(CombinedMeshId::GROUND_0, road, nullptr, false);
        hasGround = true;
    }
    if (config.IsKeshRunnerEnabled()) {
        for (const CombinedMeshId id : RUNNER_MESHES)
            combinedMeshManager->RegisterCombinedMesh(id, nullptr, road, false);
        // Comes after the registrations because it reaches the meshes that are in the collection
        // at this moment, the ground's among them.
        combinedMeshManager->StartAllCombineFever();
    } else if (hasGround) {
        combinedMeshManager->StartAllCombineFever();
    }
    combinedMeshManager->DispatchEvent(GraphicsEvent::EVT_DID_INIT_COMBINED_MESHES);
}

void CmdInitCombinedMeshes::Dispose() {
    combinedMeshManager = nullptr;
    segmentMeshManager = nullptr;
    CoreGameCommand::Dispose();
}

void CmdUpdateCombinedMesh::HandleEvent(std::string_view type, IEventData* data) {
    auto* event = dynamic_cast<GraphicsEvent*>(data);
    if (!event || !combinedMeshManager)
        return;
    if (type == GraphicsEvent::EVT_CTR_ADD_TO_COMBINED_MESH ||
        type == GraphicsEvent::EVT_CTR_REMOVE_FROM_COMBINED_MESH) {
        if (const Handle<PropsMeshAbstractComponent> props = event->PropsMeshCmpt) {
            if (props->CamCombine()) {
                if (type == GraphicsEvent::EVT_CTR_ADD_TO_COMBINED_MESH)
                    combinedMeshManager->AddPropsMesh(props);
                else
                    combinedMeshManager->RemovePropsMesh(props);
            }
            // Cleared whether or not the props could be combined, so the event does not go on
            // pointing at it after handling.
            event->PropsMeshCmpt = nullptr;
        }
    } else if (type == GraphicsEvent::EVT_CTR_ADD_OBJECT_TO_COMBINED_MESH ||
               type == GraphicsEvent::EVT_CTR_REMOVE_OBJECT_FROM_COMBINED_MESH) {
        // Road objects and their props come with the runner's content.
        if (CoreGameConfig::Instance()->IsKeshRunnerEnabled() && event->RoadObject)
            event->RoadObject = nullptr;
    }
}

void CmdUpdateCombinedMesh::Dispose() {
    combinedMeshManager = nullptr;
    CoreGameCommand::Dispose();
}

} // namespace Tarvo
