/*
 * Turns trap weights into trap records, and trap records into spawned road objects, with the
 * level-1 tables as the source of ids, model counts and template names. A record starts in
 * GetTrapDataMutable, which draws its type and outcome and then its model; GetPooledTrap later
 * resolves that record to a template name and asks the base class for the object. The random
 * generator is the state shared between threads, so draws from it happen under randLock. The id
 * and name lists are plain lookups over the same tables, and levels below 1 are refused there with
 * a warning.
 */
#include "content/generation/SegmentTrapManager.h"

#include "content/api/ProceduralSpeedAndCoinsSettings.h"
#include "core/config/CoreGameConfig.h"
#include "tables/Level1TemplateTables.h"

#include <charconv>

namespace Tarvo {

// A repeated call returns at once, so the generator, the name cache and the settings stay as they
// are.
void SegmentTrapManager::InitGameActor() {
    if (isInit)
        return;
    {
        // The generator may already exist, because GetTrapDataMutable seeds it on demand; it is
        // then kept, and its sequence goes on.
        const std::scoped_lock guard(randLock);
        if (!rand)
            rand.emplace(Engine::Current().DeviceTime());
    }
    cachedTemplateNames.clear();
    // The family settings are replaced before the base class is set up, since setPreloadPaths
    // reads them. Without a configuration or its content settings, they keep their present value.
    if (const Handle<CoreGameConfig> config = CoreGameConfig::Instance())
        if (const Handle<SegmentContentSettings> settings = config->DefaultSegmentContentSettings())
            defaultSettings = currentSettings() = {settings->TrapsSettings()};
    RoadObjectGenericManager::InitGameActor();
}

void SegmentTrapManager::Dispose() {
    Reset();
    {
        // A worker may be drawing at this moment, so the generator is dropped under the lock. A
        // later GetTrapDataMutable seeds a new one.
        const std::scoped_lock guard(randLock);
        rand.reset();
    }
    RoadObjectGenericManager::Dispose();
}

void SegmentTrapManager::LoadObjects(int levelId, bool force) {
    loadObjects(currentSettings(), levelId, force);
}

Handle<SegmentTrapData> SegmentTrapManager::GetTrapDataMutable(int weight, int level,
                                                               ProceduralGameplaySettingsBase* settings) {
    if (weight < MIN_TRAP_WEIGHT || !settings)
        return nullptr;
    std::optional<std::pair<SegmentTrapType, SegmentTrapCollisionType>> drawn;
    {
        // The lock covers only the draw and is released before the pool and the record's set-up
        // are used.
        const std::scoped_lock guard(randLock);
        if (!rand)
            rand.emplace(Engine::Current().DeviceTime());
        drawn = settings->Tables().DrawTrap(weight, *rand);
    }
    if (!drawn)
        return nullptr;
    const Handle<SegmentTrapData> trap = TrapDataPool::GetPooledObject();
    trap->InitGameElement(drawn->first, drawn->second, level, 0, {});
    if (!trap->IsInit())
        return nullptr;
    {
        // GetRandomModelId takes no lock itself, so the caller holds it while passing the shared
        // generator. Locking randLock again in there would deadlock, as std::mutex is not
        // recursive.
        const std::scoped_lock guard(randLock);
        trap->SetModel(GetRandomModelId(trap.Get(), &*rand));
    }
    return trap;
}

Handle<SegmentTrapComponent> SegmentTrapManager::GetPooledTrap(std::int64_t segmentUID, SegmentType segmentType,
                                                               const Handle<SegmentTrapData>& trap,
                                                               std::int64_t fragmentUID) {
    // This test comes first, so a disabled family yields no trap without logging an error, even
    // for a bad record.
    if (!currentSettings().IsEnabled())
        return nullptr;
    if (!trap || !trap->IsInit()) {
        Log::Error("TrapManager error : tring to load trap from a null or not init trap data. Returning null.");
        return nullptr;
    }
    return GetPooledObject(segmentUID, segmentType, GetTemplateName(trap.Get()), fragmentUID);
}

std::string SegmentTrapManager::GetTemplateName(const ISegmentTrapData* trap) {
    if (!trap) {
        Log::Warning("TrapManager warning : null trap data, no template name.");
        return {};
    }
    const std::string& fallback = currentSettings().DefaultTemplateName();
    if (!trap->IsInit()) {
        Log::Warning("TrapManager warning : trap data is not init. Returning default template name {}", fallback);
        return fallback;
    }
    const std::string& id = trap->FullId();
    if (trap->Level() == 1 && !id.empty()) {
        // Only names found in the table are cached, by full id. An id that falls back to the
        // default is looked up, and warned about, again on each call.
        auto& cache = cachedTemplateNames[1];
        if (const auto cached = cache.find(id); cached != cache.end())
            return cached->second;
        if (const TableRow* row = LEVEL_1_FULLID_TEMPLATES::Instance().GetRow(std::string_view(id))) {
            const std::string& name = row->Value<std::string>(0);
            if (!name.empty())
                return cache[id] = name;
        }
    }
    Log::Warning("TrapManager warning : no template name found for level {}. Returning default template name {}",
                 trap->Level(), fallback);
    return fallback;
}

int SegmentTrapManager::GetModelCount(std::string_view shortId, int level) const {
    if (level < 1 || shortId.empty()) {
        Log::Warning("Could not trap count. Id is empty and given level is {}. Returning 0.", level);
        return 0;
    }
    // Higher levels have no table here and count 0 models without a warning, unlike a level below
    // 1 or an empty id.
    if (level != 1)
        return 0;
    const TableRow* row = LEVEL_1_SHORTID_COUNT::Instance().GetRow(shortId);
    return row ? row->Value<int>(0) : 0;
}

int SegmentTrapManager::GetModelCount(const ISegmentTrapData* trap) const {
    return trap && trap->IsInit() ? GetModelCount(trap->ShortId(), trap->Level()) : 0;
}

int SegmentTrapManager::GetRandomModelId(std::string_view shortId, int level, Random* random) const {
    const int count = GetModelCount(shortId, level);
    // With 0 or 1 models there is nothing to choose, and leaving the generator untouched keeps its
    // sequence for later draws.
    if (count < 2)
        return 0;
    if (random)
        return random->Range(0, count);
    // A caller without a generator gets a temporary one, not the shared one, so this path needs no
    // lock.
    Random fresh(Engine::Current().DeviceTime());
    return fresh.Range(0, count);
}

int SegmentTrapManager::GetRandomModelId(const ISegmentTrapData* trap, Random* random) const {
    if (!trap || !trap->IsInit())
        return 0;
    return GetRandomModelId(trap->ShortId(), trap->Level(), random);
}

std::optional<std::vector<std::string>> SegmentTrapManager::GetShortIdList(int level) const {
    const auto ids = GetShortIdArray(level);
    if (!ids)
        return std::nullopt;
    // Copies the names, so the caller owns its list, whereas GetShortIdArray hands out a view.
    return std::vector<std::string>(ids->begin(), ids->end());
}

std::optional<std::span<const std::string>> SegmentTrapManager::GetShortIdArray(int level) const {
    if (level < 1) {
        Log::Warning("Could not get trap short id List. Id is empty and given level is {}. Returning null", level);
        return std::nullopt;
    }
    if (level != 1)
        return std::nullopt;
    return LEVEL_1_SHORTID_COUNT::Instance().rowNames();
}

std::vector<std::string> SegmentTrapManager::GetLongIdList(int level, int size) const {
    std::vector<std::string> ids;
    if (level < 1) {
        Log::Warning("Could not get trap long id List. Id is empty and given level is {}. Returning null", level);
        return ids;
    }
    // Sizes out of range are pulled in, not refused: 0 is treated as 1, and 7 as 3.
    size = std::clamp(size, 1, 3);
    if (level != 1)
        return ids;
    for (const std::string& shortId : LEVEL_1_SHORTID_COUNT::Instance().rowNames()) {
        // The size is the id's fourth part.
        size_t start = 0;
        // Each pass moves start just past the next underscore. For "A_B_C_2_D" three passes end at
        // the "2"; an id with fewer than three underscores leaves npos, which sticks and is
        // reported below.
        for (int part = 0; part < 3 && start != std::string::npos; ++part)
            start = shortId.find('_', start) == std::string::npos ? std::string::npos : shortId.find('_', start) + 1;
        int idSize = 0;
        const size_t end = start == std::string::npos ? start : shortId.find('_', start);
        const char* first = start == std::string::npos ? nullptr : shortId.data() + start;
        const char* last = end == std::string::npos ? shortId.data() + shortId.size() : shortId.data() + end;
        // The number must fill the whole part, so "2x" is rejected. An empty part passes this test
        // but leaves idSize at 0, which never equals a clamped size.
        if (!first || std::from_chars(first, last, idSize).ptr != last) {
            Log::Warning("Trap id {} is corrupted. Could not extract trap size.", shortId);
            continue;
        }
        if (idSize != size)
            continue;
        // A long id is the short id plus a model number from 0: "A_B_C_2_D" with three models
        // gives "A_B_C_2_D_0" to "A_B_C_2_D_2". A kind with no models adds nothing.
        for (int model = 0; model < GetModelCount(shortId, level); ++model)
            ids.push_back(fmt::format("{}_{}", shortId, model));
    }
    return ids;
}

const std::vector<std::string>* SegmentTrapManager::GetNamesList(int level) {
    if (level < 1) {
        Log::Warning("Could not get trap names List. Id is empty and given level is {}. Returning null", level);
        return nullptr;
    }
    // The list is filled from the table on first use and then reused. The returned pointer refers
    // to this member, so it must not outlive the manager.
    if (namesList.empty())
        for (const TableRow& row : LEVEL_1_FULLID_TEMPLATES::Instance().Rows())
            namesList.push_back(row.Value<std::string>(1));
    return &namesList;
}

std::optional<std::vector<std::string>> SegmentTrapManager::GetNamesArray(int level) {
    const std::vector<std::string>* names = GetNamesList(level);
    // Returns a copy that does not depend on the manager's lifetime, or nullopt where GetNamesList
    // gives null.
    return names ? std::optional(*names) : std::nullopt;
}

} // namespace Tarvo
