/*
 * Turns the command line into options and a script, plays the script in a Playtest and gives the
 * outcome as an exit code. The script is read in full before the Playtest is built, so one that
 * cannot be parsed starts no game. A play that fails still prints its summary to stdout, while
 * messages about failures go to stderr.
 */
#include "app/CommandLine.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace Tarvo {
namespace {

constexpr int EXIT_BAD_SCRIPT = 2;

int report(const std::exception& failure, int exitCode) {
    // Buffered output goes out first, so that the message follows it where both streams share a
    // terminal or a log.
    std::fflush(stdout);
    fmt::print(stderr, "tarvo-playtest: {}\n", failure.what());
    return exitCode;
}

Script readScript(const std::string& file) {
    // Stream buffer iterators keep spaces and line breaks, which reading with >> would drop.
    return file == "-" ? ParseScript(std::string(std::istreambuf_iterator<char>(std::cin), {}), "stdin")
                       : ReadScript(file);
}

int run(PlaytestOptions options, Script script) {
    // As a step of the script, quitting falls inside the try below, so errors that only show at
    // the end also set the exit code.
    script.push_back({"at the end of the script", &Playtest::Quit});
    Playtest playtest(std::move(options));
    int exitCode = EXIT_SUCCESS;
    try {
        playtest.Run(script);
    } catch (const PlaytestFailure& failure) {
        exitCode = report(failure, EXIT_FAILURE);
    }
    fmt::print("{}\n", playtest.Summary());
    return exitCode;
}

} // namespace
} // namespace Tarvo

int main(int argc, char** argv) {
    using namespace Tarvo;

    PlaytestOptions options;
    std::optional<glm::ivec2> size;
    std::string scriptFile;

    CLI::App commandLine("Plays Tarvo from a script, with no window and on a simulated clock.", "tarvo-playtest");
    commandLine.footer("Script lines (see docs/playtest.md):\n" + DescribeCommands());
    AddGameOptions(commandLine, options.game, size);
    commandLine.add_option("--seed", options.game.engine.seed, "Of the game and of the simulated players (1)");
    commandLine.add_option("--now", options.now, "The date at the start, in UTC milliseconds");
    commandLine.add_option("--lang", options.language, "The device's language (en)")
        ->check(CLI::IsMember({"en", "fr", "ar"}));
    commandLine.add_option("--link", options.game.platform.launchLink, "A partner's launch link");
    commandLine.add_option("--trace", options.traceFile, "Write what happens to this file, as JSON lines");
    commandLine.add_option("--audio", options.audioFile, "Write the sound to this WAV file");
    commandLine.add_option("--load-frames", options.game.engine.sceneLoadFrames, "Frames that a scene takes to load")
        ->check(CLI::PositiveNumber);
    commandLine.add_flag("--draw", options.drawsEveryFrame, "Draw every frame");
    commandLine.add_flag("--verbose", options.isVerbose, "Print the whole log, not only warnings and errors");
    commandLine.add_option("SCRIPT", scriptFile, "A file, or - for standard input")->required();

    try {
        commandLine.parse(argc, argv);
        // Left empty, it keeps the default screen.
        if (size)
            options.game.screen = {size->x, size->y};
        return run(std::move(options), readScript(scriptFile));
    } catch (const CLI::ParseError& problem) {
        // Help counts as success; CLI11's own codes, such as 106 for a missing SCRIPT, become 2,
        // so that 1 is left for failures.
        return commandLine.exit(problem) == EXIT_SUCCESS ? EXIT_SUCCESS : EXIT_BAD_SCRIPT;
    } catch (const BadScript& problem) {
        return report(problem, EXIT_BAD_SCRIPT);
    } catch (const std::exception& failure) {
        return report(failure, EXIT_FAILURE);
    }
}
