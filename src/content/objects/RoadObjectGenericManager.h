/*
 * Keeps a register of which pooled objects stand on which road segment, and moves them between a
 * family's pool and the road. Loading instantiates a template, finds its ObjectPool and announces
 * it with EVT_DID_CREATE_POOL; GetPooledObject then spawns by name and files the object under its
 * segment. Objects return singly and at once, or as a whole segment that leaves the register now
 * and is handed back by a routine over later frames. Both ways ask for removal from the combined
 * mesh before they reset and despawn. ReleaseObjects and ReleasePooledObject do nothing until
 * InitGameActor has run.
 */
#pragma once

#include "content/api/SegmentContentSettings.h"
#include "content/objects/RoadObjectComponent.h"
#include "core/pools/ManagedPool.h"
#include "core/pools/PoolableList.h"
#include "engine/base/Log.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/SceneObject.h"
#include "roads/api/GraphicsEvent.h"
#include "services/Service.h"

#include <map>
#include <optional>

namespace Tarvo {

/// The pooled lists of one family's objects per segment, without limit.
template <class T>
struct RoadObjectListPool {
    using List = PoolableList<Handle<T>>;

    static Handle<List> GetPooledObject() { return pool().GetItem(); }
    static void ReleasePooledObject(const List* list) { pool().ResetItem(list); }
    static int GetTotalCount() { return pool().TotalCount(); }
    static int GetUsedCount() { return pool().UsedCount(); }
    static void DisposePool() { pool().Dispose(); }
    static void Preload(int count) { pool().Preload(count); }

private:
    // Keyed by the list type, so managers of the same T draw on one pool of lists and different
    // families do not mix theirs.
    static ManagedPool<List>& pool() { return The<ManagedPool<List>>(); }
};

/// The settings that a family's managers share: the configuration's, taken by the first to start.
template <class Settings>
struct FamilySettings {
    Settings value;
};

/// What the placement releases of every family, whatever its objects.
class IRoadObjectGenericManager : public virtual IGameActor {
public:
    /// Hands the segment's objects back over the next frames, two frames each.
    virtual void ReleaseObjects(std::int64_t segmentUID) = 0;
    /// Hands one object back at once.
    virtual void ReleasePooledObject(std::int64_t segmentUID, RoadObjectComponent* object, std::int64_t fragmentUID,
                                     bool removeFromFragmentCollection) = 0;
    virtual void UnloadObjects() = 0;
    virtual void LoadObjects(int levelId, bool force) = 0;
    virtual bool IsLoaded() const = 0;

