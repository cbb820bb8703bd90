#pragma once

#include "content/db/JsonSegmentContentData.h"
#include "core/threading/ConcurrentDictionary.h"
#include "engine/math/Random.h"
#include "services/api/TarvoGameMode.h"

#include <functional>
#include <map>

namespace Tarvo {

using SegmentContentRecord = std::shared_ptr<JsonSegmentContentData>;
using SegmentContentRecords = std::vector<SegmentContentRecord>;
/// Records by id, in the order in which they were added.
using SegmentContentIdMap = ConcurrentDictionary<std::string, SegmentContentRecord>;

/// One mode's records by level and id. A level is there only while it holds a record.
class JsonSegmentContentIdWrapper {
public:
    std::shared_ptr<SegmentContentIdMap> GetContentCollection(int level) const;
    bool HasContentCollection(int level) const { return dic.ContainsKey(level); }
    /// False for no record, or an id that is there already (which keeps its record).
    bool AddContent(int level, const std::string& id, SegmentContentRecord record);
    bool RemoveContent(int level, const std::string& id);
    SegmentContentRecord GetContent(int level, std::string_view id) const;
    bool HasId(int level, std::string_view id) const;
    int GetCount(int level) const;
    std::optional<std::vector<std::string>> GetAllIdsList(int level) const;
    std::optional<SegmentContentRecords> GetAllJson(int level) const;
    /// Every record of every level.
    bool DoForEachElement(const std::function<void(const SegmentContentRecord&)>& action, bool clearAll);
    void ClearAll() { dic.Clear(); }

    ConcurrentDictionary<int, std::shared_ptr<SegmentContentIdMap>> dic;
};

/// One content type's records of one mode, by level: a list by ascending difficulty, and a map by id. A list is
/// never changed once it is shared: it is replaced whole, so that a reader on another thread keeps a whole one.
class JsonSegmentContentWrapper {
public:
    using List = std::shared_ptr<const SegmentContentRecords>;

    explicit JsonSegmentContentWrapper(std::int64_t seed) : rand(seed) {}

    /// Appends the record in any case; its id joins the map only when it is absent.
    bool AddContent(int level, SegmentContentRecord record);
    bool SortByDifficulty(int level);
    bool RemoveContent(int level, const JsonSegmentContentData* record);
    /// Not thread-safe: the requests draw under the database's lock.
    SegmentContentRecord GetRandomElement(int level);
    List GetContentCollection(int level) const { return dic.TryGetValue(level).value_or(nullptr); }
    std::shared_ptr<SegmentContentIdMap> GetIdCollection(int level) const;
    bool HasContentCollection(int level) const { return dic.ContainsKey(level); }
    bool HasContent(int level, const JsonSegmentContentData* record) const;
    std::vector<int> GetLevelsEnumerator() const { return dic.Keys(); }
    std::optional<std::vector<std::string>> GetAllIds(int level) const;
    bool DoForEachElement(const std::function<void(const SegmentContentRecord&)>& action, bool clearAll);
    void ClearAll();

    ConcurrentDictionary<int, List> dic;
    ConcurrentDictionary<int, std::shared_ptr<SegmentContentIdMap>> dicId;

private:
    Random rand;
};

/// What the database knows, shared by its actor and its background tasks. The lock is held for the whole of a
/// parse's indexing, each request's lookup and each save; each map also locks itself for each operation.
struct SegmentContentIndex {
    SegmentContentIndex();

    std::shared_ptr<JsonSegmentContentWrapper> TypeWrapper(SegmentContentType type, TarvoGameMode mode) const;
    std::shared_ptr<JsonSegmentContentIdWrapper> IdWrapper(TarvoGameMode mode) const {
        return jsonSegmentsByLevelById.TryGetValue(mode).value_or(nullptr);
    }

    Monitor lock;
    /// One entry for each content type from the start, so the outer map never changes.
    std::map<SegmentContentType, ConcurrentDictionary<TarvoGameMode, std::shared_ptr<JsonSegmentContentWrapper>>>
        collectionsPerType;
    ConcurrentDictionary<TarvoGameMode, std::shared_ptr<JsonSegmentContentIdWrapper>> jsonSegmentsByLevelById;
    /// Per mode, what a level was parsed into or saved from last. It lists records and owns none.
    ConcurrentDictionary<TarvoGameMode, std::shared_ptr<JsonSegmentContentDataCollection>> dataCollection;
};

} // namespace Tarvo
