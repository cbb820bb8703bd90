#pragma once

#include "core/threading/ConcurrentList.h"
#include "engine/scene/Routine.h"
#include "roads/combined/PropsMeshAbstractComponent.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Tarvo {

class PropsMeshShare;
class Task;

/// A mesh that other meshes are merged into by a loop of its own.
class ICombinedMesh : public virtual Object {
public:
    virtual bool HasTheFever() const = 0;
    virtual void StartFever(CombinedMeshId id) = 0;
    virtual void StopFever() = 0;
};

/// The three locks that every combined mesh of the running game shares, taken in this order when nested.
struct CombinedMeshLocks {
    /// The waiting registrations.
    std::recursive_mutex waitRegisterLock;
    /// The registered props, the pending removals and whether a loop runs.
    std::recursive_mutex propsLock;
    /// The merged buffers.
    std::recursive_mutex combineLock;
};

/// Draws many props meshes as one mesh in the world's frame. Props are registered and unregistered on the main thread
/// at any time; a loop merges them on a worker, one pass at a time, and the main thread uploads what a pass changed and
/// then hides the merged props' own renderers. Of two requests for one props before a pass, the last wins.
class CombinedPropsMesh final : public PropsMeshComponent, public ICombinedMesh {
public:
    /// How a pass ended: NONE before the first, SKIP with nothing to upload, SUCCESS when the buffers changed.
    enum class CombinerState { NONE, FAILURE, SKIP, SUCCESS };

    CombinedPropsMesh();
    ~CombinedPropsMesh() override;

    void onWake() override;
    void onEnable() override;
    void Reset() override;
    void Dispose() override;

    bool HasTheFever() const override;
    void StartFever(CombinedMeshId id) override;
    void StopFever() override;

    /// Ignored before the loop first starts, and for props that cannot be combined.
    void RegisterPropsMesh(PropsMeshAbstractComponent* props);
    void UnregisterPropsMesh(PropsMeshAbstractComponent* props);

    /// How many props the last pass left merged, and their vertices; for tests and tools.
    int RegisteredCount() const;
    int MergedVertexCount() const;
    /// The state of the last pass.
    CombinerState LastState() const;
    /// The main steps that followed a worker pass, and the looks that found nothing for one to do, a frame each.
    int CompletedPasses() const { return completedPasses; }

    /// What the loop works on. Shared with its worker, which never touches the component.
    struct Buffers;

private:
    using Entry = std::shared_ptr<PropsMeshShare>;
    using PropsOwner = std::pair<Entry, Handle<PropsMeshAbstractComponent>>;

    static Routine loop(std::shared_ptr<Buffers> buffers, Handle<CombinedPropsMesh> owner);
    /// The main step after a pass.
    void afterPass(Buffers& done);
    void upload(Buffers& done);
    void enableRegisteredProps(bool enable);
    void clearInternals();
    Handle<PropsMeshAbstractComponent> ownerOf(const Entry& entry) const;
    void forgetOwnersThatLeft();

    Mat4 matrix{1};
    int completedPasses = 0;
    RoutineHandle combineRoutine;
    std::shared_ptr<Task> task;
    /// A new set after each stop, so that a pass still under way never meets the next loop.
    std::shared_ptr<Buffers> buffers;
    /// Which component each props share belongs to: the main thread's side of the lists, which hold no handles.
    std::vector<PropsOwner> owners;
};

} // namespace Tarvo
