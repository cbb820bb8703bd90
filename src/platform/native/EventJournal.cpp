/*
 * Turns each event into one line of JSON, appends it to the journal file and then signals it to
 * listeners. The public methods differ in the source and fields they fill in; one shared method
 * does the writing, and moves a full file aside first.
 */
#include "platform/native/EventJournal.h"

#include "backend/private/WireJson.h"
#include "platform/PlatformOptions.h"
#include "platform/storage/DataFolder.h"

#include <fstream>

namespace Tarvo {
namespace {

constexpr std::string_view FileName = "journal.jsonl";
constexpr std::string_view OldFileName = "journal.old.jsonl";

} // namespace

void EventJournal::SendCustomEvent(std::string_view name, JournalParameters parameters) {
    record({"analytics", std::string(name), std::move(parameters)});
}

void EventJournal::ActivateApp() {
    LogAppEvent("activate_app");
}

void EventJournal::LogAppEvent(std::string_view name, std::optional<double> valueToSum, JournalParameters parameters) {
    record({"social", std::string(name), std::move(parameters), valueToSum});
}

void EventJournal::StartAttribution(std::string_view developerKey) {
    record({"attribution", "launch", {{"has_key", !developerKey.empty()}}});
}

void EventJournal::record(const JournalEvent& event) {
    WireJson json = {{"time", options.clock()}, {"source", event.source}, {"name", event.name}};
    if (event.valueToSum)
        json["value"] = *event.valueToSum;
    // The visit stores each value under its own JSON type. An event without parameters gets no
    // "parameters" key.
    for (const auto& [name, value] : event.parameters)
        json["parameters"][name] = std::visit([](const auto& held) { return WireJson(held); }, value);
    const std::string line = DumpWire(json) + '\n';

    // No sync and no second try: a lost line costs the player nothing.
    const std::filesystem::path file = folder.Root() / FileName;
    std::error_code error;
    // An error here usually means that there is no journal yet, so it is cleared and the append
    // below creates the file.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        error.clear();
    else if (size + line.size() > MaxFileBytes)
        std::filesystem::rename(file, folder.Root() / OldFileName, error);
    // If the rename failed, the line is dropped, which keeps the file within its limit.
    if (!error && line.size() <= MaxFileBytes)
        std::ofstream(file, std::ios::app) << line;

    // Listeners hear of the event even when its line was not written.
    recorded.CallGuarded(event);
}

} // namespace Tarvo
