/*
 * Moves caught coins towards a magnet and draws a set of coins as one mesh. The magnet keeps a
 * list of props with a pull for each and moves them at the end of every frame until they are
 * unregistered. The mesh component takes quads from the shared pool and keeps them by id as living
 * or sleeping. Its renderer and collider change only when the mesh is rebuilt from the living
 * ones, not when a coin is added.
 */
#include "content/objects/CoinComponents.h"

#include "content/objects/SegmentContentProps.h"
#include "core/helpers/MathTools.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "roads/combined/PropsMeshData.h"

namespace Tarvo {

void CoinMagnetComponent::onWake() {
    registered.clear();
    keys.clear();
}

void CoinMagnetComponent::RegisterProps(const Handle<SegmentContentProps>& prop) {
    if (!prop || std::ranges::any_of(registered, [&](const auto& entry) { return entry.first == prop; }))
        return;
    registered.emplace_back(prop, 1.f);
}

// Removes the prop only when the event data is itself a SegmentContentProps; null or another kind
// of data leaves the list as it is.
void CoinMagnetComponent::unregisterProps(IEventData* data) {
    if (auto* prop = dynamic_cast<SegmentContentProps*>(data))
        std::erase_if(registered, [&](const auto& entry) { return entry.first.Get() == prop; });
}

void CoinMagnetComponent::onLateFrame() {
    keys.clear();
    for (const auto& [prop, factor] : registered)
        keys.push_back(prop);
    for (auto& [prop, factor] : registered) {
        if (!prop)
            continue;
        const Vec3 from = prop->Owner().Position();
        // Covers a share of the remaining gap, not a fixed distance: with a frame of 0.02 s and a
        // factor of 1 that is 2% of it, and ten frames later, at a factor of 2, 4%.
        prop->Owner().SetPosition(from + (Owner().Position() - from) * (Time().delta * factor));
        factor += 0.1f;
    }
    Log::Info("count : {}", registered.size());
}

void CoinMesh::Describe(Fields& fields) {
    ComponentDispatcher::Describe(fields);
    fields("coinMat", coinMat);
}

void CoinMesh::onWake() {
    ComponentDispatcher::onWake();
    // Fetched before initMesh, which empties this collider.
    meshCollider = Owner().Get<MeshCollider>();
    initMesh();
}

void CoinMesh::initMesh() {
    meshRenderer = Owner().Get<MeshRenderer>();
    if (!meshRenderer)
        meshRenderer = Owner().Add<MeshRenderer>();
    if (coinMat)
        meshRenderer->SetSharedMaterial(coinMat);
    if (meshCollider)
        meshCollider->SetVertices({});
}

void CoinMesh::onStart() {
    for (const Vec3& at : {Vec3{0, 0, -1}, Vec3{0, 0, 0}, Vec3{1, 1, 1}, Vec3{0, 0, 1}, Vec3{-1, 0, 0}, Vec3{1, 0, 0}})
        AddCoin(at, Axis::FORWARD);
}

void CoinMesh::AddCoin(const Vec3& position, const Vec3& normalDirection) {
    const Handle<QuadPrimitivePoolable> quad = QuadPrimitivePool::GetPooledQuad();
    if (!quad)
        return;
    if (!quad->IsInit())
        quad->InitGameElement();
    // Comes after the initialisation above, which a quad fresh from the pool may still need.
    quad->SetPosition(position, normalDirection);
    livingCoins[quad->UniqueId()] = quad;
}

void CoinMesh::RemoveCoin(std::int64_t id) {
    if (const auto found = livingCoins.find(id); found != livingCoins.end()) {
        sleepingCoins[id] = found->second;
        livingCoins.erase(found);
        if (const auto collider = colliders.find(id); collider != colliders.end() && collider->second)
            collider->second->SetTrigger(false);
    }
    RebuildMesh();
}

void CoinMesh::RebuildMesh() {
    vertices.clear();
    normals.clear();
    uv.clear();
    MeshData data;
    for (const int index : MathTools::CreateMultipleQuadsIndices(static_cast<int>(livingCoins.size())))
        data.indices.push_back(static_cast<std::uint32_t>(index));
    for (const auto& [id, quad] : livingCoins) {
        if (!quad)
            continue;
        vertices.insert(vertices.end(), quad->GetVertices().begin(), quad->GetVertices().end());
        // Four corners for each quad, in the order of its vertices, so a quad has to supply four
        // vertices and four normals for the arrays to line up.
        uv.insert(uv.end(), {Vec2{0, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{1, 0}});
        normals.insert(normals.end(), quad->GetNormals().begin(), quad->GetNormals().end());
    }
    // Copied, not moved: the collider below still needs the vertices after the mesh data has been
    // handed over.
    data.positions = vertices;
    data.normals = normals;
    data.uvs = uv;
    if (meshRenderer)
        meshRenderer->SetMesh(std::move(data));
    if (meshCollider)
        meshCollider->SetVertices(vertices);
}

// Ids come in ascending order, as a copy, so a caller can remove coins while walking through them.
std::vector<std::int64_t> CoinMesh::LivingIds() const {
    std::vector<std::int64_t> ids;
    for (const auto& [id, quad] : livingCoins)
        ids.push_back(id);
    return ids;
}

} // namespace Tarvo
