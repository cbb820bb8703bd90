/*
 * Turns command-line text into GameOptions and a picture size. AddGameOptions only registers
 * callbacks; they write to the caller's objects later, while CLI11 parses, so those objects must
 * live until parsing is over. Values that cannot be used are refused by throwing
 * CLI::ValidationError, which ends the parse.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace Tarvo {
namespace {

constexpr int SHORTEST_SIDE = 64;
/// The ministry run's overlay, in the game's asset folder, and its data folder, in the game's.
constexpr std::string_view RUNNER_OVERLAY = "runner";
constexpr int LONGEST_SIDE = 8192;

// The end pointer must reach the end of the text, so "540px" is refused. Empty text and numbers
// too large for an int leave side at 0, which the range check then refuses.
std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const bool isNumber = std::from_chars(text.begin(), text.end(), side).ptr == text.end();
    return isNumber && side >= SHORTEST_SIDE && side <= LONGEST_SIDE ? std::optional(side) : std::nullopt;
}

// The two words must match exactly, and an address is known only by its prefix; nothing here
// checks that it can be reached.
void chooseBackend(const std::string& choice, PlatformOptions& platform) {
    if (choice == "embedded") {
        platform.backend = BackendKind::Embedded;
    } else if (choice == "offline") {
        platform.backend = BackendKind::Offline;
    } else if (choice.starts_with("http://") || choice.starts_with("https://")) {
        platform.backend = BackendKind::Remote;
        platform.backendUrl = choice;
    } else {
        throw CLI::ValidationError("--backend", "expected embedded, offline or an http(s) address");
    }
}

} // namespace

// Splits at the first x, so "540x960" gives 540 and 960, while "540x960x2" fails because "960x2"
// is not a number.
std::optional<glm::ivec2> ParseSize(std::string_view text) {
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> width = parseSide(text.substr(0, cross));
    const std::optional<int> height = parseSide(text.substr(cross + 1));
    return width && height ? std::optional(glm::ivec2(*width, *height)) : std::nullopt;
}

void AddGameOptions(CLI::App& commandLine, GameOptions& options, std::optional<glm::ivec2>& size) {
    const auto add = [&](const char* name, const char* value, const char* help,
                         const std::function<void(const std::string&)>& take) {
        commandLine.add_option_function<std::string>(name, take, help)->type_name(value);
    };
    add("--data-dir", "DIR", "Where saves and settings are kept",
        [&](const std::string& folder) { options.platform.dataFolder = folder; });
    add("--size", "WxH", "The size of the picture", [&](const std::string& text) {
        size = ParseSize(text);
        if (!size)
            throw CLI::ValidationError("--size", "expected a size such as 540x960");
    });
    add("--backend", "embedded|offline|URL", "Who keeps accounts and leaderboards (embedded)",
        [&](const std::string& choice) { chooseBackend(choice, options.platform); });
    add("--scene", "NAME", "Start with this scene in place of the game",
        [&](const std::string& name) { options.startScene = name; });
    // CLI11 runs callbacks in the order in which options were added. The folder from --data-dir is
    // therefore already set when this one extends it: "--data-dir saves --runner" keeps its data
    // in saves/runner.
    commandLine.add_flag_callback(
        "--runner",
        [&options] {
            // The ministry run: its own overlay over the game's assets, and its own saves.
            options.engine.assetRoots.emplace(options.engine.assetRoots.begin(),
                                              EngineOptions::DefaultAssetRoots().front() / RUNNER_OVERLAY);
            // Appending to an empty path would turn it into the relative folder "runner", so an
            // empty one is left alone.
            if (!options.platform.dataFolder.empty())
                options.platform.dataFolder /= RUNNER_OVERLAY;
        },
        "Play the ministry run in place of the farm");
    add("--assets", "DIR", "Look for assets here first", [&](const std::string& folder) {
        if (!std::filesystem::is_directory(folder))
            throw CLI::ValidationError("--assets", "there is no folder " + folder);
        // Added after --runner, so with both options this folder goes in front of the overlay.
        options.engine.assetRoots.emplace(options.engine.assetRoots.begin(), folder);
    });
}

} // namespace Tarvo
