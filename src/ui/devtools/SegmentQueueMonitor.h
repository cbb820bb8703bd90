#pragma once

#include "content/api/ContentTypes.h"
#include "core/game/CoreGameScript.h"
#include "engine/math/Random.h"
#include "services/api/TarvoGameMode.h"

#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tarvo {

class IGameModeProvider;
class ISegmentContentDbManager;
class SegmentQueueMonitorData;

/// The testers' say over the road: for each content type, the database ids of the current mode's level 1, and the
/// ids chosen among them, which lead that list. While `useMonitor` is on, the segment generator takes its records
/// from shuffled bags of the chosen ids; where none is chosen it picks by difficulty. One per game, surviving scene
/// loads; made by whoever asks for it first. Main thread only.
///
/// Announces on itself EVT_DID_CLEAR_MONITOR (the ids are rebuilt, the chosen ones not yet), EVT_DID_REFRESH_MONITOR
/// (at a refresh's end) and EVT_DID_REFRESH_CHOSEN (after each change of the chosen ids or of their order).
class SegmentQueueMonitor final : public CoreGameScript {
public:
    static constexpr std::string_view EVT_DID_CLEAR_MONITOR = "EVT_DID_CLEAR_MONITOR";
    static constexpr std::string_view EVT_DID_REFRESH_MONITOR = "EVT_DID_REFRESH_MONITOR";
    static constexpr std::string_view EVT_DID_REFRESH_CHOSEN = "EVT_DID_REFRESH_CHOSEN";
    /// Among the templates, whatever the configuration's UI folder.
    static constexpr std::string_view TEMPLATE_PATH = "templates/ui/SEGMENT_QUEUE_MONITOR";

    /// The game's monitor: the one in the scenes, else one made from its template. Empty, with an error, when the
    /// template cannot give one.
    static Handle<SegmentQueueMonitor> Instance();

    /// Rebuilds the ids of each type from the database, and the chosen ones from the data of the current mode.
    void RefreshMonitorWithGameMode(TarvoGameMode mode, int level);
    /// Forgets the in-order cursors and empties the bags.
    void Reset();

    void AddChosenId(SegmentContentType type, const std::string& id);
    void RemoveChosenId(SegmentContentType type, const std::string& id);
    bool HasChosenId(SegmentContentType type, std::string_view id) const;
    /// Swaps two places of the type's ids (the log panel's order); among the chosen ones it reorders them.
    void RearrangeQueueOrder(SegmentContentType type, int oldIndex, int newIndex);

    /// Empty when the type has none.
    std::optional<std::span<const std::string>> GetAvailableIds(SegmentContentType type) const;
    std::optional<std::span<const std::string>> GetChosenIds(SegmentContentType type) const;
    /// The types that have ids, 0 before the first refresh.
    int AvailableIdsCount() const { return static_cast<int>(availableIds.size()); }
    /// 0 for an empty id or a type without ids; -1 for an id that is not there.
    int GetIndexOf(SegmentContentType type, std::string_view id) const;

    /// Each chosen id once per pass through the type's bag, in a fresh order each pass. Empty when the monitor is
    /// off or nothing is chosen.
    std::optional<std::string> GetNextRandomChosenId(SegmentContentType type);
    /// The chosen ids one after the other, round and round.
    std::optional<std::string> GetNextChosenId(SegmentContentType type);
    /// A chosen id at random, if it can be another than the last.
    std::optional<std::string> GetRandomChosenId(SegmentContentType type, bool avoidPrevious = true);
    /// The testers' choices are kept only while the game runs.
    void SaveChosenIds() {}

    /// The monitor answers the generator. The log panel switches it.
    bool useMonitor = true;

    void Describe(Fields& fields) override;
    void onWake() override;
    void onDestroy() override;

private:
    using IdLists = std::map<SegmentContentType, std::vector<std::string>>;

    void onCoreGameReady() override;
    void onFirstLoadEnded();
    void reorderIds(SegmentContentType type);
    /// False, with the error line, before the monitor has woken.
    bool hasIdMaps() const;
    /// Which check of an edit failed, logged; the chosen list when none did.
    std::vector<std::string>* checkEdit(SegmentContentType type, const std::string& id, std::string_view verb,
                                        std::string_view preposition);
    std::deque<std::string> shuffled(SegmentContentType type);

    Handle<SegmentQueueMonitorData> chosenIdsData;
    Handle<ISegmentContentDbManager> segmentContentDbManager;
    Handle<IGameModeProvider> gameModeManager;
    bool idMapsMade = false;
    IdLists chosenIdsTemp;
    IdLists availableIds;
    /// Made on the first request for a bag.
    std::optional<std::map<SegmentContentType, std::deque<std::string>>> randomQueues;
    /// Seeded from the clock on first use.
    std::optional<Random> r;
    std::map<SegmentContentType, int> previousChosenIndices;
};

} // namespace Tarvo
