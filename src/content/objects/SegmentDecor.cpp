/*
 * Puts decor objects where their records say and picks the pooled template that each record gets.
 * GetPooledDecor checks the settings and the record, asks GetTemplateName for a name and passes it
 * to the generic pool. Names come from the level 1 table through a cache that InitGameActor
 * clears, and whatever the table can't answer gets the default name of the shared current
 * settings. The id and name lists are read from the same table.
 */
#include "content/objects/SegmentDecor.h"

#include "content/fragments/ContentRecords.h"
#include "core/config/CoreGameConfig.h"
#include "tables/Level1TemplateTables.h"

namespace Tarvo {

Vec3 SegmentDecorComponent::ObjectForward() const {
    return decorData ? decorData->Forward() : Axis::FORWARD;
}

void SegmentDecorComponent::refinePlacement() {
    if (!decorData)
        return;
    Owner().SetPosition(decorData->Position());
    Owner().SetRotation(LookRotation(decorData->Forward()));
    // SetRotation replaces the whole rotation, so the record's extra turn has to come after it; in
    // the other order it would be lost.
    Owner().Rotate(decorData->TotalRotFromForward());
}

void SegmentDecorManager::InitGameActor() {
    if (isInit)
        return;
    cachedTemplateNames.clear();
    // Without a config or content settings, the shared settings keep the value they had. They are
    // written before the base class initialises.
    if (const Handle<CoreGameConfig> config = CoreGameConfig::Instance())
        if (const Handle<SegmentContentSettings> settings = config->DefaultSegmentContentSettings())
            defaultSettings = currentSettings() = {settings->DecorSettings()};
    RoadObjectGenericManager::InitGameActor();
}

void SegmentDecorManager::LoadObjects(int levelId, bool force) {
    loadObjects(currentSettings(), levelId, force);
}

Handle<SegmentDecorComponent> SegmentDecorManager::GetPooledDecor(std::int64_t segmentUID, SegmentType segmentType,
                                                                  const Handle<SegmentDecorData>& record,
                                                                  std::int64_t fragmentUID) {
    // A disabled family gives null without a log, unlike a bad record, so callers must expect null
    // in normal play.
    if (!currentSettings().IsEnabled())
        return nullptr;
    if (!record || !record->IsInit()) {
        Log::Error("DecorManager error : trying to load decor from a null or not init decor data. Returning null.");
        return nullptr;
    }
    return GetPooledObject(segmentUID, segmentType, GetTemplateName(record.Get()), fragmentUID);
}

std::string SegmentDecorManager::GetTemplateName(const ISegmentDecorData* record) {
    if (!record) {
        Log::Warning("DecorManager warning : null decor data, no template name.");
        return {};
    }
    const std::string& fallback = currentSettings().DefaultTemplateName();
    if (!record->IsInit()) {
        Log::Warning("DecorManager warning : decor data is not init. Returning default template name {}", fallback);
        return fallback;
    }
    const int level = record->Level();
    const std::string& id = record->FullId();
    if (level == 1 && !id.empty()) {
        auto& cache = cachedTemplateNames[1];
        if (const auto cached = cache.find(id); cached != cache.end())
            return cached->second;
        if (const TableRow* row = LEVEL_1_DECOR_TEMPLATES::Instance().GetRow(std::string_view(id))) {
            const std::string& name = row->Value<std::string>(0);
            // Only a name found in the table is cached. An id that misses is looked up again, and
            // warned about again, at each call.
            if (!name.empty())
                return cache[id] = name;
        }
    }
    Log::Warning("DecorManager warning : no template name found for level {}. Returning default template name {}",
                 level, fallback);
    return fallback;
}

std::optional<std::vector<std::string>> SegmentDecorManager::GetIdList(int level) const {
    const auto ids = GetIdArray(level);
    if (!ids)
        return std::nullopt;
    return std::vector<std::string>(ids->begin(), ids->end());
}

std::optional<std::span<const std::string>> SegmentDecorManager::GetIdArray(int level) const {
    if (level < 1) {
        Log::Warning("Could not get decor id List. Id is empty and given level is {}. Returning null", level);
        return std::nullopt;
    }
    // Level 2 and above give nullopt silently, while 0 and below also log a warning.
    if (level != 1)
        return std::nullopt;
    return LEVEL_1_DECOR_TEMPLATES::Instance().rowNames();
}

const std::vector<std::string>* SegmentDecorManager::GetNamesList(int level) {
    if (level < 1) {
        Log::Warning("Could not get decor names List. Id is empty and given level is {}. Returning null", level);
        return nullptr;
    }
    // Built at the first call that finds it missing or empty, then reused. Column 1 holds these
    // names; column 0 holds the template names that GetTemplateName reads.
    if (!namesList || namesList->empty()) {
        namesList.emplace();
        for (const TableRow& row : LEVEL_1_DECOR_TEMPLATES::Instance().Rows())
            namesList->push_back(row.Value<std::string>(1));
    }
    return &*namesList;
}

std::optional<std::vector<std::string>> SegmentDecorManager::GetNamesArray(int level) {
    const std::vector<std::string>* names = GetNamesList(level);
    return names ? std::optional(*names) : std::nullopt;
}

} // namespace Tarvo
