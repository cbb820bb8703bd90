#pragma once

#include "core/events/ComponentDispatcher.h"
#include "engine/math/Math.h"

#include <map>
#include <vector>

namespace Tarvo {

class BoxCollider;
class Material;
class MeshCollider;
class MeshRenderer;
class QuadPrimitivePoolable;
class SegmentContentProps;

/// Pulls the coin props that touched it towards itself, faster each frame.
class CoinMagnetComponent final : public Component {
public:
    void onWake() override;
    void onLateFrame() override;
    /// Once; a prop registered already keeps its pull.
    void RegisterProps(const Handle<SegmentContentProps>& prop);
    void unregisterProps(IEventData* data);
    int RegisteredCount() const { return static_cast<int>(registered.size()); }

private:
    std::vector<std::pair<Handle<SegmentContentProps>, float>> registered;
    std::vector<Handle<SegmentContentProps>> keys;
};

/// Draws coins as one mesh of quads. It adds six coins as it starts, and draws them once a removal rebuilds its mesh.
class CoinMesh final : public ComponentDispatcher {
public:
    void Describe(Fields& fields) override;
    void onWake() override;
    void onStart() override;

    void AddCoin(const Vec3& position, const Vec3& normalDirection);
    /// Rebuilds the mesh, whether or not the coin was drawn.
    void RemoveCoin(std::int64_t id);
    void RebuildMesh();
    int LivingCount() const { return static_cast<int>(livingCoins.size()); }
    std::vector<std::int64_t> LivingIds() const;

private:
    void initMesh();

    Handle<MeshRenderer> meshRenderer;
    Handle<Material> coinMat;
    std::map<std::int64_t, Handle<BoxCollider>> colliders;
    std::map<std::int64_t, Handle<QuadPrimitivePoolable>> livingCoins;
    std::map<std::int64_t, Handle<QuadPrimitivePoolable>> sleepingCoins;
    Handle<MeshCollider> meshCollider;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uv;
};

} // namespace Tarvo
