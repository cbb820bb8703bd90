#pragma once

#include "core/elements/GameElement.h"
#include "engine/math/Math.h"
#include "services/SharedPool.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Tarvo {

class Mesh;

/// A copy of a props mesh's geometry, in its own mesh space. Never changed once made: a new copy replaces it whole.
struct PropsGeometry {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    /// Empty when the mesh has no texture coordinates.
    std::vector<Vec2> uvs;
    /// Sub-mesh 0's triangles.
    std::vector<std::uint32_t> indices;
};

/// What a combined mesh's worker reads of one props mesh: its geometry, its placement and whether it moved. The main
/// thread writes it; every operation takes its own lock, so either thread may call any of them.
class PropsMeshShare {
public:
    /// What a worker takes for one pass.
    struct View {
        std::shared_ptr<const PropsGeometry> geometry;
        /// Grows with each new geometry.
        std::uint64_t geometryRevision = 0;
        /// Translation x rotation x lossy scale.
        Mat4 matrix{1};
        bool isDirty = false;
        /// Grows with each change; MarkClean takes it back.
        std::uint64_t changes = 0;
    };

    View Read() const;
    void SetGeometry(std::shared_ptr<const PropsGeometry> value);
    std::shared_ptr<const PropsGeometry> Geometry() const;
    /// Marks it dirty when the placement differs from the last one by more than the usual tolerance.
    void SetPlacement(const Vec3& position, const Quat& rotation, const Vec3& scale, const Vec3& localScale);
    void MarkDirty();
    /// Clean only if nothing changed since `view` was read, so that a change made during a pass is merged by the next.
    void MarkClean(const View& view);
    bool IsDirty() const;

    // Where it lies in its combined mesh's buffers; only that mesh's passes use them.
    void SetOffsets(int vertexOffset, int indexOffset);
    int VertexOffset() const;
    int IndexOffset() const;
    void SetIndex(int value);
    int Index() const;
    /// The geometry that its combined mesh's buffers hold, which a pass transforms: a newer one waits for a rebuild.
    void SetMerged(const View& view);
    std::shared_ptr<const PropsGeometry> MergedGeometry() const;
    /// A new geometry came after the one merged.
    bool HasNewGeometry() const;

    void SetName(std::string value);
    std::string Name() const;

private:
    mutable std::mutex lock;
    std::shared_ptr<const PropsGeometry> geometry;
    std::uint64_t geometryRevision = 0;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    Vec3 localScale{1};
    bool isDirty = false;
    std::uint64_t changes = 0;
    int vertexOffset = 0;
    int indexOffset = 0;
    int index = 0;
    std::shared_ptr<const PropsGeometry> merged;
    std::uint64_t mergedRevision = 0;
    std::string name;
};

/// A props mesh's copy of its mesh data, for merging. Main thread only; the merge reads it through Share().
class PropsMeshDataBehaviour : public GameElement {
public:
    /// Takes the mesh; with `copyData`, a new copy of its positions, first texture coordinates and triangles.
    void SetMesh(Tarvo::Mesh* value, bool copyData);
    Handle<Tarvo::Mesh> Mesh() const { return mesh; }

    int VertexCount() const;
    /// A zero vector out of range.
    Vec3 GetVertex(int index) const;
    std::vector<Vec3> vertices() const;
    bool hasUv() const { return hasTextureCoordinates; }
    std::vector<Vec2> uv() const;
    int IndicesCount() const;
    Vec3 GetNormal(int index) const;
    std::vector<Vec3> normals() const;
    bool HasNormals() const;

    void SetOffsets(int vertexOffset, int indexOffset) { share->SetOffsets(vertexOffset, indexOffset); }
    void IncrementOffsets(int vertexIncrement, int indexIncrement);
    int VertexOffset() const { return share->VertexOffset(); }
    int IndexOffset() const { return share->IndexOffset(); }

    /// World position, rotation and lossy scale, and the local scale.
    void SetPlacement(const Vec3& position, const Quat& rotation, const Vec3& scale, const Vec3& localScale) {
        share->SetPlacement(position, rotation, scale, localScale);
    }
    void SetDirty() { share->MarkDirty(); }
    bool IsDirty() const { return share->IsDirty(); }
    bool isInvisible = false;
    std::string name;

    /// A reset gives it a new one, so that a combined mesh still holding the old one never sees another mesh's data.
    const std::shared_ptr<PropsMeshShare>& Share() const { return share; }

    void Reset() override;
    void Dispose() override;

private:
    const PropsGeometry* geometry() const { return share->Geometry().get(); }

    Handle<Tarvo::Mesh> mesh;
    bool hasTextureCoordinates = false;
    std::shared_ptr<PropsMeshShare> share = std::make_shared<PropsMeshShare>();
};

/// A unit quad in the XY plane, for blob shadows.
class QuadPrimitivePoolable : public GameElement {
public:
    QuadPrimitivePoolable();

    Vec3 Position() const { return position; }
    const std::vector<Vec3>& GetVertices() const { return vertices; }
    const std::vector<Vec3>& GetNormals() const { return normals; }
    /// Centres the quad on `value`; the normal direction has no effect.
    void SetPosition(const Vec3& value, const Vec3& normalDirection);

private:
    Vec3 position{0};
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
};

using PropsMeshDataPool = SharedPool<PropsMeshDataBehaviour>;

struct QuadPrimitivePool : SharedPool<QuadPrimitivePoolable> {
    static Handle<QuadPrimitivePoolable> GetPooledQuad() { return GetPooledObject(); }
};

} // namespace Tarvo
