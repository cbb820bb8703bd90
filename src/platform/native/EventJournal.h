#pragma once

#include "engine/base/Signal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Tarvo {

class DataFolder;
struct PlatformOptions;

using JournalValue = std::variant<bool, std::int64_t, double, std::string>;
using JournalParameters = std::vector<std::pair<std::string, JournalValue>>;

struct JournalEvent {
    std::string_view source; ///< "analytics", "social" or "attribution".
    std::string name;
    JournalParameters parameters;
    std::optional<double> valueToSum;
};

/// Where analytics, social and attribution events go: "journal.jsonl" in the data folder, one line each.
/// Nothing leaves the machine. A full journal replaces "journal.old.jsonl" and a new one begins.
class EventJournal {
public:
    static constexpr std::uintmax_t MaxFileBytes = 256 * 1024;

    EventJournal(const PlatformOptions& options, DataFolder& folder) : options(options), folder(folder) {}

    void SendCustomEvent(std::string_view name, JournalParameters parameters = {});

    /// The social service needs no time to start: it is ready when `InitializeSocial` returns.
    void InitializeSocial() { isSocialInitialized = true; }
    bool IsSocialInitialized() const { return isSocialInitialized; }
    void ActivateApp();
    void LogAppEvent(std::string_view name, std::optional<double> valueToSum = {}, JournalParameters parameters = {});

    /// Records the launch, and whether there was a key; never the key itself.
    void StartAttribution(std::string_view developerKey);

    Signal<const JournalEvent&> recorded;

private:
    void record(const JournalEvent& event);

    const PlatformOptions& options;
    DataFolder& folder;
    bool isSocialInitialized = false;
};

} // namespace Tarvo
