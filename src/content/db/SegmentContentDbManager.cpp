/*
 * Keeps segment records in RAM, indexed by mode and level, and moves them between that index and
 * one file per level. A load reads its texts over several frames, parses them in a task, then hops
 * to the main thread, where the records are indexed and an event gives the outcome. Every record
 * accepted goes into two structures, by id and by content type, and each edit has to change both.
 * Tasks hold their own share of the index and take its lock for parsing, lookups and saving.
 * InitGameActor has to run before any lookup, since it makes the index.
 */
#include "content/db/SegmentContentDbManager.h"

#include "content/api/SegmentContentEvent.h"
#include "core/config/CoreGameConfig.h"
#include "core/game/CoreGame.h"
#include "core/text/IdHelper.h"
#include "core/threading/Task.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "roads/road/RoadRecords.h"

#include <filesystem>
#include <fstream>

namespace Tarvo {

namespace {

constexpr std::string_view DB_FOLDER = "0_DB";
/// From 1601-01-01 to 1970-01-01, in milliseconds.
constexpr std::int64_t FILE_TIME_EPOCH_MS = 11'644'473'600'000;
constexpr std::string_view NULL_RECORD_ERROR =
    "Trying to add a null JsonSegmentContentData to RAM db (or data with a null segment !)...";
constexpr std::string_view ADD_AFTER_LOAD_ERROR = "Did not manage too add the data after load.";
constexpr std::string_view NOT_SAVED_REFRESH_WARNING =
    "Warning : some data has been refreshed in RAM but remains unsaved. If you want it to persist, make sure you save "
    "it before quiting.";

std::string number(float value) {
    return fmt::format("{}", value);
}

// An empty id, an unindexed mode and an unknown id all give null without a log, so callers that
// need a message write their own.
SegmentContentRecord lookUpById(const SegmentContentIndex& index, TarvoGameMode mode, int level, std::string_view id) {
    if (id.empty())
        return nullptr;
    const auto ids = index.IdWrapper(mode);
    return ids ? ids->GetContent(level, id) : nullptr;
}

// Finds the NORMAL record nearest to the wanted difficulty and returns it only if it lies within
// the permitted range. The range decides nothing about which record is picked, only whether the
// pick is returned.
SegmentContentRecord lookUpByDifficulty(const SegmentContentIndex& index, TarvoGameMode mode, int level,
                                        float difficulty, float permissivity) {
    Log::Info("GetJsonSegmentContent");
    const auto normal = index.TypeWrapper(SegmentContentType::NORMAL, mode);
    if (!normal) {
        Log::Error("Error : it seems no data was loaded for mode {} .Could not get segment content from RAM db",
                   NameOf(mode));
        return nullptr;
    }
    // A missing list and an empty one are treated alike, which is also what makes the front()
    // below valid.
    const JsonSegmentContentWrapper::List list = normal->GetContentCollection(level);
    if (!list || list->empty()) {
        Log::Error(
            "Error : it seems no data was loaded for level {} and mode {}.Could not get segment content from RAM "
            "db",
            level, NameOf(mode));
        return nullptr;
    }
    // Both ends are held within 0 to 100: difficulty 95 with permissivity 10 accepts 85 to 100,
    // not 105.
    const float low = std::clamp(difficulty - permissivity, 0.f, 100.f);
    const float high = std::clamp(difficulty + permissivity, 0.f, 100.f);
    // An equally near record replaces the earlier one, so the last in list order wins a tie. For
    // difficulty 50 and records at 30, 45 and 55, best goes from 30 to 45 and then to 55, as both
    // are 5 away. With permissivity 10 the range is 40 to 60 and 55 is returned; with 4 it is 46
    // to 54 and the result is null.
    SegmentContentRecord best = list->front();
    for (const SegmentContentRecord& next : *list)
        if (!(std::abs(best->difficulty - difficulty) < std::abs(next->difficulty - difficulty)))
            best = next;
    if (low <= best->difficulty && best->difficulty <= high)
        return best;
    Log::Warning("No segment for difficulty between {} and {}. Requested difficulty was {} with permissivity of + or - "
                 "{}. Closest segment was {} with difficulty {}. Returning null.",
                 number(low), number(high), number(difficulty), number(permissivity), best->dbId,
                 number(best->difficulty));
    return nullptr;
}

SegmentContentRecord lookUpRoadInit(const SegmentContentIndex& index, TarvoGameMode mode, int level) {
    const auto roadInit = index.TypeWrapper(SegmentContentType::ROAD_INIT, mode);
    if (!roadInit) {
        Log::Error(
            "Error : it seems no road init data was loaded for mode {} .Could not get segment content from RAM db",
            NameOf(mode));
        return nullptr;
    }
    return roadInit->GetRandomElement(level);
}

// Null in gives null out silently, because the lookup before it has dealt with the miss. Only a
// record that is indexed without a road is logged, as indexRecord refuses such records.
std::shared_ptr<JsonSegmentData> roadRecordOf(const SegmentContentRecord& record) {
    if (!record)
        return nullptr;
    if (!record->segment)
        Log::Error("Error : segment seems to be null in a content data that is already loaded in RAM db.");
    return record->segment;
}

} // namespace

// Result of parsing one level's text. COMPLETE means that the text could be read, not that it gave
// records: a level whose records were all left out is COMPLETE with an empty list.
struct SegmentContentDbManager::ParsedLevel {
    int level = 0;
    LoaderState state = LoaderState::NONE;
    /// What the level's text listed, in file order: those that the index will not take are left out.
    SegmentContentRecords records;
};

// The levels of one load together. The state turns COMPLETE as soon as one level is, so each
// level's own state has to be checked before its records are used.
struct SegmentContentDbManager::ParsedLoad {
    LoaderState state = LoaderState::NONE;
    std::vector<ParsedLevel> levels;
};

// Start

void SegmentContentDbManager::InitGameActor() {
    // A second call must not replace the index, since the loaded records and the tasks under way
    // hang on the first one.
    if (isInit)
        return;
    // Shared rather than owned outright: each task is handed a share, so the index stays alive for
    // a task that outlasts this manager.
    index = std::make_shared<SegmentContentIndex>();
    dbPath = std::string(DB_FOLDER);
    finishInit();
}

void SegmentContentDbManager::OnGameInit() {
    const Handle<CoreGameConfig> config = CoreGameConfig::Instance();
    const Handle<CoreGame> game = CoreGame::Instance();
    const Handle<IGameModeProvider> modes = game ? game->GetGameActor<IGameModeProvider>() : nullptr;
    if (!config || !config->IsKeshRunnerEnabled() || !modes || isLoading)
        return;
    // Loads level 1 of the current mode unless the mode has an id wrapper already. Only the
    // wrapper's presence is tested, not which levels it holds.
    const TarvoGameMode mode = modes->CurrentGameMode();
    if (!index->IdWrapper(mode))
        LoadCollection(mode, 1);
}

void SegmentContentDbManager::Dispose() {
    // Routines are stopped first, so that none resumes on an index that is being emptied.
    StopAllRoutines();
    // The index is null if InitGameActor has not run.
    if (index) {
        // Records are released through the id wrappers alone, because indexRecord enters every
        // record it accepts there. Releasing through the type wrappers as well would handle the
        // same record twice.
        for (const auto& [mode, ids] : index->jsonSegmentsByLevelById.ToArray())
            ids->DoForEachElement(&SegmentContentDbManager::release, true);
        for (auto& [type, modes] : index->collectionsPerType)
            for (const auto& [mode, wrapper] : modes.ToArray())
                wrapper->ClearAll();
        index->dataCollection.Clear();
    }
    isLoading = false;
    ComponentService::Dispose();
}

// Every mode other than CHALLENGE gets LEVEL_PREFIX. As the path carries no other trace of the
// mode, all those modes read and write the same files.
std::string_view SegmentContentDbManager::Prefix(TarvoGameMode mode) {
    return mode == TarvoGameMode::CHALLENGE ? CHALLENGE_PREFIX : LEVEL_PREFIX;
}

// The level appears twice, as folder and in the file name: level 3 gives dbPath, then "3", then
// the prefix followed by "3.kesg". SaveCollection relies on this depth when it climbs two folders
// to place the backup.
std::string SegmentContentDbManager::LevelFilePath(TarvoGameMode mode, int level) const {
    return fmt::format("{}/{}/{}{}.kesg", dbPath, level, Prefix(mode), level);
}

// Routines started here do their work away from the main thread until they await
// ThreadHop::JumpToMain. Whatever comes before that hop must keep to the index and to values
// handed over as arguments.
void SegmentContentDbManager::startTask(Routine routine) {
    StartRoutineAsync(*this, std::move(routine));
}

// Lookups

std::shared_ptr<JsonSegmentContentData> SegmentContentDbManager::GetJsonSegmentContent(TarvoGameMode mode, int level,
                                                                                       std::string_view id) const {
    return lookUpById(*index, mode, level, id);
}

// True only if both structures hold the very same record, compared by pointer under its present
// content type. If they disagree it logs and answers false. AddSegmentContent may then go on, but
// indexRecord still refuses an id that the id wrapper holds.
bool SegmentContentDbManager::HasJsonSegmentContent(TarvoGameMode mode, int level, std::string_view id) const {
    const SegmentContentRecord record = lookUpById(*index, mode, level, id);
    if (!record)
        return false;
    const auto wrapper = index->TypeWrapper(record->ContentType(), mode);
    if (wrapper && wrapper->HasContent(level, record.get()))
        return true;
    Log::Error("Inconsistency in segment content db collections. By id ? True by difficlty ? False");
    return false;
}

std::shared_ptr<JsonSegmentData> SegmentContentDbManager::GetJsonSegment(TarvoGameMode mode, int level,
                                                                         std::string_view id) const {
    return roadRecordOf(lookUpById(*index, mode, level, id));
}

std::shared_ptr<JsonSegmentContentData> SegmentContentDbManager::GetJsonSegmentContent(TarvoGameMode mode, int level,
                                                                                       float difficulty,
                                                                                       float permissivity) const {
    return lookUpByDifficulty(*index, mode, level, difficulty, permissivity);
}

std::shared_ptr<JsonSegmentContentData> SegmentContentDbManager::GetJsonRoadInitSegmentContent(TarvoGameMode mode,
                                                                                               int level) const {
    return lookUpRoadInit(*index, mode, level);
}

std::shared_ptr<JsonSegmentData> SegmentContentDbManager::GetJsonSegment(TarvoGameMode mode, int level,
                                                                         float difficulty, float permissivity) const {
    Log::Info("GetJsonSegment");
    return roadRecordOf(lookUpByDifficulty(*index, mode, level, difficulty, permissivity));
}

std::shared_ptr<JsonSegmentData> SegmentContentDbManager::GetRoadInitJsonSegment(TarvoGameMode mode, int level) const {
    return roadRecordOf(lookUpRoadInit(*index, mode, level));
}

// No value means that the mode has no id wrapper, or whatever the wrapper itself answers for a
// level.
std::optional<SegmentContentRecords> SegmentContentDbManager::GetAllJson(TarvoGameMode mode, int level) const {
    const auto ids = index->IdWrapper(mode);
    return ids ? ids->GetAllJson(level) : std::nullopt;
}

std::optional<std::vector<std::string>> SegmentContentDbManager::GetAllIds(TarvoGameMode mode, int level) const {
    const auto ids = index->IdWrapper(mode);
    return ids ? ids->GetAllIdsList(level) : std::nullopt;
}

std::optional<std::vector<std::string>> SegmentContentDbManager::GetAllIdsForType(TarvoGameMode mode, int level,
                                                                                  SegmentContentType type) const {
    const auto wrapper = index->TypeWrapper(type, mode);
    return wrapper ? wrapper->GetAllIds(level) : std::nullopt;
}

// Reads the keys of dataCollection, which installLoad and saveTask fill. A mode whose records came
// only through AddSegmentContent is therefore not listed until it has been saved.
std::optional<std::vector<TarvoGameMode>> SegmentContentDbManager::GameModesinRAM() const {
    std::vector<TarvoGameMode> modes = index->dataCollection.Keys();
    if (modes.empty())
        return std::nullopt;
    return modes;
}

// Asks the NORMAL wrapper alone, so a mode that has records of other types only gives no value.
std::optional<std::vector<int>> SegmentContentDbManager::GetLoadedLevels(TarvoGameMode mode) const {
    const auto normal = index->TypeWrapper(SegmentContentType::NORMAL, mode);
    if (!normal)
        return std::nullopt;
    return normal->GetLevelsEnumerator();
}

// Position of the id in the order of GetAllIds. 0 stands for the first id and also for an unknown
// id or an unindexed mode, so the result doesn't tell whether the id exists: with ids a, b, c, "c"
// gives 2 while both "a" and "x" give 0.
int SegmentContentDbManager::GetIdIndex(TarvoGameMode mode, int level, std::string_view id) const {
    const std::optional<std::vector<std::string>> ids = GetAllIds(mode, level);
    if (!ids)
        return 0;
    const auto found = std::ranges::find(*ids, id);
    return found == ids->end() ? 0 : static_cast<int>(found - ids->begin());
}

// Loading

void SegmentContentDbManager::LoadCollections(TarvoGameMode mode, std::vector<int> levels) {
    // These calls end without any event, as does one made during another load. A caller that waits
    // for an outcome has to rule them out first.
    if (mode == TarvoGameMode::NONE || levels.empty())
        return;
    if (isLoading) {
        Log::Warning("Segment DB error : loading process already launched...");
        return;
    }
    StartRoutine(readRoutine(mode, std::move(levels)));
}

// Runs over several frames: drops the levels that need no reading, reads the texts of the rest,
// then hands them all to one parseTask. The loading flag stays set past the end of this routine,
// until finishLoad clears it.
Routine SegmentContentDbManager::readRoutine(TarvoGameMode mode, std::vector<int> requested) {
    isLoading = true;
    std::vector<int> levels;
    // Keeps the first of each repeated level, so {2, 1, 2} becomes {2, 1}. Parsing a level twice
    // would have indexRecord refuse each id the second time.
    for (const int level : requested)
        if (std::ranges::find(levels, level) == levels.end())
            levels.push_back(level);
    co_await NextFrame{};

    // Levels already in RAM are skipped, which keeps their unsaved edits: with level 1 present, a
    // request for {1, 2} reads level 2 only.
    if (const auto ids = index->IdWrapper(mode)) {
        std::vector<int> present;
        for (const int level : levels)
            if (ids->HasContentCollection(level))
                present.push_back(level);
        co_await NextFrame{};
        std::erase_if(levels, [&](int level) { return std::ranges::find(present, level) != present.end(); });
        // Having nothing left to read counts as success, so that listeners get their event all the
        // same.
        if (levels.empty()) {
            Log::Info("SegmentDB : There was no new data to load. Will dispatch success");
            finishLoad(SegmentContentEvent::EVT_LOADING_SUCCESS);
            co_return;
        }
    }
    co_await NextFrame{};

    // All the texts are gathered before anything is parsed. One unreadable file thus fails the
    // whole load with the index untouched, whereas a text that is read but does not parse costs
    // its own level only.
    std::vector<std::pair<int, std::string>> texts;
    for (const int level : levels) {
        const std::string path = LevelFilePath(mode, level);
        co_await NextFrame{};
        // The packaged files' request: it answers on the next frame.
        co_await NextFrame{};
        try {
            texts.emplace_back(level, The<Assets>().ReadFile(path));
        } catch (const std::exception& failure) {
            Log::Error("Can't read file at path {}", path);
            Log::Error("{}", failure.what());
            finishLoad(SegmentContentEvent::EVT_LOADING_FAILURE);
            co_return;
        }
    }
    // No decipher is given, so the texts are parsed as they stand in the files.
    startTask(parseTask(this, index, mode, std::move(texts), std::nullopt));
}

// Parses under the index lock, then installs and reports on the main thread. Arguments are taken
// by value because the routine outlives the call that made it.
Routine SegmentContentDbManager::parseTask(Handle<SegmentContentDbManager> self,
                                           std::shared_ptr<SegmentContentIndex> index, TarvoGameMode mode,
                                           std::vector<std::pair<int, std::string>> texts,
                                           std::optional<Encrypter> decipher) {
    ParsedLoad load;
    // Starts as FAILED and is raised by any level that parses. With level 1 broken and level 2
    // sound, level 1 gets a warning and the load still ends in success.
    load.state = LoaderState::FAILED;
    {
        const std::scoped_lock guard(index->lock);
        for (const auto& [level, text] : texts) {
            ParsedLevel parsed = parseLevel(level, text, decipher);
            if (parsed.state == LoaderState::COMPLETE)
                load.state = LoaderState::COMPLETE;
            else
                Log::Warning("Loader state : {}. Could not load data for level {}", NameOf(parsed.state), level);
            load.levels.push_back(std::move(parsed));
        }
    }
    // The guard's scope has ended by now. A lock held across the hop would be released on another
    // thread than the one that took it, which a standard mutex does not allow.
    co_await ThreadHop::JumpToMain;

    // The manager can be gone by the time the parsing is done; the records are then simply dropped
    // with this routine.
    if (!self)
        co_return;
    // Installed before the event is sent, so that a listener can look the new records up at once.
    self->installLoad(mode, load);
    if (load.state == LoaderState::COMPLETE) {
        self->finishLoad(SegmentContentEvent::EVT_LOADING_SUCCESS);
    } else {
        Log::Error("Error : Loader state {} for game mode {}", NameOf(LoaderState::FAILED), NameOf(mode));
        self->finishLoad(SegmentContentEvent::EVT_LOADING_FAILURE);
    }
}

// Turns one text into checked records without touching the index. Problems with a single record
// drop that record; only a text that can't be deciphered or parsed, or that leaves no list, fails
// the level.
SegmentContentDbManager::ParsedLevel SegmentContentDbManager::parseLevel(int level, const std::string& text,
                                                                         const std::optional<Encrypter>& decipher) {
    ParsedLevel parsed{.level = level, .state = LoaderState::FAILED};
    JsonSegmentContentDataCollection collection;
    // Reading keeps the values of keys that the text lacks, so a text without the list yields an
    // empty one and a COMPLETE level. Without this line it would fail at the check after the
    // reading.
    collection.segmentContents.emplace();
    // Covers deciphering as well as parsing, since a wrong key may show up in either.
    try {
        collection.FromJsonString(decipher ? decipher->Decrypt(text) : text);
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        Log::Error("Did you use the right encryption key ?");
        return parsed;
    }
    if (!collection.segmentContents)
        return parsed;

    std::vector<std::string> ids;
    for (SegmentContentRecord& record : *collection.segmentContents) {
        if (!record || !record->segment) {
            Log::Error("{}", NULL_RECORD_ERROR);
            Log::Error("{}", ADD_AFTER_LOAD_ERROR);
            continue;
        }
        // The road carries a copy of the record's id. Renaming and indexing set both for the same
        // reason: they must stay equal.
        record->segment->dbId = record->dbId;
        // A type that names none, or an id that the level has already, would leave the record half indexed.
        if (!record->HasKnownContentType() || std::ranges::find(ids, record->dbId) != ids.end()) {
            Log::Error("{}", ADD_AFTER_LOAD_ERROR);
            continue;
        }
        // The level asked for overrides whatever the text says, so the field agrees with the level
        // that the record is indexed under.
        record->level = level;
        // The id is noted before the move, after which record is null.
        ids.push_back(record->dbId);
        parsed.records.push_back(std::move(record));
    }
    parsed.state = LoaderState::COMPLETE;
    return parsed;
}

// Enters the parsed records into the index, on the main thread. Levels that failed are passed
// over, so what the index holds is not disturbed by them.
void SegmentContentDbManager::installLoad(TarvoGameMode mode, ParsedLoad& load) {
    for (ParsedLevel& parsed : load.levels) {
        if (parsed.state != LoaderState::COMPLETE)
            continue;
        auto collection = index->dataCollection.TryGetValue(mode).value_or(nullptr);
        if (!collection) {
            collection = std::make_shared<JsonSegmentContentDataCollection>();
            index->dataCollection.SetItem(mode, collection);
        }
        // Each level replaces the list, so after a load of several levels the mode's collection
        // lists the last complete one. The wrappers are what hold all the levels.
        collection->segmentContents = parsed.records;
        // The ids were checked against one another in parseLevel, but not against the index. An id
        // that was added to the level in the meantime is kept, and the loaded record is refused
        // with a log.
        for (const SegmentContentRecord& record : parsed.records)
            if (!indexRecord(mode, record, parsed.level, record->dbId))
                Log::Error("{}", ADD_AFTER_LOAD_ERROR);
    }
}

// The flag is cleared before the event goes out, so that a listener may start the next load from
// its handler; otherwise LoadCollections would turn it away.
void SegmentContentDbManager::finishLoad(std::string_view outcome) {
    isLoading = false;
    DispatchEvent(outcome);
}

// The one place where records enter the index, for loads and edits alike. All refusals come before
// the record is changed, so false means that the record is as it was and neither structure lists
// it through this call.
bool SegmentContentDbManager::indexRecord(TarvoGameMode mode, const SegmentContentRecord& record, int level,
                                          const std::string& id) {
    if (!record || !record->segment) {
        Log::Error("{}", NULL_RECORD_ERROR);
        return false;
    }
    // Has to come before the at() below, which throws for a type without an entry.
    if (!record->HasKnownContentType())
        return false;
    auto ids = index->IdWrapper(mode);
    if (!ids) {
        ids = std::make_shared<JsonSegmentContentIdWrapper>();
        index->jsonSegmentsByLevelById.SetItem(mode, ids);
    }
    // A second record under an id would be built from one record and filled from the other.
    if (ids->HasId(level, id))
        return false;
    // The id may be a reference to this very field, as it is when called from installLoad; the
    // assignment then changes nothing.
    record->dbId = id;
    record->segment->dbId = id;
    record->level = level;
    ids->AddContent(level, id, record);

    auto& modes = index->collectionsPerType.at(record->ContentType());
    auto wrapper = modes.TryGetValue(mode).value_or(nullptr);
    if (!wrapper) {
        wrapper = std::make_shared<JsonSegmentContentWrapper>(Engine::Current().DeviceTime());
        modes.SetItem(mode, wrapper);
    }
    // The by-type entry comes second, with the same record object as the by-id one.
    // HasJsonSegmentContent compares the two by pointer, so a copy here would count as an
    // inconsistency.
    wrapper->AddContent(level, record);
    // The difficulty lookup scans the whole list and would work unsorted, but the order settles
    // which of several equally near records it returns.
    wrapper->SortByDifficulty(level);
    return true;
}

// Works on the bare pointer and gives up no share of ownership. Callers still have to take the
// record out of the wrappers, or have the wrappers cleared.
void SegmentContentDbManager::release(const SegmentContentRecord& record) {
    JsonSegmentContentDataPool::DisposePooledObject(record.get());
}

void SegmentContentDbManager::UnloadGameModeData(TarvoGameMode mode) {
    if (mode == TarvoGameMode::NONE)
        return;
    // Stops the routines whatever mode they serve. A stopped readRoutine doesn't reach finishLoad,
    // so the flag is cleared here; left set, it would block every later load.
    StopAllRoutines();
    isLoading = false;
    if (const auto ids = index->IdWrapper(mode))
        ids->DoForEachElement(&SegmentContentDbManager::release, true);
    for (auto& [type, modes] : index->collectionsPerType)
        if (const auto wrapper = modes.TryGetValue(mode).value_or(nullptr))
            wrapper->ClearAll();
    if (const auto collection = index->dataCollection.TryGetValue(mode).value_or(nullptr))
        collection->Dispose();
    // Takes the mode out of what GameModesinRAM reports.
    index->dataCollection.Remove(mode);
}

// Requests

void SegmentContentDbManager::RequestSegmentDataAsync(TarvoGameMode mode, int level, float difficulty,
                                                      float permissivity, bool force, SegmentDataCallback callback) {
    // The callback gets null when no record fits, after the lookup has logged why. Callers have to
    // test what they are given.
    Log::Info("RequestSegmentDataAsync");
    if (!callback) {
        Log::Error("Error : cannot request segment data async with a null callback. Aborting");
        return;
    }
    // The lookup works on the index passed to it and on copies of the arguments, not on the
    // manager, because it runs after this call has returned.
    startTask(requestTask(
        index,
        [=](SegmentContentIndex& db) {
            Log::Info("GetJsonSegment");
            return roadRecordOf(lookUpByDifficulty(db, mode, level, difficulty, permissivity));
        },
        true, {}, force, std::move(callback)));
}

// Differs from the request by difficulty in the case of a miss: the failure text is logged and the
// callback is not called at all. Callers must not wait for it.
void SegmentContentDbManager::RequestSegmentDataAsync(TarvoGameMode mode, int level, std::string id, bool force,
                                                      SegmentDataCallback callback) {
    if (!callback) {
        Log::Error("Error : cannot request segment data sync with a null callback. Aborting");
        return;
    }
    // Built here, while the id is at hand, since requestTask knows nothing of what the lookup
    // searches for.
    std::string failure = fmt::format("Error : request data failed with id {}.{}", id, NameOf(LoaderState::FAILED));
    startTask(requestTask(
        index, [=](SegmentContentIndex& db) { return roadRecordOf(lookUpById(db, mode, level, id)); }, false,
        std::move(failure), force, std::move(callback)));
}

void SegmentContentDbManager::RequestRoadInitSegmentDataAsync(TarvoGameMode mode, int level,
                                                              SegmentDataCallback callback) {
    if (!callback) {
        Log::Error("Error : cannot request segment data async with a null callback. Aborting");
        return;
    }
    // Calls back with null on a miss, like the request by difficulty, and passes true for force
    // every time.
    startTask(requestTask(
        index, [=](SegmentContentIndex& db) { return roadRecordOf(lookUpRoadInit(db, mode, level)); }, true, {}, true,
        std::move(callback)));
}

Routine
SegmentContentDbManager::requestTask(std::shared_ptr<SegmentContentIndex> index,
                                     std::function<std::shared_ptr<JsonSegmentData>(SegmentContentIndex&)> lookup,
                                     bool callsBackWithout, std::string failure, bool force,
                                     SegmentDataCallback callback) {
    std::shared_ptr<JsonSegmentData> found;
    {
        // The same lock is held by parseTask and saveTask, so a request waits until the parsing or
        // writing in progress is done. The scope closes before the hop, and the callback runs
        // without the lock.
        const std::scoped_lock guard(index->lock);
        found = lookup(*index);
    }
    co_await ThreadHop::JumpToMain;

    if (found || callsBackWithout)
        callback(std::move(found), force);
    else
        Log::Error("{}", failure);
}

// Editing

void SegmentContentDbManager::AddSegmentContent(TarvoGameMode mode, std::shared_ptr<JsonSegmentContentData> record,
                                                int level, std::string_view id, bool saveNow) {
    if (!record)
        return;
    // The cleaned id is used for the check and as the key, so the record may end up under another
    // id than the one passed in.
    const std::string validId = IdHelper::GetValidStringId(id);
    if (validId.empty()) {
        Log::Error("Error : invalid database Id. Could not add segment content to RAM db");
        return;
    }
    if (HasJsonSegmentContent(mode, level, validId)) {
        Log::Warning(
            "Error : RAM db already has the data for {} for db id {} .Could not add segment content to RAM db. "
            "Please consider refresh it rather than adding it again.",
            level, validId);
        return;
    }
    // Saving or warning happens only if the record went in. A null road or a content type that
    // names none is refused here.
    if (indexRecord(mode, record, level, validId))
        saveOrWarn(
            mode, level, saveNow,
            "Warning : some data has been added in RAM but remains unsaved. If you want it to persist, make sure "
            "you save it before quiting.");
}

void SegmentContentDbManager::RefreshSegmentContent(TarvoGameMode mode, std::shared_ptr<JsonSegmentContentData> record,
                                                    int level, std::string_view id, bool saveNow) {
    if (!record)
        return;
    const std::string validId = IdHelper::GetValidStringId(id);
    if (validId.empty()) {
        Log::Error("Error : invalid database Id. Could not refresh segment content in RAM db");
        return;
    }
    if (!HasJsonSegmentContent(mode, level, validId)) {
        Log::Warning("Error : RAM db does NOT already have the data for {} for db id {} .Could not refresh segment "
                     "content in RAM db. Please consider adding it as new rather than trying to refresh it.",
                     level, validId);
        return;
    }
    // Tested before anything is removed: indexRecord would refuse such a record too, but by then
    // the old one would be gone.
    if (!record->segment) {
        Log::Error("{}", NULL_RECORD_ERROR);
        return;
    }
    // This copy of the pointer keeps the old record alive once both structures have let go of it.
    const SegmentContentRecord old = GetJsonSegmentContent(mode, level, validId);
    if (!old) {
        Log::Error("The requested data a for level {} and id {} could not be found, thus could not be refreshed.",
                   level, validId);
        return;
    }
    Log::Info("locate the old data in its data container and remove it");
    const bool removedId = index->IdWrapper(mode)->RemoveContent(level, validId);
    // If the id could not be removed, the type structure is left alone, as the right side isn't
    // evaluated.
    if (!removedId || !removeFromTypeIndex(mode, level, old.get(), true)) {
        Log::Error("Collection inconsistency for level {} and id {}.", level, validId);
        return;
    }
    // An editor may pass the indexed record itself after changing it in place. Releasing it then
    // would reset the data that is about to be indexed again.
    if (old != record)
        release(old);
    if (indexRecord(mode, record, level, validId))
        saveOrWarn(mode, level, saveNow, NOT_SAVED_REFRESH_WARNING);
}

// Searches every type instead of trusting the record's contentType, which is a public field and
// may have changed since the record was indexed. With firstOnly it stops at the first wrapper that
// holds the record; otherwise it clears the record from all of them.
bool SegmentContentDbManager::removeFromTypeIndex(TarvoGameMode mode, int level, const JsonSegmentContentData* record,
                                                  bool firstOnly) {
    bool removed = false;
    for (auto& [type, modes] : index->collectionsPerType) {
        const auto wrapper = modes.TryGetValue(mode).value_or(nullptr);
        if (!wrapper || !wrapper->HasContent(level, record))
            continue;
        // The call stands to the left of the || so that it runs even when an earlier wrapper has
        // already set removed.
        removed = wrapper->RemoveContent(level, record) || removed;
        if (firstOnly)
            break;
    }
    return removed;
}

void SegmentContentDbManager::RenameSegmentContent(TarvoGameMode mode, int level, std::string_view oldId,
                                                   std::string_view newId, bool saveNow) {
    // Outside the editing scene the ids are used as given; one that cleans to nothing is refused all the same.
    const std::string from(oldId);
    // Copies, because the views may point into the record's own dbId, which is overwritten further
    // down.
    const std::string to(newId);
    const auto ids = index->IdWrapper(mode);
    // A new id that the level already has is refused, and that includes renaming a record to its
    // present id. The cleaned form serves this test only; the id is stored as given.
    if (from.empty() || to.empty() || IdHelper::GetValidStringId(to).empty() || (ids && ids->HasId(level, to))) {
        Log::Error("Error : invalid database Ids. Could not rename segment content in RAM db.");
        return;
    }
    if (!ids) {
        Log::Error("Could not rename data with id {}. The current game mode {} is not available. Aborting", from,
                   NameOf(mode));
        return;
    }
    const SegmentContentRecord record = ids->GetContent(level, from);
    if (!record) {
        Log::Error("Could not rename data with id {}. This data doesn't seem to exist. Aborting", from);
        return;
    }
    // Removed under the old key before the field changes, then added under the new one. The local
    // pointer holds the record in between, and the record is not released, since it stays in use.
    ids->RemoveContent(level, from);
    record->dbId = to;
    if (record->segment)
        record->segment->dbId = to;
    ids->AddContent(level, to, record);
    // The type wrapper keeps an id collection of its own that has to follow the rename. Its list
    // by difficulty needs no change, as the record object and its difficulty are the same.
    if (const auto wrapper = index->TypeWrapper(record->ContentType(), mode))
        if (const auto typeIds = wrapper->GetIdCollection(level)) {
            typeIds->Remove(from);
            if (!typeIds->ContainsKey(to))
                typeIds->Add(to, record);
        }
    saveOrWarn(mode, level, saveNow, NOT_SAVED_REFRESH_WARNING);
}

void SegmentContentDbManager::DeleteData(TarvoGameMode mode, int level, std::string_view id, bool saveNow) {
    const std::string key(id);
    const auto ids = index->IdWrapper(mode);
    if (!ids) {
        Log::Warning("Could not delete segment of level {} and id {} for mode {}", level, key, NameOf(mode));
        return;
    }
    const SegmentContentRecord record = ids->GetContent(level, key);
    if (!record) {
        Log::Warning("Could not delete segment of level {} and id {}", level, key);
        return;
    }
    // The count covers the level's records of all types. The last NORMAL record can therefore be
    // deleted while a record of another type remains.
    if (ids->GetCount(level) == 1) {
        Log::Warning("Could not delete segment of level {} and id {} because it's the only segment in the db. Database "
                     "needs to contain at least one segment per level.",
                     level, key);
        return;
    }
    // Both structures drop the record before it is released, so no lookup can find one that has
    // been reset. The local pointer keeps it alive until then.
    ids->RemoveContent(level, key);
    removeFromTypeIndex(mode, level, record.get(), false);
    release(record);
    saveOrWarn(mode, level, saveNow, NOT_SAVED_REFRESH_WARNING);
}

// Common end of all the edits. A save from here is written unencrypted.
void SegmentContentDbManager::saveOrWarn(TarvoGameMode mode, int level, bool saveNow, std::string_view warning) {
    if (saveNow)
        SaveCollection(mode, level, false);
    else
        Log::Warning("{}", warning);
}

// Saving

void SegmentContentDbManager::SaveCollection(TarvoGameMode mode, int level, bool encrypt) {
    const std::string file = LevelFilePath(mode, level);
    std::filesystem::path path;
    // A file that exists is saved where it was found. A new one goes under the first asset root,
    // so at least one root has to be configured.
    if (const std::optional<std::filesystem::path> located = The<Assets>().Locate(file))
        path = *located;
    else
        path = Engine::Current().Options().assetRoots.front() / file;
    // Milliseconds are shifted to count from 1601 and then turned into units of 100 nanoseconds,
    // 10,000 to the millisecond. A device time of 0 gives 116444736000000000.
    const std::int64_t fileTime = (Engine::Current().DeviceTime() + FILE_TIME_EPOCH_MS) * 10'000;
    // Two steps up from the file lead past the level folder, so the backups of all levels share
    // one folder beside the level folders. Level and time in the name keep them apart.
    const std::filesystem::path backup =
        path.parent_path().parent_path() / BACKUP_FOLDER / fmt::format("{}{}_{}.kesg", Prefix(mode), level, fileTime);
    std::optional<Encrypter> encrypter;
    // Made here and not in the task, so that the configuration is read before the work leaves the
    // main thread.
    if (encrypt)
        encrypter.emplace(CoreGameConfig::Instance()->cipherSettings);
    startTask(saveTask(index, mode, level, path.string(), backup.string(), std::move(encrypter)));
}

Routine SegmentContentDbManager::saveTask(std::shared_ptr<SegmentContentIndex> index, TarvoGameMode mode, int level,
                                          std::string path, std::string backupPath, std::optional<Encrypter> encrypt) {
    LoaderState state = LoaderState::NONE;
    {
        // Held through the writing too. Saves on the same index thus run one after the other,
        // which matters because two saves of one level use the same temporary file.
        const std::scoped_lock guard(index->lock);
        Log::Info("file path for saving is now {}", path);
        const auto ids = index->IdWrapper(mode);
        const std::optional<SegmentContentRecords> records = ids ? ids->GetAllJson(level) : std::nullopt;
        if (!ids)
            Log::Error("Non initialised collection.");
        else if (!records)
            Log::Warning("Trying to save empty collection. No segments have been found in RAM.");
        // Without records nothing is written, so a save of a level that isn't in RAM leaves its
        // file as it is.
        if (!records) {
            Log::Error("Could not refresh segment content data collection for level {}", level);
            state = LoaderState::FAILED;
        } else {
            auto collection = index->dataCollection.TryGetValue(mode).value_or(nullptr);
            if (!collection) {
                collection = std::make_shared<JsonSegmentContentDataCollection>();
                index->dataCollection.SetItem(mode, collection);
            }
            // The mode's collection is shared by its levels, so its list is set to this level's
            // records just before it is turned into text. The file would otherwise hold whichever
            // level was loaded or saved last.
            collection->segmentContents = *records;

            namespace fs = std::filesystem;
            // The backup is taken before the new text is written, and a first save has nothing to
            // copy.
            if (fs::exists(path)) {
                Log::Info("File with name {} exists. Will copy existing file to backup...", path);
                fs::create_directories(fs::path(backupPath).parent_path());
                fs::copy_file(path, backupPath, fs::copy_options::overwrite_existing);
                Log::Info("Did copy file content to {}", backupPath);
            }
            const std::string text = collection->GetJsonString();
            Log::Info("{}", text);
            Log::Info("Miaou Will save db at path {}", path);
            fs::create_directories(fs::path(path).parent_path());
            // Written beside it and then moved over it, so that a failed write leaves the old file whole.
            const std::string written = path + ".tmp";
            {
                std::ofstream out(written, std::ios::binary | std::ios::trunc);
                Log::Info("Will encrypt data... {}", text);
                out << (encrypt ? encrypt->Encrypt(text) : text);
                // The stream doesn't throw by itself, so a full disk would pass unnoticed without
                // this test. Throwing here skips the rename and leaves the old file in place.
                if (!out.flush())
                    throw std::runtime_error("Could not write " + written);
            }
            // Comes after the inner scope, which closes the stream. Both names lie in one folder,
            // so this replaces the old file without copying.
            fs::rename(written, path);
            state = LoaderState::COMPLETE;
        }
    }
    co_await ThreadHop::JumpToMain;

    if (state == LoaderState::COMPLETE)
        Log::Info("Did save data for level {}", level);
    else
        Log::Error("Error : Loader state {}", NameOf(LoaderState::FAILED));
}

// Reads a level file and logs it, without touching the index. The name has no folder, so it is
// looked for in the working directory, and the level is held within 1 to 10: 0 reads level 1 and
// 25 reads level 10.
void SegmentContentDbManager::ReadEncryptedFile(TarvoGameMode mode, int level) {
    const std::string name = fmt::format("{}{}.kesg", Prefix(mode), std::clamp(level, 1, 10));
    std::string text;
    if (std::ifstream in(name, std::ios::binary); in) {
        text.assign(std::istreambuf_iterator<char>(in), {});
        Log::Info("Encrypted : {}", text);
        Log::Info("Decrypted : {}", Encrypter(CoreGameConfig::Instance()->cipherSettings).Decrypt(text));
    } else {
        Log::Info("Could not Open the file: {} for reading.", name);
    }
}

// The mode switch

void CmdOnSwitchGameMode::HandleEvent(std::string_view, IEventData*) {
    const Handle<CoreGameConfig> config = CoreGameConfig::Instance();
    if (!config || !config->IsKeshRunnerEnabled() || !gameModeManager || !contentDbManager)
        return;
    // The previous mode goes first. Unloading also stops its load and clears the loading flag,
    // which would otherwise have the new load refused.
    contentDbManager->UnloadGameModeData(gameModeManager->PreviousGameMode());
    // Added before the load starts, so that its outcome can't be missed. Both outcomes lead to the
    // same handler.
    contentDbManager->AddEventListener(SegmentContentEvent::EVT_LOADING_SUCCESS, this,
                                       &CmdOnSwitchGameMode::onLoadingDone);
    contentDbManager->AddEventListener(SegmentContentEvent::EVT_LOADING_FAILURE, this,
                                       &CmdOnSwitchGameMode::onLoadingDone);
    contentDbManager->LoadCollection(gameModeManager->CurrentGameMode(), 1);
}

void CmdOnSwitchGameMode::onLoadingDone() {
    // A load ends in one of the two events, so both listeners are taken off whichever came. One
    // left behind would still be there when the next switch adds its own.
    contentDbManager->RemoveEventListener(SegmentContentEvent::EVT_LOADING_SUCCESS, this,
                                          &CmdOnSwitchGameMode::onLoadingDone);
    contentDbManager->RemoveEventListener(SegmentContentEvent::EVT_LOADING_FAILURE, this,
                                          &CmdOnSwitchGameMode::onLoadingDone);
}

void CmdOnSwitchGameMode::Dispose() {
    CoreGameCommand::Dispose();
    // With the handles empty, HandleEvent returns at its first test, so a late mode switch does
    // nothing.
    gameModeManager = nullptr;
    contentDbManager = nullptr;
}

} // namespace Tarvo