    /// Takes the segment's objects out of the registry now, for a release that comes later; none without any.
    virtual std::optional<std::vector<Handle<RoadObjectComponent>>> TakeRegisteredObjects(std::int64_t segmentUID) = 0;
    /// Hands those objects back over the next frames, two frames each; the routine ends when the last is back.
    virtual RoutineHandle ReleaseTakenObjects(std::vector<Handle<RoadObjectComponent>> objects) = 0;
};

/// The family's objects per segment.
template <class T>
class IRoadObjectGenericProvider : public virtual IGameActor {
public:
    /// Spawned from the family's pool by template name and registered with the segment; none on failure.
    virtual Handle<T> GetPooledObject(std::int64_t segmentUID, SegmentType segmentType, std::string_view name,
                                      std::int64_t fragmentUID) = 0;
    /// In spawning order; none when the segment has none.
    virtual std::optional<std::vector<Handle<T>>> GetRegisteredObjects(std::int64_t segmentUID) const = 0;
};

/// The base of the four families' managers: it owns the family's named pool, spawns its objects by template name,
/// remembers which stand on which segment, and hands them back to the pool when their segment is released.
template <class T>
class RoadObjectGenericManager : public ComponentService,
                                 public virtual IRoadObjectGenericManager,
                                 public virtual IRoadObjectGenericProvider<T> {
public:
    static constexpr std::string_view EVT_DID_CREATE_POOL = "EVT_DID_CREATE_POOL";

    void InitGameActor() override {
        if (isInit)
            return;
        graphicsEvent.emplace();
        objectsPerSegment.emplace();
        RoadObjectListPool<T>::Preload(10);
        finishInit();
    }

    // Unloads before the base resets, so the lists and the pool's scene object are given up while
    // the service is still in its running state.
    void Reset() override {
        UnloadObjects();
        ComponentService::Reset();
    }

    void Dispose() override {
        // Must come before the two resets below: unloading walks objectsPerSegment to return its
        // lists, and would find no map to walk once that is emptied.
        Reset();
        graphicsEvent.reset();
        objectsPerSegment.reset();
        ComponentService::Dispose();
    }

    // A family that is switched off counts as loaded without a pool, so a true result does not
    // promise that currentPool is set.
    bool IsLoaded() const override { return bypassLoading || currentPool; }

    void LoadObjects(int /*levelId*/, bool force) override {
        // A repeated load still sends the event, so a listener that waits for it is answered even
        // though nothing is loaded again. With force the old pool is dropped and a new one built.
        if (IsLoaded() && !force) {
            DispatchEvent(EVT_DID_CREATE_POOL);
            return;
        }
        UnloadObjects();
        setPreloadPaths();
        // The paths come from the subclass just above. On this and the next failure no event goes
        // out, so a listener of EVT_DID_CREATE_POOL hears nothing and only the log tells.
        if (poolName.empty() || templateRootPath.empty()) {
            Log::Error("RoadObjectGenericManager error :  cannot load an pool with a null or empty name.");
            return;
        }
        const Handle<Template> source = The<Assets>().Load<Template>(templateRootPath);
        const Handle<SceneObject> instance = source ? source->Instantiate(&Owner()) : nullptr;
        const Handle<ObjectPool> pool = instance ? instance->GetInChildren<ObjectPool>() : nullptr;
        if (!pool) {
            // The template was instantiated but holds no ObjectPool; the instance is destroyed so
            // that it does not stay behind in the scene.
            if (instance)
                instance->Destroy();
            Log::Error("RoadObjectGenericManager error :  Could not load pool at path {}", templateRootPath);
            return;
        }
        onLoadPool(pool);
    }

    void UnloadObjects() override {
        if (!IsLoaded())
            return;
        // Returns the lists, not the objects: they get neither Reset nor Despawn here. The map is
        // cleared right after, because its handles refer to lists that now belong to the list pool
        // again.
        if (objectsPerSegment) {
            for (auto& [segment, list] : *objectsPerSegment)
                RoadObjectListPool<T>::ReleasePooledObject(list.Get());
            objectsPerSegment->clear();
        }
        if (currentPool)
            currentPool->Owner().Destroy();
        currentPool = nullptr;
    }

    Handle<T> GetPooledObject(std::int64_t segmentUID, SegmentType segmentType, std::string_view name,
                              std::int64_t fragmentUID) override {
        if (!IsLoaded()) {
            Log::Error("RoadObjectGenericManager error :  object assets were not loaded. Could not access them. "
                       "Returning null.");
            return nullptr;
        }
        if (name.empty()) {
            Log::Error("RoadObjectGenericManager error :  cannot load an object with a null or empty name.");
            return nullptr;
        }
        // Reached when the family is off: IsLoaded passes through bypassLoading, yet there is
        // nothing to spawn from. The caller gets null without an error in the log.
        if (!currentPool)
            return nullptr;
        const auto templates = currentPool->Templates();
        // The name has to match a template of the pool exactly, including case; an unknown name is
        // logged and refused before Spawn is tried.
        if (std::ranges::none_of(templates, [&](const Handle<Template>& each) { return each->Name() == name; })) {
            Log::Error("RoadObjectGenericManager error :  object with name {} doesn't exist in pool. Returning null",
                       name);
            return nullptr;
        }
        const Handle<SceneObject> instance = currentPool->Spawn(name);
        const Handle<T> object = instance ? instance->Get<T>() : nullptr;
        // An object enters the register only if the spawned instance carries a T; otherwise the
        // caller gets null and the segment is left as it was.
        if (object) {
            instance->SetActive(true);
            registerObject(segmentUID, segmentType, object, fragmentUID);
        }
        return object;
    }

    std::optional<std::vector<Handle<T>>> GetRegisteredObjects(std::int64_t segmentUID) const override {
        if (!objectsPerSegment)
            return std::nullopt;
        const auto found = objectsPerSegment->find(segmentUID);
        if (found == objectsPerSegment->end())
            return std::nullopt;
        // Returns a copy, so a caller may release objects while it walks the result without
        // disturbing its own loop.
        return toVector(*found->second);
    }

    void ReleaseObjects(std::int64_t segmentUID) override {
        if (!isInit)
            return;
        // The segment's entry is gone when this returns, although its objects are still on their
        // way back. Objects spawned for the same id in the meantime go into a new list and are not
        // touched by this release.
        if (auto objects = TakeRegisteredObjects(segmentUID))
            ReleaseTakenObjects(std::move(*objects));
    }

    std::optional<std::vector<Handle<RoadObjectComponent>>> TakeRegisteredObjects(std::int64_t segmentUID) override {
        if (!objectsPerSegment)
            return std::nullopt;
        const auto found = objectsPerSegment->find(segmentUID);
        if (found == objectsPerSegment->end())
            return std::nullopt;
        std::vector<Handle<RoadObjectComponent>> objects;
        // The handles are copied out before the list goes back to its pool, and the list is
        // returned before the erase, which destroys the map's handle to it.
        for (const Handle<T>& object : toVector(*found->second))
            objects.emplace_back(object.Get());
        RoadObjectListPool<T>::ReleasePooledObject(found->second.Get());
        objectsPerSegment->erase(found);
        return objects;
    }

    RoutineHandle ReleaseTakenObjects(std::vector<Handle<RoadObjectComponent>> objects) override {
        return StartRoutine(releaseObjectsRoutine(this, std::move(objects)));
    }

    void ReleasePooledObject(std::int64_t segmentUID, RoadObjectComponent* object, std::int64_t /*fragmentUID*/,
                             bool /*removeFromFragmentCollection*/) override {
        if (!isInit)
            return;
        if (!object) {
            Log::Error("trying to remove a null object");
            return;
        }
        if (!objectsPerSegment)
            return;
        const auto found = objectsPerSegment->find(segmentUID);
        if (found == objectsPerSegment->end())
            return;
        List& list = *found->second;
        // An object of another family fails the cast and one that is not in this segment's list
        // fails Remove; neither is reset or despawned. This keeps a second release of the same
        // object from handing it back twice.
        const auto typed = dynamic_cast<T*>(object);
        if (typed && list.Remove(typed)) {
            removeFromCombinedMesh(*object);
            handBack(*object);
        }
        // Drops the entry with its last object, so that GetRegisteredObjects reports none for the
        // segment instead of an empty vector.
        if (list.Count() == 0) {
            RoadObjectListPool<T>::ReleasePooledObject(&list);
            objectsPerSegment->erase(found);
        }
    }

    /// The segments' objects that are not handed back yet, in order of segments.
    int RegisteredCount() const {
        // Objects already taken for a delayed release are not counted, even while the routine
        // still holds them.
        int count = 0;
        if (objectsPerSegment)
            for (const auto& [segment, list] : *objectsPerSegment)
                count += list->Count();
        return count;
    }
    Handle<ObjectPool> CurrentPool() const { return currentPool; }

protected:
    using List = typename RoadObjectListPool<T>::List;

    /// Sets the pool's name and its template's path.
    virtual void setPreloadPaths() = 0;

    /// Loads as the base, or when the family is off, counts as loaded at once.
    void loadObjects(const SegmentContentBaseSettings& settings, int levelId, bool force) {
        // The flag is cleared first because IsLoaded reads it: left over from a time when the
        // family was off, it would make the load below end early without a pool. The qualified
        // call skips virtual dispatch, so an override of LoadObjects can call this helper without
        // recursing.
        if (settings.IsEnabled()) {
            bypassLoading = false;
            RoadObjectGenericManager::LoadObjects(levelId, force);
            return;
        }
        bypassLoading = true;
        DispatchEvent(EVT_DID_CREATE_POOL);
    }

    void setPaths(const SegmentContentBaseSettings& settings) {
        poolName = settings.PoolName();
        templateRootPath = settings.PoolPath();
    }

    // Names the template that contains the ObjectPool; the load goes by this path.
    std::string templateRootPath;
    // Tested only for being empty in this class; an empty name stops the load.
    std::string poolName;
    std::map<int, std::map<std::string, std::string, std::less<>>> cachedTemplateNames;
    bool bypassLoading = false;
    // Null before a load, after an unload and while the family is off. Objects released in that
    // state are destroyed, since there is no pool to take them.
    Handle<ObjectPool> currentPool;

private:
    static std::vector<Handle<T>> toVector(const List& list) {
        std::vector<Handle<T>> items;
        for (int i = 0; i < list.Count(); ++i)
            items.push_back(list.Item(i));
        return items;
    }

    // The parameters live in the coroutine's frame, so the vector survives the waits. One object
    // with a pool takes two waits, so three objects take six; without a pool, or with an empty
    // handle, it takes one.
    static Routine releaseObjectsRoutine(Handle<RoadObjectGenericManager> self,
                                         std::vector<Handle<RoadObjectComponent>> objects) {
        for (const Handle<RoadObjectComponent>& object : objects) {
            if (!self)
                co_return;
            if (object)
                self->removeFromCombinedMesh(*object);
            co_await EndOfFrame{};
            // Manager and object may both have gone during the wait. If it is the manager, the
            // check at the top of the next turn ends the routine.
            if (!self || !object)
                continue;
            if (self->currentPool) {
                object->Reset();
                self->currentPool->Despawn(&object->Owner());
                co_await EndOfFrame{};
                // Checked again after the second wait, as the pool may have been unloaded
                // meanwhile. The move under the pool's owner comes a frame after Despawn here,
                // while handBack does both at once.
                if (self && self->currentPool && object)
                    object->Owner().SetParent(&self->currentPool->Owner());
            } else {
                object->Owner().Destroy();
            }
        }
    }

    void onLoadPool(const Handle<ObjectPool>& pool) {
        currentPool = pool;
        DispatchEvent(EVT_DID_CREATE_POOL);
    }

    void registerObject(std::int64_t segmentUID, SegmentType segmentType, const Handle<T>& object,
                        std::int64_t /*fragmentUID*/) {
        if (!object)
            return;
        if (!objectsPerSegment)
            objectsPerSegment.emplace();
        // The subscript creates an empty handle for a segment seen for the first time, and the
        // next lines fill it from the list pool. Later objects of the segment join the same list.
        Handle<List>& list = (*objectsPerSegment)[segmentUID];
        if (!list)
            list = RoadObjectListPool<T>::GetPooledObject();
        list->Add(object);
        // Accepted only while the object's id is -1, so it relies on the Reset done when the
        // object was last handed back.
        object->SetSegmentUID(segmentUID);
        object->SetSegmentType(segmentType);
    }

    void removeFromCombinedMesh(RoadObjectComponent& object) {
        if (!graphicsEvent)
            return;
        // One event instance is reused for all requests, so RoadObject names only the object of
        // the latest one.
        graphicsEvent->RoadObject = &object;
        DispatchEventToController(GraphicsEvent::EVT_CTR_REMOVE_OBJECT_FROM_COMBINED_MESH, &*graphicsEvent);
    }

    void handBack(RoadObjectComponent& object) {
        if (currentPool) {
            // Reset comes before Despawn so that the object enters the pool unbound and with its
            // ids at -1; with an old id it would refuse the next segment's.
            object.Reset();
            currentPool->Despawn(&object.Owner());
            object.Owner().SetParent(&currentPool->Owner());
        } else {
            object.Owner().Destroy();
        }
    }

    std::optional<GraphicsEvent> graphicsEvent;
    // Holds an entry only for segments with objects, ordered by segment id.
    std::optional<std::map<std::int64_t, Handle<List>>> objectsPerSegment;
};

} // namespace Tarvo
