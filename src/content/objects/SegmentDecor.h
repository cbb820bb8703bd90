/*
 * Declares the decor component, the interfaces through which other code asks for decor, and the
 * manager that implements them. A caller hands a record to GetPooledDecor and then gives the same
 * record to the returned component with SetDecorData. The manager's settings are shared state
 * outside the object, while its list of names is its own.
 */
#pragma once

#include "content/objects/RoadObjectGenericManager.h"

namespace Tarvo {

/// A placed decor item: it follows its record's position, facing and extra rotation.
class SegmentDecorComponent final : public RoadObjectComponent {
public:
    void Reset() override { RoadObjectComponent::Reset(); }
    Vec3 ObjectForward() const override;
    void SetDecorData(const Handle<SegmentDecorData>& record) { setDecorData(record); }

protected:
    void refinePlacement() override;
};

class ISegmentDecorProvider : public virtual IGameActor {
public:
    virtual std::string GetTemplateName(const ISegmentDecorData* record) = 0;
};

// The bases are virtual so that an interface reached by more than one path is still a single base
// object in the manager.
class ISegmentDecorManager : public virtual ISegmentDecorProvider,
                             public virtual IRoadObjectGenericManager,
                             public virtual IRoadObjectGenericProvider<SegmentDecorComponent> {
public:
    virtual Handle<SegmentDecorComponent> GetPooledDecor(std::int64_t segmentUID, SegmentType segmentType,
                                                         const Handle<SegmentDecorData>& record,
                                                         std::int64_t fragmentUID) = 0;
    virtual std::optional<std::vector<std::string>> GetIdList(int level) const = 0;
    // A view of the table's own row names, without a copy; GetIdList returns a copy that the
    // caller may keep or change.
    virtual std::optional<std::span<const std::string>> GetIdArray(int level) const = 0;
    // Null below level 1. Otherwise it points into the manager, so it must not outlive it;
    // GetNamesArray copies instead.
    virtual const std::vector<std::string>* GetNamesList(int level) = 0;
    virtual std::optional<std::vector<std::string>> GetNamesArray(int level) = 0;
};

/// The decor family: each level-1 id wears the template its table names, any other the family's default.
class SegmentDecorManager final : public RoadObjectGenericManager<SegmentDecorComponent>, public ISegmentDecorManager {
public:
    void InitGameActor() override;
    void LoadObjects(int levelId, bool force) override;
    Handle<SegmentDecorComponent> GetPooledDecor(std::int64_t segmentUID, SegmentType segmentType,
                                                 const Handle<SegmentDecorData>& record,
                                                 std::int64_t fragmentUID) override;
    std::string GetTemplateName(const ISegmentDecorData* record) override;
    std::optional<std::vector<std::string>> GetIdList(int level) const override;
    std::optional<std::span<const std::string>> GetIdArray(int level) const override;
    const std::vector<std::string>* GetNamesList(int level) override;
    std::optional<std::vector<std::string>> GetNamesArray(int level) override;

    static const SegmentContentDecorSettings& CurrentSettings() { return currentSettings(); }

protected:
    void setPreloadPaths() override { setPaths(currentSettings()); }

private:
    // The configured settings as they were at initialisation, written together with the shared
    // ones.
    SegmentContentDecorSettings defaultSettings;
    // Returns a reference to the shared value, so an assignment through it is seen by each later
    // reader, the static CurrentSettings included.
    static SegmentContentDecorSettings& currentSettings() {
        return The<FamilySettings<SegmentContentDecorSettings>>().value;
    }
    std::optional<std::vector<std::string>> namesList;
};

} // namespace Tarvo
