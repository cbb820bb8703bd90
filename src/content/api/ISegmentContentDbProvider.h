#pragma once

#include "content/api/ContentTypes.h"
#include "core/actors/IGameActor.h"
#include "engine/base/Callback.h"
#include "services/api/TarvoGameMode.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo {

class JsonSegmentContentData;
class JsonSegmentData;

/// The answer to a request for a segment: its road record, or none, and the caller's force flag given back.
using SegmentDataCallback = Callback<std::shared_ptr<JsonSegmentData>, bool>;

/// The designers' segment records of the loaded modes. Lookups may run on any thread. Records are shared: whoever
/// keeps one keeps it alive, also once the database has let go of it.
class ISegmentContentDbProvider : public virtual IGameActor {
public:
    virtual std::shared_ptr<JsonSegmentContentData> GetJsonSegmentContent(TarvoGameMode mode, int level,
                                                                          std::string_view id) const = 0;
    /// Found by id and in its type's list.
    virtual bool HasJsonSegmentContent(TarvoGameMode mode, int level, std::string_view id) const = 0;
    virtual std::shared_ptr<JsonSegmentData> GetJsonSegment(TarvoGameMode mode, int level,
                                                            std::string_view id) const = 0;
    /// The NORMAL record closest to the difficulty, if it lies within the permissivity of it (on the scale 0 to 100).
    virtual std::shared_ptr<JsonSegmentContentData>
    GetJsonSegmentContent(TarvoGameMode mode, int level, float difficulty, float permissivity) const = 0;
    /// A ROAD_INIT record at random.
    virtual std::shared_ptr<JsonSegmentContentData> GetJsonRoadInitSegmentContent(TarvoGameMode mode,
                                                                                  int level) const = 0;
    virtual std::shared_ptr<JsonSegmentData> GetJsonSegment(TarvoGameMode mode, int level, float difficulty,
                                                            float permissivity) const = 0;
    virtual std::shared_ptr<JsonSegmentData> GetRoadInitJsonSegment(TarvoGameMode mode, int level) const = 0;
    virtual std::optional<std::vector<std::shared_ptr<JsonSegmentContentData>>> GetAllJson(TarvoGameMode mode,
                                                                                           int level) const = 0;
    virtual std::optional<std::vector<std::string>> GetAllIds(TarvoGameMode mode, int level) const = 0;
    virtual std::optional<std::vector<std::string>> GetAllIdsForType(TarvoGameMode mode, int level,
                                                                     SegmentContentType type) const = 0;
    virtual std::optional<std::vector<TarvoGameMode>> GameModesinRAM() const = 0;
    /// The levels that hold NORMAL records.
    virtual std::optional<std::vector<int>> GetLoadedLevels(TarvoGameMode mode) const = 0;
    virtual bool IsLoading() const = 0;
};

/// Loading, requests and the testers' editing. Main thread only; requests answer on it.
class ISegmentContentDbManager : public virtual ISegmentContentDbProvider {
public:
    /// The record belongs to the database from now on, as a loaded one.
    virtual void AddSegmentContent(TarvoGameMode mode, std::shared_ptr<JsonSegmentContentData> record, int level,
                                   std::string_view id, bool saveNow) = 0;
    virtual void RefreshSegmentContent(TarvoGameMode mode, std::shared_ptr<JsonSegmentContentData> record, int level,
                                       std::string_view id, bool saveNow) = 0;
    virtual void RenameSegmentContent(TarvoGameMode mode, int level, std::string_view oldId, std::string_view newId,
                                      bool saveNow) = 0;
    virtual void SaveCollection(TarvoGameMode mode, int level, bool encrypt) = 0;
    virtual void LoadCollection(TarvoGameMode mode, int level) = 0;
    /// Ends with EVT_LOADING_SUCCESS or EVT_LOADING_FAILURE on the database, unless the mode is unloaded meanwhile.
    virtual void LoadCollections(TarvoGameMode mode, std::vector<int> levels) = 0;
    virtual void DeleteData(TarvoGameMode mode, int level, std::string_view id, bool saveNow) = 0;
    virtual void RequestSegmentDataAsync(TarvoGameMode mode, int level, float difficulty, float permissivity,
                                         bool force, SegmentDataCallback callback) = 0;
    /// Calls back only when the record exists.
    virtual void RequestSegmentDataAsync(TarvoGameMode mode, int level, std::string id, bool force,
                                         SegmentDataCallback callback) = 0;
    /// Calls back with force set, and with no record when the mode has no road-start record.
    virtual void RequestRoadInitSegmentDataAsync(TarvoGameMode mode, int level, SegmentDataCallback callback) = 0;
    /// Stops every load, request and save, and lets go of every record of the mode.
    virtual void UnloadGameModeData(TarvoGameMode mode) = 0;
};

} // namespace Tarvo
