#pragma once

#include "core/events/EventMonitor.h"
#include "playtest/Playtest.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo {

/// The ministry run's overlay of the asset folders.
inline const std::filesystem::path MINISTRY = std::filesystem::path(TARVO_PLAYTEST_PARTS) / "../../../assets/runner";
inline constexpr std::string_view START_RUN = "hub\ntap PlayButton\nuntil EVT_MAIN_RUNNER_DID_START_RUN 60\n";

/// These overlays first, in this order, over the farm's assets.
inline PlaytestOptions OverTheFarm(const std::vector<std::filesystem::path>& overlays) {
    PlaytestOptions options;
    auto& roots = options.game.engine.assetRoots;
    roots.insert(roots.begin(), overlays.begin(), overlays.end());
    return options;
}

/// The ministry's overlay, or these in its place.
inline PlaytestOptions InTheMinistry(const std::vector<std::filesystem::path>& overlays = {MINISTRY}) {
    return OverTheFarm(overlays);
}

/// Every event dispatched anywhere, in order.
struct Notices : Object {
    Notices() { The<EventMonitor>().dispatched.Add({this, &Notices::note}); }
    void note(std::string_view type, IEventDispatcher&) { types.emplace_back(type); }
    int count(std::string_view type) const { return static_cast<int>(std::ranges::count(types, type)); }
    bool holdsInOrder(const std::vector<std::string_view>& expected) const {
        auto next = expected.begin();
        for (const std::string& type : types)
            if (next != expected.end() && type == *next)
                ++next;
        return next == expected.end();
    }
    std::vector<std::string> types;
};

} // namespace Tarvo
