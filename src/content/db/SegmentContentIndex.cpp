/*
 * Stores segment records and looks them up in two ways: by level and id, and, for one content
 * type, as a list per level with an id map beside it. Single adds, removals and sorts hold the
 * level dictionary's lock from the first check to the last write, and call lookups that lock the
 * same dictionary again, so that lock has to be re-entrant. Type lists are copied, changed and
 * swapped in, while id maps are edited in place. Adding does not sort, so a level needs
 * SortByDifficulty after its adds before its list ascends.
 */
#include "content/db/SegmentContentIndex.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace Tarvo {

// Hands out the live map, not a copy: a holder sees later adds and removals, and keeps the map
// alive even after its level is dropped.
std::shared_ptr<SegmentContentIdMap> JsonSegmentContentIdWrapper::GetContentCollection(int level) const {
    return dic.TryGetValue(level).value_or(nullptr);
}

bool JsonSegmentContentIdWrapper::AddContent(int level, const std::string& id, SegmentContentRecord record) {
    if (!record)
        return false;
    // Held across lookup and insert; otherwise two threads adding the first record of a level
    // could each create a map, and one record would be lost.
    const std::scoped_lock guard(dic);
    std::shared_ptr<SegmentContentIdMap> ids = GetContentCollection(level);
    if (ids && ids->ContainsKey(id))
        return false;
    if (!ids) {
        ids = std::make_shared<SegmentContentIdMap>();
        dic.Add(level, ids);
    }
    ids->Add(id, std::move(record));
    return true;
}

bool JsonSegmentContentIdWrapper::RemoveContent(int level, const std::string& id) {
    if (id.empty())
        return false;
    const std::scoped_lock guard(dic);
    const std::shared_ptr<SegmentContentIdMap> ids = GetContentCollection(level);
    if (!ids || !ids->Remove(id))
        return false;
    // Dropping an emptied level keeps "no level" and "no records" the same thing, so after the
    // last removal GetAllIdsList and GetAllJson give nullopt, not an empty list.
    if (ids->Count() == 0)
        dic.Remove(level);
    return true;
}

SegmentContentRecord JsonSegmentContentIdWrapper::GetContent(int level, std::string_view id) const {
    const std::shared_ptr<SegmentContentIdMap> ids = GetContentCollection(level);
    return ids ? ids->TryGetValue(std::string(id)).value_or(nullptr) : nullptr;
}

bool JsonSegmentContentIdWrapper::HasId(int level, std::string_view id) const {
    if (id.empty())
        return false;
    const std::shared_ptr<SegmentContentIdMap> ids = GetContentCollection(level);
    return ids && ids->ContainsKey(std::string(id));
}

int JsonSegmentContentIdWrapper::GetCount(int level) const {
    const std::shared_ptr<SegmentContentIdMap> ids = GetContentCollection(level);
    return ids ? ids->Count() : 0;
}

std::optional<std::vector<std::string>> JsonSegmentContentIdWrapper::GetAllIdsList(int level) const {
    const std::shared_ptr<SegmentContentIdMap> ids = GetContentCollection(level);
    if (!ids)
        return std::nullopt;
    return ids->Keys();
}

std::optional<SegmentContentRecords> JsonSegmentContentIdWrapper::GetAllJson(int level) const {
    const std::shared_ptr<SegmentContentIdMap> ids = GetContentCollection(level);
    if (!ids)
        return std::nullopt;
    return ids->Values();
}

// The action sees a level's records before that level's map is emptied. With clearAll, anyone
// still holding such a map finds it empty too.
bool JsonSegmentContentIdWrapper::DoForEachElement(const std::function<void(const SegmentContentRecord&)>& action,
                                                   bool clearAll) {
    if (!action)
        return false;
    for (const auto& [level, ids] : dic.ToArray()) {
        for (const SegmentContentRecord& record : ids->Values())
            action(record);
        if (clearAll)
            ids->Clear();
    }
    if (clearAll)
        dic.Clear();
    return true;
}

bool JsonSegmentContentWrapper::AddContent(int level, SegmentContentRecord record) {
    if (!record)
        return false;
    // This one lock also covers dicId, since RemoveContent takes it as well before touching either
    // dictionary.
    const std::scoped_lock guard(dic);
    auto grown = std::make_shared<SegmentContentRecords>();
    if (const List list = GetContentCollection(level))
        *grown = *list;
    // Copied, not moved, because the id map below still needs the record. A reader holding the old
    // list of 3 goes on seeing 3 while the new one has 4.
    grown->push_back(record);
    dic.SetItem(level, std::move(grown));

    std::shared_ptr<SegmentContentIdMap> ids = GetIdCollection(level);
    if (!ids) {
        ids = std::make_shared<SegmentContentIdMap>();
        dicId.SetItem(level, ids);
    }
    if (!ids->ContainsKey(record->dbId))
        ids->Add(record->dbId, record);
    return true;
}

