/*
 * Merges many props into one mesh through a coroutine loop that alternates between a worker
 * thread, which changes the merged arrays, and the main thread, which hands them to the renderer.
 * Register and unregister requests only queue an entry; a later pass takes in arrivals, drops
 * leavers and places the vertices of dirty props. After an upload the main step switches off the
 * newly merged props' own renderers. Requests are ignored until StartFever has run once, and
 * StopFever swaps in new buffers. Where the three shared locks nest, the order is
 * waitRegisterLock, propsLock, combineLock.
 */
#include "roads/combined/CombinedPropsMesh.h"

#include "core/config/CoreGameConfig.h"
#include "core/threading/Task.h"
#include "engine/base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "roads/combined/PropsMeshData.h"

#include <atomic>

namespace Tarvo {

namespace {

constexpr int WAITING_CAPACITY = 100;
constexpr int BUFFER_CAPACITY = 15000;

/// The running game's one set of locks, which every combined mesh and its worker share.
struct SharedCombinedMeshLocks {
    // Shared ownership lets a pass that is still running keep the locks even if this holder is
    // gone.
    std::shared_ptr<CombinedMeshLocks> locks = std::make_shared<CombinedMeshLocks>();
};

using Guard = std::scoped_lock<std::recursive_mutex>;

} // namespace

/// Only the loop's worker and the main step, which alternate, touch what no lock guards.
struct CombinedPropsMesh::Buffers {
    explicit Buffers(std::shared_ptr<CombinedMeshLocks> locks) : locks(std::move(locks)) {}

    void makeLists(int indicesCount);
    /// Whether a pass would change anything: props wait to come or go, or one has moved or has a new geometry.
    bool hasWork() const;
    void workerPass();
    void drain();
    /// Answers whether the buffers were rebuilt.
    bool clean();
    CombinerState update(bool rebuilt);
    /// Under combineLock.
    void append(const Entry& entry);

