/*
 * Keeps two id lists per content type, the database's ids and the chosen ones, and deals chosen
 * ids in turn, at random or from shuffled bags. onWake makes the lists usable, then
 * onCoreGameReady fetches the services and runs the first refresh, which is repeated once if the
 * database was not loaded yet. A refresh copies the chosen ids from the data asset, and edits
 * change only the copy. After a refresh or an edit, reorderIds brings the chosen ids to the front
 * of the database's list. The dealing methods share the cursors and give nothing while useMonitor
 * is off.
 */
#include "ui/devtools/SegmentQueueMonitor.h"

#include "content/api/ISegmentContentDbProvider.h"
#include "content/api/SegmentContentEvent.h"
#include "core/game/CoreGame.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "services/api/IGameModeProvider.h"
#include "ui/devtools/SegmentQueueMonitorData.h"
#include "ui/framework/UITemplates.h"

#include <algorithm>

namespace Tarvo {

namespace {

struct MonitorState {
    Handle<SegmentQueueMonitor> instance;
};

constexpr std::string_view NOT_LOADED =
    "SegmentQueueMonitor Error : SegmentQueueMonitorData is not loaded. Will Destroy monitor";

// Gives null for a type without an entry and, unlike operator[], never adds one. A const map
// yields a const pointer, so the const methods can use it too.
template <class List>
auto* Find(List& lists, SegmentContentType type) {
    const auto found = lists.find(type);
    return found == lists.end() ? nullptr : &found->second;
}

bool Contains(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

void NoDataForType(SegmentContentType type) {
    Log::Error("SegmentQueueMonitor Error : couldn't find any data for type  {} in active list. This type is not in "
               "the DB",
               NameOf(type));
}

} // namespace

Handle<SegmentQueueMonitor> SegmentQueueMonitor::Instance() {
    Handle<SegmentQueueMonitor>& instance = The<MonitorState>().instance;
    // A monitor already in the scenes is preferred; the template is used only when the search
    // finds none.
    if (!instance)
        instance = The<Scenes>().FindComponent<SegmentQueueMonitor>(Search::All);
    if (!instance) {
        const Handle<SceneObject> object = InstantiateTemplate(TEMPLATE_PATH);
        instance = object ? object->Get<SegmentQueueMonitor>() : nullptr;
        // The template gave an object without the component. It is destroyed, or each further call
        // would leave another one in the scene.
        if (object && !instance)
            object->Destroy();
    }
    if (!instance)
        Log::Error("SegmentQueueMonitor::Instance:: SegmentQueueMonitor initialisation error!");
    return instance;
}

void SegmentQueueMonitor::Describe(Fields& fields) {
    CoreGameScript::Describe(fields);
    fields("chosenIdsData", chosenIdsData);
    fields("useMonitor", useMonitor);
}

void SegmentQueueMonitor::onWake() {
    Owner().KeepAcrossLoads();
    // Set here and never cleared. The edits and the dealing methods refuse to work before it.
    idMapsMade = true;
    chosenIdsTemp.clear();
    availableIds.clear();
    previousChosenIndices.clear();
    if (!chosenIdsData) {
        Log::Warning("SegmentQueueMonitor warning : no data was loaded.");
        // An empty data object stands in for the missing one, because the refresh uses
        // chosenIdsData without testing it. No type has to have a list there.
        chosenIdsData = The<Assets>().Adopt(std::make_unique<SegmentQueueMonitorData>());
    }
    CoreGameScript::onWake();
}

void SegmentQueueMonitor::onDestroy() {
    // Covers a monitor destroyed before the first load has ended, while both listeners are still
    // registered.
    if (segmentContentDbManager) {
        segmentContentDbManager->RemoveEventListener(SegmentContentEvent::EVT_LOADING_SUCCESS, this,
                                                     &SegmentQueueMonitor::onFirstLoadEnded);
        segmentContentDbManager->RemoveEventListener(SegmentContentEvent::EVT_LOADING_FAILURE, this,
                                                     &SegmentQueueMonitor::onFirstLoadEnded);
    }
    CoreGameScript::onDestroy();
}

void SegmentQueueMonitor::onCoreGameReady() {
    CoreGameScript::onCoreGameReady();
    segmentContentDbManager = coreGame->GetGameActor<ISegmentContentDbManager>();
    gameModeManager = coreGame->GetGameActor<IGameModeProvider>();
    const TarvoGameMode mode = gameModeManager ? gameModeManager->CurrentGameMode() : TarvoGameMode::NORMAL;
    RefreshMonitorWithGameMode(mode, 1);
    // At start-up the database's first load is still to come or under way: a refresh now finds no ids and drops
    // every chosen one, and no mode switch follows to refresh again.
    const auto loaded = segmentContentDbManager ? segmentContentDbManager->GameModesinRAM() : std::nullopt;
    // Waits if a load is running, if no modes are reported, or if the modes in memory lack this
    // one. With only NORMAL loaded and SPECIAL_0 being played, for example, the listeners are
    // added.
    if (segmentContentDbManager &&
        (segmentContentDbManager->IsLoading() || !loaded || std::ranges::find(*loaded, mode) == loaded->end())) {
        segmentContentDbManager->AddEventListener(SegmentContentEvent::EVT_LOADING_SUCCESS, this,
                                                  &SegmentQueueMonitor::onFirstLoadEnded);
        segmentContentDbManager->AddEventListener(SegmentContentEvent::EVT_LOADING_FAILURE, this,
                                                  &SegmentQueueMonitor::onFirstLoadEnded);
    }
}

void SegmentQueueMonitor::onFirstLoadEnded() {
    // Whichever of the two events came, both listeners go, so later loads do not refresh through
    // here. The mode is read again below because it may have changed during the load.
    segmentContentDbManager->RemoveEventListener(SegmentContentEvent::EVT_LOADING_SUCCESS, this,
                                                 &SegmentQueueMonitor::onFirstLoadEnded);
    segmentContentDbManager->RemoveEventListener(SegmentContentEvent::EVT_LOADING_FAILURE, this,
                                                 &SegmentQueueMonitor::onFirstLoadEnded);
    RefreshMonitorWithGameMode(gameModeManager ? gameModeManager->CurrentGameMode() : TarvoGameMode::NORMAL, 1);
}

void SegmentQueueMonitor::RefreshMonitorWithGameMode(TarvoGameMode mode, int level) {
    chosenIdsTemp.clear();
    availableIds.clear();
    for (const auto& entry : ENUM_ENTRIES<SegmentContentType>) {
        // Each type gets an entry, an empty one when the database has no list or there is no
        // database manager. A type missing from availableIds therefore means that no refresh has
        // run.
        auto ids = segmentContentDbManager ? segmentContentDbManager->GetAllIdsForType(mode, level, entry.value)
                                           : std::nullopt;
        availableIds[entry.value] = ids ? std::move(*ids) : std::vector<std::string>{};
    }
    // A bag filled before a mode switch would hand out ids that the new database lacks, which the generator would
    // wait on for ever.
    if (randomQueues)
        for (auto& [type, bag] : *randomQueues) {
            const std::vector<std::string>& available = availableIds[type];
            // Only the vanished ids leave the bag. The rest keep their order, and the current pass
            // goes on with them.
            std::erase_if(bag, [&](const std::string& id) { return !Contains(available, id); });
        }
    DispatchEvent(EVT_DID_CLEAR_MONITOR);

    // The chosen lists follow the mode being played, whichever mode the ids came from.
    const TarvoGameMode current = gameModeManager ? gameModeManager->CurrentGameMode() : mode;
    for (const auto& entry : ENUM_ENTRIES<SegmentContentType>) {
        const std::vector<std::string>* asset = chosenIdsData->GetIdList(current, entry.value);
        // Such a type gets no entry in chosenIdsTemp, and checkEdit later refuses to add ids to
        // it. An empty list in the asset does make an entry, which can be filled.
        if (!asset)
            continue;
        // Copies the asset's list into the map, then binds the reference to that copy. With {a, b,
        // c} in the asset and {c, a} in the database, the copy ends as {a, c}.
        std::vector<std::string>& chosen = chosenIdsTemp[entry.value] = *asset;
        // The asset keeps them, for a later refresh that finds them in the database.
        std::erase_if(chosen, [&](const std::string& id) { return !Contains(availableIds[entry.value], id); });
    }
    for (const auto& [type, ids] : availableIds)
        reorderIds(type);
    DispatchEvent(EVT_DID_REFRESH_MONITOR);
}

// Swaps each chosen id into the place it has in the chosen list. From available {a, b, c, d} and
// chosen {c, a}, the first swap gives {c, b, a, d} and the second {c, a, b, d}. The ids that are
// not chosen follow, but their own order can change, as each swap sends one to the place just
// vacated.
void SegmentQueueMonitor::reorderIds(SegmentContentType type) {
    std::vector<std::string>* available = Find(availableIds, type);
    const std::vector<std::string>* chosen = Find(chosenIdsTemp, type);
    if (!available || !chosen)
        return;
    const int* stored = Find(previousChosenIndices, type);
    // Read once, before the swaps. A type without a cursor counts as being at place 0.
    const int cursor = stored ? *stored : 0;
    for (size_t i = 0; i < chosen->size(); ++i) {
        const auto j = static_cast<size_t>(std::ranges::find(*available, (*chosen)[i]) - available->begin());
        // The search ended without a match, so this chosen id has no place to swap.
        if (j >= available->size())
            continue;
        std::swap((*available)[j], (*available)[i]);
        if (static_cast<int>(j) == cursor)
            previousChosenIndices[type] = static_cast<int>(i);
    }
}

// The bags are emptied but kept, and the next request refills them from the chosen ids. Neither id
// list changes.
void SegmentQueueMonitor::Reset() {
    previousChosenIndices.clear();
    if (randomQueues)
        for (auto& [type, bag] : *randomQueues)
            bag.clear();
}

bool SegmentQueueMonitor::hasIdMaps() const {
    if (!idMapsMade)
        Log::Error("{}", NOT_LOADED);
    return idMapsMade;
}

// Checks in order that the monitor is awake, that the type has been refreshed, that the id is in
// the database's list and that the type has a chosen list. The result points into chosenIdsTemp,
// so the caller edits the list in place, and it must not be used after a refresh, which clears
// that map.
std::vector<std::string>* SegmentQueueMonitor::checkEdit(SegmentContentType type, const std::string& id,
                                                         std::string_view verb, std::string_view preposition) {
    if (!hasIdMaps())
        return nullptr;
    const std::vector<std::string>* available = Find(availableIds, type);
    if (!available) {
        NoDataForType(type);
        return nullptr;
    }
    if (!Contains(*available, id)) {
        Log::Error("SegmentQueueMonitor Error : couldn't {} the id {} {} active list. This id is not in the DB", verb,
                   id, preposition);
        return nullptr;
    }
    std::vector<std::string>* chosen = Find(chosenIdsTemp, type);
    if (!chosen)
        NoDataForType(type);
    return chosen;
}

void SegmentQueueMonitor::AddChosenId(SegmentContentType type, const std::string& id) {
    std::vector<std::string>* chosen = checkEdit(type, id, "add", "to");
    if (!chosen)
        return;
    if (Contains(*chosen, id)) {
        Log::Error("SegmentQueueMonitor Error : the id {} is already in the active list. Cannot add twice. Aborting",
                   id);
        return;
    }
    // The id goes to the end of the chosen order. A bag already filled is left alone, so the id
    // joins at the next shuffle.
    chosen->push_back(id);
    reorderIds(type);
    DispatchEvent(EVT_DID_REFRESH_CHOSEN);
}

void SegmentQueueMonitor::RemoveChosenId(SegmentContentType type, const std::string& id) {
    std::vector<std::string>* chosen = checkEdit(type, id, "remove", "from");
    if (!chosen)
        return;
    const auto found = std::ranges::find(*chosen, id);
    if (found == chosen->end()) {
        Log::Error("SegmentQueueMonitor Error : the id {} is not in the active list. Aborting", id);
        return;
    }
    chosen->erase(found);
    reorderIds(type);
    DispatchEvent(EVT_DID_REFRESH_CHOSEN);
}

bool SegmentQueueMonitor::HasChosenId(SegmentContentType type, std::string_view id) const {
    if (!hasIdMaps())
        return false;
    const std::vector<std::string>* chosen = Find(chosenIdsTemp, type);
    return chosen && Contains(*chosen, id);
}

void SegmentQueueMonitor::RearrangeQueueOrder(SegmentContentType type, int oldIndex, int newIndex) {
    std::vector<std::string>* available = Find(availableIds, type);
    if (!available)
        return;
    const int count = static_cast<int>(available->size());
    if (oldIndex < 0 || newIndex < 0 || oldIndex >= count || newIndex >= count) {
        Log::Error("SegmentQueueMonitor Error : cannot move the place {} to {} among {} ids of {}. Aborting", oldIndex,
                   newIndex, count, NameOf(type));
        return;
    }
    std::swap((*available)[oldIndex], (*available)[newIndex]);
    // Chosen ids lead the available ones in the same order, so an index below the chosen size
    // means the same id in both lists. With chosen {a, b} and available {a, b, c, d}, moving 0 to
    // 1 swaps both lists. Moving 2 to 3 changes only the available one. Moving 1 to 2 crosses the
    // border: the chosen list stays, and reorderIds puts b back in place 1.
    if (std::vector<std::string>* chosen = Find(chosenIdsTemp, type);
        chosen && oldIndex < static_cast<int>(chosen->size()) && newIndex < static_cast<int>(chosen->size()))
        std::swap((*chosen)[oldIndex], (*chosen)[newIndex]);
    reorderIds(type);
    DispatchEvent(EVT_DID_REFRESH_CHOSEN);
}

// The span looks into the monitor's own list. A refresh makes it invalid, and edits can reorder
// what it shows.
std::optional<std::span<const std::string>> SegmentQueueMonitor::GetAvailableIds(SegmentContentType type) const {
    if (const std::vector<std::string>* ids = Find(availableIds, type))
        return std::span<const std::string>(*ids);
    return std::nullopt;
}

// The span does not own the ids. Fetch it again after a refresh or an edit, since adding an id can
// move the list in memory.
std::optional<std::span<const std::string>> SegmentQueueMonitor::GetChosenIds(SegmentContentType type) const {
    if (const std::vector<std::string>* ids = Find(chosenIdsTemp, type))
        return std::span<const std::string>(*ids);
    return std::nullopt;
}

int SegmentQueueMonitor::GetIndexOf(SegmentContentType type, std::string_view id) const {
    const std::vector<std::string>* available = Find(availableIds, type);
    if (id.empty() || !available)
        return 0;
    const auto found = std::ranges::find(*available, id);
    return found == available->end() ? -1 : static_cast<int>(found - available->begin());
}

std::deque<std::string> SegmentQueueMonitor::shuffled(SegmentContentType type) {
    std::vector<std::string> ids;
    if (const std::vector<std::string>* chosen = Find(chosenIdsTemp, type))
        ids = *chosen;
    // Seeded once, from the clock in milliseconds mixed with the frame number. Later shuffles
    // continue the same sequence.
    if (!r)
        r.emplace(static_cast<std::int64_t>(Time().realNow * 1000) ^ Time().frame);
    // Each place i swaps with a random place from 0 to i, itself included. Three ids allow 1 * 2 *
    // 3 = 6 courses, one for each possible order.
    for (int i = 0; i < static_cast<int>(ids.size()); ++i)
        std::swap(ids[i], ids[r->Range(0, i + 1)]);
    return {ids.begin(), ids.end()};
}

std::optional<std::string> SegmentQueueMonitor::GetNextRandomChosenId(SegmentContentType type) {
    if (!hasIdMaps() || !useMonitor)
        return std::nullopt;
    if (!randomQueues)
        randomQueues.emplace();
    std::deque<std::string>* bag = Find(*randomQueues, type);
    if (!bag) {
        const std::vector<std::string>* chosen = Find(chosenIdsTemp, type);
        // Returns before a bag is made, so a type with nothing chosen leaves no entry in
        // randomQueues.
        if (!chosen || chosen->empty())
            return std::nullopt;
        bag = &((*randomQueues)[type] = shuffled(type));
    }
    // A used-up bag starts the next pass. With three chosen ids the fourth call shuffles again,
    // and may deal the id that ended the pass before.
    if (bag->empty())
        *bag = shuffled(type);
    // Still empty after the refill: the last chosen id was removed after the bag had been made.
    if (bag->empty())
        return std::nullopt;
    std::string id = std::move(bag->front());
    bag->pop_front();
    return id;
}

std::optional<std::string> SegmentQueueMonitor::GetNextChosenId(SegmentContentType type) {
    if (!hasIdMaps() || !useMonitor)
        return std::nullopt;
    const std::vector<std::string>* chosen = Find(chosenIdsTemp, type);
    if (!chosen || chosen->empty())
        return std::nullopt;
    // A single id needs no cursor, and none is stored.
    if (chosen->size() == 1)
        return chosen->front();
    // A new cursor starts at -1, so the first step lands on 0. Three ids then give 0, 1, 2, 0.
    int& cursor = previousChosenIndices.try_emplace(type, -1).first->second;
    // The comparison also catches a cursor left beyond a list that has become shorter: 5 in a list
    // of three goes to 0.
    cursor = cursor + 1 >= static_cast<int>(chosen->size()) ? 0 : cursor + 1;
    return (*chosen)[cursor];
}

std::optional<std::string> SegmentQueueMonitor::GetRandomChosenId(SegmentContentType type, bool avoidPrevious) {
    if (!hasIdMaps() || !useMonitor)
        return std::nullopt;
    const std::vector<std::string>* chosen = Find(chosenIdsTemp, type);
    if (!chosen || chosen->empty())
        return std::nullopt;
    const int count = static_cast<int>(chosen->size());
    if (count == 1)
        return chosen->front();
    const int* cursor = Find(previousChosenIndices, type);
    // With no earlier pick to avoid, the first one is taken in turn, which also creates the
    // cursor.
    if (!cursor)
        return GetNextChosenId(type);
    int index = SharedRandom().Range(0, count);
    if (avoidPrevious && index == *cursor) {
        // Draws one candidate on each side of the repeated index, and a coin toss below decides
        // between them. With five ids and index 2, below is 0 or 1 and above is 3 or 4. At either
        // end one side has no candidate, and the other is taken without a toss. The placeholder
        // `count` is never used as an index, because the last index always takes below.
        const int below = index == 0 ? 0 : SharedRandom().Range(0, index);
        const int above = index == count - 1 ? count : SharedRandom().Range(index + 1, count);
        Log::Error("{} -- {} {} {}", NameOf(type), index, below, above);
        if (index == count - 1)
            index = below;
        else if (index == 0)
            index = above;
        else
            index = SharedRandom().Range(0, 2) == 0 ? below : above;
    }
    // The cursor is shared with GetNextChosenId, which goes on from this pick. It is stored even
    // when repeats are allowed.
    previousChosenIndices[type] = index;
    return (*chosen)[index];
}

} // namespace Tarvo