bool JsonSegmentContentWrapper::SortByDifficulty(int level) {
    const std::scoped_lock guard(dic);
    const List list = GetContentCollection(level);
    if (!list)
        return false;
    // Records of equal difficulty have no defined order; keeping them as they came keeps the same seed giving the same
    // game.
    std::vector<std::pair<float, size_t>> keys;
    for (size_t i = 0; i < list->size(); ++i)
        keys.emplace_back((*list)[i]->difficulty, i);
    // Pairs compare by difficulty, then by position: difficulties 0.5, 0.2, 0.5 give (0.2, 1),
    // (0.5, 0), (0.5, 2), so the records come out as 1, 0, 2.
    std::ranges::sort(keys);
    auto sorted = std::make_shared<SegmentContentRecords>();
    for (const auto& [difficulty, i] : keys)
        sorted->push_back((*list)[i]);
    dic.SetItem(level, std::move(sorted));
    return true;
}

bool JsonSegmentContentWrapper::RemoveContent(int level, const JsonSegmentContentData* record) {
    const std::scoped_lock guard(dic);
    const List list = GetContentCollection(level);
    const std::shared_ptr<SegmentContentIdMap> ids = GetIdCollection(level);
    if (!list || !ids) {
        Log::Error("Data is inconsitent");
        return false;
    }
    auto shrunk = std::make_shared<SegmentContentRecords>(*list);
    // Matches the object's address, not its id, so an equal copy is not found. Null matches
    // nothing, as AddContent refuses null records; past this check the pointer can be
    // dereferenced.
    const auto found = std::ranges::find(*shrunk, record, &SegmentContentRecord::get);
    if (found == shrunk->end())
        return false;
    shrunk->erase(found);
    // The old list is still held here, so the record stays alive for this read even if the index
    // was its last owner.
    const bool removedId = ids->Remove(record->dbId);
    if (shrunk->empty())
        dic.Remove(level);
    else
        dic.SetItem(level, std::move(shrunk));
    if (ids->Count() == 0)
        dicId.Remove(level);
    return removedId;
}

SegmentContentRecord JsonSegmentContentWrapper::GetRandomElement(int level) {
    const List list = GetContentCollection(level);
    if (!list || list->empty())
        return nullptr;
    // Relies on Range leaving out its upper bound: with 3 records only 0 to 2 are valid. The pick
    // depends on the seed, the earlier draws and the list's order.
    return (*list)[rand.Range(0, static_cast<int>(list->size()))];
}

std::shared_ptr<SegmentContentIdMap> JsonSegmentContentWrapper::GetIdCollection(int level) const {
    return dicId.TryGetValue(level).value_or(nullptr);
}

bool JsonSegmentContentWrapper::HasContent(int level, const JsonSegmentContentData* record) const {
    const List list = GetContentCollection(level);
    return list && std::ranges::find(*list, record, &SegmentContentRecord::get) != list->end();
}

std::optional<std::vector<std::string>> JsonSegmentContentWrapper::GetAllIds(int level) const {
    const std::shared_ptr<SegmentContentIdMap> ids = GetIdCollection(level);
    if (!ids)
        return std::nullopt;
    return ids->Keys();
}

bool JsonSegmentContentWrapper::DoForEachElement(const std::function<void(const SegmentContentRecord&)>& action,
                                                 bool clearAll) {
    if (!action)
        return false;
    for (const auto& [level, list] : dic.ToArray())
        for (const SegmentContentRecord& record : *list)
            action(record);
    if (clearAll)
        ClearAll();
    return true;
}

// Only the dictionaries' references go; a list that a reader already holds stays whole.
void JsonSegmentContentWrapper::ClearAll() {
    dic.Clear();
    dicId.Clear();
}

SegmentContentIndex::SegmentContentIndex() {
    for (const auto& entry : ENUM_ENTRIES<SegmentContentType>)
        collectionsPerType.try_emplace(entry.value);
}

std::shared_ptr<JsonSegmentContentWrapper> SegmentContentIndex::TypeWrapper(SegmentContentType type,
                                                                            TarvoGameMode mode) const {
    // Needs no lock, because the constructor has made every entry and lookups only read the outer
    // map. The result is null until a wrapper is stored for the mode, so callers have to check it.
    const auto found = collectionsPerType.find(type);
    return found == collectionsPerType.end() ? nullptr : found->second.TryGetValue(mode).value_or(nullptr);
}

} // namespace Tarvo
