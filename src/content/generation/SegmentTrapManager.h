#pragma once

#include "content/fragments/ContentRecords.h"
#include "content/objects/RoadObjectGenericManager.h"
#include "content/objects/SegmentTrapComponent.h"

#include <mutex>

namespace Tarvo {

class ProceduralGameplaySettingsBase;

/// What the trap family offers the content and its placement.
class ISegmentTrapManager : public virtual IRoadObjectGenericManager,
                            public virtual IRoadObjectGenericProvider<SegmentTrapComponent> {
public:
    /// A one-lane record of a type and an outcome drawn for the weight, its model drawn among its kind's, for the
    /// caller; none for a weight of 1 or less, without settings or for a NONE draw.
    virtual Handle<SegmentTrapData> GetTrapDataMutable(int weight, int level,
                                                       ProceduralGameplaySettingsBase* settings) = 0;
    /// The record's trap, spawned under its template's name; none for a record that is none or not init.
    virtual Handle<SegmentTrapComponent> GetPooledTrap(std::int64_t segmentUID, SegmentType segmentType,
                                                       const Handle<SegmentTrapData>& trap,
                                                       std::int64_t fragmentUID) = 0;
    virtual int GetModelCount(std::string_view shortId, int level) const = 0;
    /// 0 without drawing when the kind has fewer than two models.
    virtual int GetRandomModelId(std::string_view shortId, int level, Random* random) const = 0;
    virtual std::optional<std::vector<std::string>> GetShortIdList(int level) const = 0;
    virtual std::optional<std::span<const std::string>> GetShortIdArray(int level) const = 0;
    virtual std::vector<std::string> GetLongIdList(int level, int size) const = 0;
};

class ISegmentTrapProvider : public virtual IGameActor {
public:
    virtual std::string GetTemplateName(const ISegmentTrapData* trap) = 0;
    virtual int GetModelCount(const ISegmentTrapData* trap) const = 0;
    virtual int GetRandomModelId(const ISegmentTrapData* trap, Random* random) const = 0;
};

/// The trap family: it spawns each record's trap under the template its level-1 table names, knows how many models
/// each kind has, and makes the procedural trap records for the content, from whichever thread builds it.
class SegmentTrapManager final : public RoadObjectGenericManager<SegmentTrapComponent>,
                                 public ISegmentTrapManager,
                                 public ISegmentTrapProvider {
public:
    static constexpr int MIN_TRAP_WEIGHT = 2;

    void InitGameActor() override;
    void Dispose() override;
    void LoadObjects(int levelId, bool force) override;

    Handle<SegmentTrapData> GetTrapDataMutable(int weight, int level,
                                               ProceduralGameplaySettingsBase* settings) override;
    Handle<SegmentTrapComponent> GetPooledTrap(std::int64_t segmentUID, SegmentType segmentType,
                                               const Handle<SegmentTrapData>& trap, std::int64_t fragmentUID) override;
    int GetModelCount(std::string_view shortId, int level) const override;
    int GetRandomModelId(std::string_view shortId, int level, Random* random) const override;
    std::optional<std::vector<std::string>> GetShortIdList(int level) const override;
    std::optional<std::span<const std::string>> GetShortIdArray(int level) const override;
    std::vector<std::string> GetLongIdList(int level, int size) const override;

    std::string GetTemplateName(const ISegmentTrapData* trap) override;
    int GetModelCount(const ISegmentTrapData* trap) const override;
    int GetRandomModelId(const ISegmentTrapData* trap, Random* random) const override;

    const std::vector<std::string>* GetNamesList(int level);
    std::optional<std::vector<std::string>> GetNamesArray(int level);

    static const SegmentContentTrapsSettings& CurrentSettings() { return currentSettings(); }

protected:
    void setPreloadPaths() override { setPaths(currentSettings()); }

private:
    /// The generator serves the content's worker and the main thread alike.
    mutable std::mutex randLock;
    std::optional<Random> rand;
    std::vector<std::string> namesList;
    SegmentContentTrapsSettings defaultSettings;
    static SegmentContentTrapsSettings& currentSettings() {
        return The<FamilySettings<SegmentContentTrapsSettings>>().value;
    }
};

} // namespace Tarvo
