/*
 * Holds the copied geometry, placement and merge bookkeeping of one props mesh, and hands them
 * between the main thread and a merging worker. PropsMeshDataBehaviour copies a mesh into a fresh
 * PropsGeometry and passes it to its PropsMeshShare, where each operation locks for itself. A
 * worker takes a View with Read, works on it without the lock, then reports back with SetMerged
 * and MarkClean. Two counters tie this together: one for geometry replaced since the merge, one
 * for changes made since the read. A separate quad primitive keeps its own corners and uses no
 * share.
 */
#include "roads/combined/PropsMeshData.h"

#include "engine/render/Mesh.h"

namespace Tarvo {

namespace {

/// The tolerance of vector and rotation equality.
bool differs(const Vec3& a, const Vec3& b) {
    return !Approximately(a, b);
}

bool differs(const Quat& a, const Quat& b) {
    return !Approximately(a, b);
}

// An index outside the list gives zero rather than failing: in a list of 4, both -1 and 4 do.
template <class T>
T at(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : T(0);
}

} // namespace

PropsMeshShare::View PropsMeshShare::Read() const {
    const std::scoped_lock guard(lock);
    // Applied right to left: scale, then rotation, then translation. With scale 2, no rotation and
    // position (10, 0, 0), the vertex (1, 0, 0) lands at (12, 0, 0).
    const Mat4 matrix = glm::translate(Mat4(1), position) * glm::mat4_cast(rotation) * glm::scale(Mat4(1), scale);
    // All parts are taken under one lock, so geometry, matrix and change count belong to the same
    // moment. The geometry is shared, not copied.
    return {geometry, geometryRevision, matrix, isDirty, changes};
}

// Replaces the pointer only; a worker holding the previous geometry through its View keeps it
// alive. The dirty flag is left alone, so callers that want a merge also call MarkDirty.
void PropsMeshShare::SetGeometry(std::shared_ptr<const PropsGeometry> value) {
    const std::scoped_lock guard(lock);
    geometry = std::move(value);
    ++geometryRevision;
    ++changes;
}

std::shared_ptr<const PropsGeometry> PropsMeshShare::Geometry() const {
    const std::scoped_lock guard(lock);
    return geometry;
}

void PropsMeshShare::SetPlacement(const Vec3& newPosition, const Quat& newRotation, const Vec3& newScale,
                                  const Vec3& newLocalScale) {
    const std::scoped_lock guard(lock);
    // Must run before the new values are stored, or nothing would ever differ.
    if (differs(newPosition, position) || differs(newRotation, rotation) || differs(newLocalScale, localScale)) {
        isDirty = true;
        ++changes;
    }
    position = newPosition;
    rotation = newRotation;
    scale = newScale;
    localScale = newLocalScale;
}

void PropsMeshShare::MarkDirty() {
    const std::scoped_lock guard(lock);
    isDirty = true;
    ++changes;
}

void PropsMeshShare::MarkClean(const View& view) {
    const std::scoped_lock guard(lock);
    // If Read saw 5 changes and the props then moved, the count is 6 and the dirty flag stays for
    // the next pass.
    if (changes == view.changes)
        isDirty = false;
}

bool PropsMeshShare::IsDirty() const {
    const std::scoped_lock guard(lock);
    return isDirty;
}

void PropsMeshShare::SetOffsets(int newVertexOffset, int newIndexOffset) {
    const std::scoped_lock guard(lock);
    vertexOffset = newVertexOffset;
    indexOffset = newIndexOffset;
}

int PropsMeshShare::VertexOffset() const {
    const std::scoped_lock guard(lock);
    return vertexOffset;
}

int PropsMeshShare::IndexOffset() const {
    const std::scoped_lock guard(lock);
    return indexOffset;
}

void PropsMeshShare::SetIndex(int value) {
    const std::scoped_lock guard(lock);
    index = value;
}

int PropsMeshShare::Index() const {
    const std::scoped_lock guard(lock);
    return index;
}

// Records the geometry of the View, not the current one, since a newer copy may have arrived after
// the read.
void PropsMeshShare::SetMerged(const View& view) {
    const std::scoped_lock guard(lock);
    merged = view.geometry;
    mergedRevision = view.geometryRevision;
}

std::shared_ptr<const PropsGeometry> PropsMeshShare::MergedGeometry() const {
    const std::scoped_lock guard(lock);
    return merged;
}

bool PropsMeshShare::HasNewGeometry() const {
    const std::scoped_lock guard(lock);
    // Both counters start at 0, so a share without geometry has nothing new; the first SetGeometry
    // makes it 1 against 0, until SetMerged takes that revision.
    return geometryRevision != mergedRevision;
}

void PropsMeshShare::SetName(std::string value) {
    const std::scoped_lock guard(lock);
    name = std::move(value);
}

std::string PropsMeshShare::Name() const {
    const std::scoped_lock guard(lock);
    return name;
}

void PropsMeshDataBehaviour::SetMesh(Tarvo::Mesh* value, bool copyData) {
    mesh = value;
    // An assumption for when no copy is made; with a copy, the actual coordinates decide below.
    if (value)
        hasTextureCoordinates = true;
    // A null mesh clears the handle but leaves the earlier copy in the share.
    if (!copyData || !value)
        return;
    const MeshData& data = value->GetData();
    // A new object each time, because a worker may still be reading the previous one.
    auto copy = std::make_shared<PropsGeometry>();
    copy->vertices = data.positions;
    copy->normals = data.normals;
    copy->uvs = data.uvs;
    copy->indices = data.indices;
    hasTextureCoordinates = !copy->uvs.empty();
    share->SetGeometry(std::move(copy));
}

int PropsMeshDataBehaviour::VertexCount() const {
    // The pointer is borrowed: the share holds the geometry until the next SetGeometry or Reset,
    // so it must not be kept beyond the call.
    const PropsGeometry* copy = geometry();
    return copy ? static_cast<int>(copy->vertices.size()) : 0;
}

Vec3 PropsMeshDataBehaviour::GetVertex(int index) const {
    const PropsGeometry* copy = geometry();
    return copy ? at(copy->vertices, index) : Vec3(0);
}

std::vector<Vec3> PropsMeshDataBehaviour::vertices() const {
    const PropsGeometry* copy = geometry();
    return copy ? copy->vertices : std::vector<Vec3>();
}

std::vector<Vec2> PropsMeshDataBehaviour::uv() const {
    const PropsGeometry* copy = geometry();
    return copy ? copy->uvs : std::vector<Vec2>();
}

int PropsMeshDataBehaviour::IndicesCount() const {
    const PropsGeometry* copy = geometry();
    return copy ? static_cast<int>(copy->indices.size()) : 0;
}

Vec3 PropsMeshDataBehaviour::GetNormal(int index) const {
    const PropsGeometry* copy = geometry();
    return copy ? at(copy->normals, index) : Vec3(0);
}

std::vector<Vec3> PropsMeshDataBehaviour::normals() const {
    const PropsGeometry* copy = geometry();
    return copy ? copy->normals : std::vector<Vec3>();
}

bool PropsMeshDataBehaviour::HasNormals() const {
    const PropsGeometry* copy = geometry();
    return copy && !copy->normals.empty();
}

// Reads and writes under separate locks, so the sum holds only if nobody else sets the offsets in
// between.
void PropsMeshDataBehaviour::IncrementOffsets(int vertexIncrement, int indexIncrement) {
    share->SetOffsets(share->VertexOffset() + vertexIncrement, share->IndexOffset() + indexIncrement);
}

void PropsMeshDataBehaviour::Reset() {
    mesh = nullptr;
    hasTextureCoordinates = false;
    isInvisible = false;
    name.clear();
    // Replaced rather than cleared, so revisions, offsets and the dirty flag start afresh while
    // holders of the old share keep its contents.
    share = std::make_shared<PropsMeshShare>();
    GameElement::Reset();
}

void PropsMeshDataBehaviour::Dispose() {
    Reset();
    GameElement::Dispose();
}

// The normals are copied from the vertices, which works because the header declares `vertices`
// first and members are initialised in that order.
QuadPrimitivePoolable::QuadPrimitivePoolable()
    : vertices{{1, 1, 0}, {1, -1, 0}, {-1, 1, 0}, {-1, -1, 0}}, normals(vertices) {}

void QuadPrimitivePoolable::SetPosition(const Vec3& value, const Vec3& /*normalDirection*/) {
    position = value;
    // Rebuilt from the centre rather than shifted, so repeated calls do not add up. For (2, 3, 5)
    // the corners are (3, 4, 5), (3, 2, 5), (1, 4, 5) and (1, 2, 5).
    vertices = {{value.x + 1, value.y + 1, value.z},
                {value.x + 1, value.y - 1, value.z},
                {value.x - 1, value.y + 1, value.z},
                {value.x - 1, value.y - 1, value.z}};
}

} // namespace Tarvo