    std::shared_ptr<CombinedMeshLocks> locks;
    /// Until the loop first starts there are no lists, and requests are ignored.
    bool hasLists = false;
    ConcurrentList<Entry> registeredProps;
    ConcurrentList<Entry> waitingForUnregister;
    ConcurrentList<Entry> waitingRegister;
    // Merged props whose own renderers are still on; afterPass switches them off after a pass that
    // changed the mesh.
    ConcurrentList<Entry> lastRegistered;
    ConcurrentList<Vec3> vertices;
    ConcurrentList<Vec2> uvs;
    ConcurrentList<std::uint32_t> indices;
    /// Under propsLock.
    bool hasTheFever = false;
    // Whose turn it is: true for the worker, false for the main step.
    std::atomic<bool> jobReady = true;
    std::atomic<CombinerState> state = CombinerState::NONE;
};

void CombinedPropsMesh::Buffers::makeLists(int indicesCount) {
    if (hasLists)
        return;
    waitingForUnregister.Resize(WAITING_CAPACITY, false);
    waitingRegister.Resize(WAITING_CAPACITY, false);
    vertices.Resize(BUFFER_CAPACITY, false);
    uvs.Resize(BUFFER_CAPACITY, false);
    indices.Resize(indicesCount, true);
    hasLists = true;
}

bool CombinedPropsMesh::Buffers::hasWork() const {
    const Guard waiting(locks->waitRegisterLock);
    const Guard props(locks->propsLock);
    // A dirty props counts only under the fever, because update leaves it dirty otherwise and the
    // loop would keep waking the worker for nothing.
    return waitingRegister.Count() > 0 || waitingForUnregister.Count() > 0 ||
           std::ranges::any_of(registeredProps, [&](const Entry& entry) {
               return entry->HasNewGeometry() || (hasTheFever && entry->IsDirty());
           });
}

// drain and clean append raw geometry, so update, which places it, has to follow them. jobReady
// falls last because that hands the state and the arrays to the main step.
void CombinedPropsMesh::Buffers::workerPass() {
    drain();
    const bool rebuilt = clean();
    state = update(rebuilt);
    jobReady = false;
}

void CombinedPropsMesh::Buffers::drain() {
    const Guard waiting(locks->waitRegisterLock);
    const int count = waitingRegister.Count();
    for (int i = 0; i < count; ++i) {
        const Entry entry = waitingRegister.Item(i);
        const Guard props(locks->propsLock);
        if (registeredProps.Contains(entry))
            continue;
        // append copies the vertices untransformed, so the props has to be dirty for update to
        // apply its matrix.
        entry->MarkDirty();
        registeredProps.Add(entry);
        entry->SetIndex(registeredProps.Count() - 1);
        {
            const Guard combine(locks->combineLock);
            append(entry);
        }
        lastRegistered.Add(entry);
    }
    indices.RefreshArray(0);
    waitingRegister.Clear();
}

bool CombinedPropsMesh::Buffers::clean() {
    const Guard props(locks->propsLock);
    // Copied and emptied in one step under the list's own monitor, so a removal requested
    // afterwards stays queued for the next pass.
    std::vector<Entry> pending;
    {
        const std::scoped_lock<const Monitor> taken(waitingForUnregister);
        pending = waitingForUnregister.ToArray();
        waitingForUnregister.Clear();
    }
    bool changed = false;
    // Remove stands on the left so that it still runs for the remaining entries once changed is
    // true.
    for (const Entry& entry : pending)
        changed = registeredProps.Remove(entry) || changed;
    // A props whose mesh was rebuilt takes another place in the buffers, as one that left would.
    for (const Entry& entry : registeredProps)
        changed = changed || entry->HasNewGeometry();
    if (!changed)
        return false;

    // A props that leaves shifts those behind it, so the arrays are rebuilt whole. With props of
    // 4, 8 and 4 vertices at offsets 0, 4 and 12, removing the first puts the others at 0 and 8.
    const Guard combine(locks->combineLock);
    vertices.Clear();
    indices.Clear();
    uvs.Clear();
    int index = 0;
    for (const Entry& entry : registeredProps) {
        entry->SetIndex(index++);
        append(entry);
        entry->MarkDirty();
    }
    indices.RefreshArray(0);
    return true;
}

CombinedPropsMesh::CombinerState CombinedPropsMesh::Buffers::update(bool rebuilt) {
    const Guard props(locks->propsLock);
    // When the last props has left, rebuilt is true and SUCCESS makes the main step upload the now
    // empty mesh.
    if (!hasTheFever || registeredProps.Count() == 0)
        return rebuilt ? CombinerState::SUCCESS : CombinerState::SKIP;
    bool transformed = false;
    for (const Entry& entry : registeredProps) {
        const PropsMeshShare::View view = entry->Read();
        if (!view.isDirty)
            continue;
        // Taken as it was appended, not from the view: geometry rebuilt since then may have
        // another vertex count, and writing it at the old offset could run into the next props.
        const std::shared_ptr<const PropsGeometry> merged = entry->MergedGeometry();
        const int offset = entry->VertexOffset();
        {
            const Guard combine(locks->combineLock);
            // Vertex 2 of a props at offset 4 is written to position 6. The fourth component of 1
            // lets the matrix's translation take effect.
            std::vector<Vec3>& positions = vertices.List();
            if (merged)
                for (size_t k = 0; k < merged->vertices.size(); ++k)
                    positions.at(static_cast<size_t>(offset) + k) = Vec3(view.matrix * Vec4(merged->vertices[k], 1));
        }
        entry->MarkClean(view);
        transformed = true;
    }
    return transformed || rebuilt ? CombinerState::SUCCESS : CombinerState::SKIP;
}

void CombinedPropsMesh::Buffers::append(const Entry& entry) {
    const PropsMeshShare::View view = entry->Read();
    entry->SetMerged(view);
    const int vertexOffset = vertices.Count();
    entry->SetOffsets(vertexOffset, indices.Count());
    if (!view.geometry)
        return;
    const PropsGeometry& geometry = *view.geometry;
    vertices.AddRange(geometry.vertices);
    // The engine's meshes take texture coordinates for every vertex or for none.
    if (geometry.uvs.size() == geometry.vertices.size())
        uvs.AddRange(geometry.uvs);
    else
        uvs.AddRange(std::vector<Vec2>(geometry.vertices.size(), Vec2(0)));
    // The geometry is shared and const, so a copy is shifted. At vertex offset 4 a triangle 0, 1,
    // 2 becomes 4, 5, 6.
    std::vector<std::uint32_t> shifted = geometry.indices;
    for (std::uint32_t& index : shifted)
        index += static_cast<std::uint32_t>(vertexOffset);
    indices.AddRange(shifted);
}

CombinedPropsMesh::CombinedPropsMesh() : buffers(std::make_shared<Buffers>(The<SharedCombinedMeshLocks>().locks)) {}

CombinedPropsMesh::~CombinedPropsMesh() = default;

void CombinedPropsMesh::onWake() {
    matrix = Mat4(1);
    protectMaterial = true;
    PropsMeshComponent::onWake();
    if (meshRenderer)
        meshRenderer->SetEnabled(true);
    isCombinable = false;
}

// The merged vertices already carry the props' matrices, and a placement of this object would be
// applied on top, so its position, rotation and local scale are neutral.
void CombinedPropsMesh::onEnable() {
    transform().SetPosition(Vec3(0));
    transform().SetRotation(Quat(1, 0, 0, 0));
    transform().SetLocalScale(Vec3(1));
}

bool CombinedPropsMesh::HasTheFever() const {
    const Guard props(buffers->locks->propsLock);
    return buffers->hasTheFever;
}

void CombinedPropsMesh::StartFever(CombinedMeshId id) {
    if (HasTheFever())
        return;
    clearInternals();
    buffers->makeLists(CoreGameConfig::Instance()->GetIndicesCount(id));
    buffers->jobReady = true;
    combineRoutine = StartRoutineAsync(*this, loop(buffers, this), &task);
    // The loop may make its first pass before the fever is set. That pass merges without placing,
    // and the props stay dirty for the next one.
    const Guard props(buffers->locks->propsLock);
    buffers->hasTheFever = true;
}

// Props that are already merged are not carried over and have to be registered again. Those still
// waiting move to the new buffers, as do those whose renderers are yet to be switched off.
void CombinedPropsMesh::StopFever() {
    combineRoutine.Stop();
    combineRoutine = {};
    task = nullptr;
    // A pass under way finishes on the buffers it has; the next loop starts on new ones, with what still waits.
    auto fresh = std::make_shared<Buffers>(buffers->locks);
    if (buffers->hasLists) {
        fresh->makeLists(static_cast<int>(buffers->indices.NoHeapArray().size()));
        const Guard waiting(buffers->locks->waitRegisterLock);
        fresh->waitingRegister.AddRange(buffers->waitingRegister.ToArray());
        fresh->lastRegistered.AddRange(buffers->lastRegistered.ToArray());
    }
    buffers = fresh;
    clearInternals();
    const Guard props(buffers->locks->propsLock);
    buffers->hasTheFever = false;
    buffers->jobReady = true;
}

void CombinedPropsMesh::clearInternals() {
    {
        const Guard props(buffers->locks->propsLock);
        buffers->registeredProps.Clear();
        buffers->waitingForUnregister.Clear();
    }
    const Guard combine(buffers->locks->combineLock);
    buffers->vertices.Clear();
    buffers->uvs.Clear();
    buffers->indices.Clear();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a routine keeps its arguments.
Routine CombinedPropsMesh::loop(std::shared_ptr<Buffers> buffers, Handle<CombinedPropsMesh> owner) {
    // Each round takes the turn that jobReady names: the worker's pass ends by clearing it, the
    // main step by setting it. The component is touched on the main thread alone and tested after
    // each return there, because it may have been destroyed meanwhile.
    for (;;) {
        if (buffers->jobReady) {
            co_await ThreadHop::JumpBack;
            buffers->workerPass();
        } else {
            co_await ThreadHop::JumpToMain;
            if (!owner)
                co_return;
            owner->afterPass(*buffers);
            buffers->jobReady = true;
            // Waking the worker costs more than looking, so a pass that would find nothing to do is passed over here.
            while (!buffers->hasWork()) {
                buffers->state = CombinerState::SKIP;
                ++owner->completedPasses;
                co_await NextFrame{};
                if (!owner)
                    co_return;
            }
        }
    }
}

void CombinedPropsMesh::afterPass(Buffers& done) {
    ++completedPasses;
    if (done.state != CombinerState::SUCCESS)
        return;
    // Comes first so that no props is hidden before the merged mesh holds it.
    upload(done);
    std::vector<Entry> merged;
    {
        const std::scoped_lock<const Monitor> taken(done.lastRegistered);
        merged = done.lastRegistered.ToArray();
        done.lastRegistered.Clear();
    }
    for (const Entry& entry : merged)
        if (const Handle<PropsMeshAbstractComponent> props = ownerOf(entry))
            props->EnableRenderer(false);
    forgetOwnersThatLeft();
}

void CombinedPropsMesh::upload(Buffers& done) {
    if (!meshRenderer)
        return;
    const Guard combine(done.locks->combineLock);
    Tarvo::MeshData data;
    if (done.vertices.Count() > 0) {
        data.positions = done.vertices.ToArray();
        data.uvs = done.uvs.ToArray();
        data.indices = done.indices.NoHeapArray();
    }
    meshRenderer->SetMesh(std::move(data));
}

Handle<PropsMeshAbstractComponent> CombinedPropsMesh::ownerOf(const Entry& entry) const {
    const auto found = std::ranges::find(owners, entry, &PropsOwner::first);
    return found == owners.end() ? nullptr : found->second;
}

void CombinedPropsMesh::forgetOwnersThatLeft() {
    // Both locks are needed together: drain takes entries from one list into the other, and
    // looking at them separately could miss one in both and forget its owner.
    const Guard waiting(buffers->locks->waitRegisterLock);
    const Guard props(buffers->locks->propsLock);
    std::erase_if(owners, [&](const PropsOwner& owner) {
        return !owner.second ||
               (!buffers->registeredProps.Contains(owner.first) && !buffers->waitingRegister.Contains(owner.first));
    });
}

void CombinedPropsMesh::RegisterPropsMesh(PropsMeshAbstractComponent* props) {
    if (!buffers->hasLists || !props || !props->CamCombine())
        return;
    props->InitMeshData();
    const PropsMeshDataBehaviour* data = props->MeshData();
    if (!data)
        return;
    const Entry entry = data->Share();
    // A removal asked for before this request is void: the last request wins.
    buffers->waitingForUnregister.Remove(entry);
    {
        const Guard waiting(buffers->locks->waitRegisterLock);
        buffers->waitingRegister.Add(entry);
    }
    if (!ownerOf(entry))
        owners.emplace_back(entry, props);
}

void CombinedPropsMesh::UnregisterPropsMesh(PropsMeshAbstractComponent* props) {
    if (!buffers->hasLists || !props || !props->CamCombine())
        return;
    const PropsMeshDataBehaviour* data = props->MeshData();
    if (!data) {
        Log::Error("Error : trying to unregister a props with null custom mesh data. Aborting.");
        return;
    }
    const Entry entry = data->Share();
    {
        const Guard waiting(buffers->locks->waitRegisterLock);
        const std::scoped_lock<const Monitor> taken(buffers->waitingRegister);
        // Otherwise the next drain would merge the props after all. The lock keeps drain out,
        // which walks this list by index.
        std::erase(buffers->waitingRegister.List(), entry);
    }
    buffers->waitingForUnregister.Add(entry);
}

void CombinedPropsMesh::enableRegisteredProps(bool enable) {
    const Guard props(buffers->locks->propsLock);
    for (const Entry& entry : buffers->registeredProps)
        if (const Handle<PropsMeshAbstractComponent> owner = ownerOf(entry))
            owner->EnableRenderer(enable);
}

int CombinedPropsMesh::RegisteredCount() const {
    return buffers->registeredProps.Count();
}

int CombinedPropsMesh::MergedVertexCount() const {
    return buffers->vertices.Count();
}

// NONE until the first pass ends, and again after StopFever, which installs new buffers.
CombinedPropsMesh::CombinerState CombinedPropsMesh::LastState() const {
    return buffers->state;
}

void CombinedPropsMesh::Reset() {
    // Stopping first keeps the loop from uploading over the empty mesh set below.
    StopFever();
    {
        const Guard combine(buffers->locks->combineLock);
        if (meshRenderer)
            meshRenderer->SetMesh(Tarvo::MeshData{});
    }
    PropsMeshComponent::Reset();
}

void CombinedPropsMesh::Dispose() {
    Reset();
    PropsMeshComponent::Dispose();
}

} // namespace Tarvo
