/*
 * Turns a line of a playtest script into an Action. ParseCommand finds the name in a table, and
 * the entry's parse function consumes the arguments and returns a closure that acts on the
 * Playtest only when it is called. Wrong arguments therefore raise a BadScript at parsing, while
 * whatever depends on the running game, such as the pixels of a point, is worked out inside the
 * closure. The table also supplies the usage shown in errors and in the list of commands.
 */
#include "playtest/Commands.h"

#include "app/CommandLine.h"
#include "engine/input/Input.h"
#include "playtest/Bot.h"
#include "playtest/Errands.h"
#include "playtest/Monkey.h"
#include "playtest/Playtest.h"
#include "playtest/RunnerBot.h"
#include "playtest/ScreenDump.h"

#include <CLI/CLI.hpp>
#include <strings.h>

namespace Tarvo {
namespace {

/// A command reads its arguments when the script is parsed, and answers what to do when its line is reached.
struct Command {
    std::string_view name;
    std::string_view usage;
    // A plain function pointer, so that the table of commands can be constexpr.
    Action (*parse)(Arguments&);
};

// Coordinates are shares of the screen from 0 to 1. They stay so in the closures, which convert
// them to pixels when they run.
Vec2 readPoint(Arguments& arguments) {
    const float x = arguments.Number(0, 1);
    return {x, arguments.Number(0, 1)};
}

Action parseWait(Arguments& arguments) {
    return [seconds = arguments.Seconds()](Playtest& playtest) { playtest.Wait(seconds); };
}

/// For the commands that wait for something by its name.
template <void (Playtest::*Operation)(const std::string&, float)>
Action parseNameAndPatience(Arguments& arguments) {
    // Arguments are consumed in the order of the line, so the name has to be read before the
    // optional seconds: "tap PlayButton 5" waits up to 5 seconds, "tap PlayButton" up to
    // DEFAULT_PATIENCE.
    const std::string name = arguments.Word();
    const float patience = arguments.SecondsOr(Playtest::DEFAULT_PATIENCE);
    return [=](Playtest& playtest) { (playtest.*Operation)(name, patience); };
}

template <void (Playtest::*Operation)(const std::string&)>
Action parseText(Arguments& arguments) {
    // The text may hold spaces, as in "allow no score behaviour was found"; a single Word would
    // leave the rest over, and ParseCommand would refuse the line.
    return [text = arguments.Text()](Playtest& playtest) { (playtest.*Operation)(text); };
}

template <void (Playtest::*Operation)(Vec2)>
Action parsePoint(Arguments& arguments) {
    return [point = readPoint(arguments)](Playtest& playtest) { (playtest.*Operation)(playtest.ToPixels(point)); };
}

Action parseStep(Arguments& arguments) {
    const std::optional<SceneFlowStep> step = ParseEnum<SceneFlowStep>(arguments.Word());
    if (!step)
        throw BadScript("there is no such step");
    const float patience = arguments.SecondsOr(Playtest::DEFAULT_PATIENCE);
    return [=](Playtest& playtest) { playtest.WaitForStep(*step, patience); };
}

Action parseRelease(Arguments&) {
    // A pointer to a member function is callable with the Playtest as its argument, so it serves
    // as an Action without a lambda.
    return &Playtest::Release;
}

Action parseDrag(Arguments& arguments) {
    const Vec2 from = readPoint(arguments);
    const Vec2 to = readPoint(arguments);
    const float seconds = arguments.Seconds();
    return [=](Playtest& playtest) { playtest.Drag(playtest.ToPixels(from), playtest.ToPixels(to), seconds); };
}

Action parseKey(Arguments& arguments) {
    const std::string name = arguments.Word();
    // Key names match in any letter case, unlike the names of commands. The copy into a
    // std::string gives strcasecmp the terminated text it needs.
    for (const auto& entry : ENUM_ENTRIES<Key>)
        if (strcasecmp(std::string(entry.name).c_str(), name.c_str()) == 0)
            return [key = entry.value](Playtest& playtest) { playtest.HitKey(key); };
    throw BadScript("there is no such key");
}

template <void (Playtest::*Operation)(bool)>
Action parseOnOff(Arguments& arguments) {
    const std::string state = arguments.Word();
    if (state != "on" && state != "off")
        throw BadScript("it is either on or off");
    return [isOn = state == "on"](Playtest& playtest) { (playtest.*Operation)(isOn); };
}

Action parseResize(Arguments& arguments) {
    const std::optional<glm::ivec2> size = ParseSize(arguments.Word());
    if (!size)
        throw BadScript("that is not a size");
    // The optional was checked at parsing, so the closure can read it without another test.
    return [size](Playtest& playtest) { playtest.Resize({size->x, size->y}); };
}

Action parseBot(Arguments& arguments) {
    const float skill = arguments.Number(0, 1);
    return [skill, seconds = arguments.Seconds()](Playtest& playtest) { PlayBot(playtest, skill, seconds); };
}

Action parseRunnerBot(Arguments& arguments) {
    const float skill = arguments.Number(0, 1);
    return [skill, seconds = arguments.Seconds()](Playtest& playtest) { PlayRunnerBot(playtest, skill, seconds); };
}

Action parseMonkey(Arguments& arguments) {
    return [seconds = arguments.Seconds()](Playtest& playtest) { PlayMonkey(playtest, seconds); };
}

template <void (*Errand)(Playtest&, float), int DEFAULT_PATIENCE>
Action parseErrand(Arguments& arguments) {
    // The errand is a template argument, so only the patience is captured: "hub" alone gets 120
    // seconds, "hub 30" gets 30.
    return [patience = arguments.SecondsOr(DEFAULT_PATIENCE)](Playtest& playtest) { Errand(playtest, patience); };
}

Action parseDump(Arguments&) {
    return [](Playtest&) { fmt::print("{}", DumpScreen()); };
}

Action parseOverlaps(Arguments&) {
    return [](Playtest&) { fmt::print("{}", DumpOverlaps()); };
}

Action parseMeasure(Arguments&) {
    return &Playtest::StartMeasuring;
}

Action parseKill(Arguments&) {
    return &Playtest::Kill;
}

/// The start options that a restart changes, with its folders found from the script's.
struct Restart {
    std::vector<std::string> options;

    /// Throws a BadScript.
    void ApplyTo(RestartOptions& next) const {
        CLI::App commandLine;
        // The size is collected apart from next, so that without --size the screen in next stays
        // as it was.
        std::optional<glm::ivec2> size;
        AddGameOptions(commandLine, next.game, size);
        commandLine.add_option("--link", next.game.platform.launchLink);
        commandLine.add_flag("--keep-data", next.keepsData);
        commandLine.add_option("--live-version", next.liveVersion);
        // The game's own options know nothing of a backend served here.
        std::vector<std::string> reversed;
        // CLI11 takes a vector of arguments last one first, hence the walk from the end. For
        // "--backend served --link L" it pushes L and --link, then meets "served" at index 1 with
        // "--backend" before it, sets servesBackend and skips both words.
        for (size_t index = options.size(); index-- > 0;) {
            if (index > 0 && options[index - 1] == "--backend" && options[index] == "served") {
                next.servesBackend = true;
                --index;
            } else {
                reversed.push_back(options[index]);
            }
        }
        // Parse errors become BadScripts so that ParseCommand can add the usage to them. By then
        // next may be partly changed, so a caller must discard it after a throw.
        try {
            commandLine.parse(reversed);
        } catch (const CLI::ParseError& problem) {
            throw BadScript(problem.what());
        }
        if (size)
            next.game.screen = {size->x, size->y};
        // These checks read next after the merge, so values it held beforehand count as well as
        // the words of this line.
        if (next.keepsData && !next.game.platform.dataFolder.empty())
            throw BadScript("either a data folder is kept or one is given");
        if (!next.liveVersion.empty() && !next.servesBackend)
            throw BadScript("only a backend served here announces a live version");
    }
};

Action parseRestart(Arguments& arguments) {
    Restart restart;
    while (!arguments.IsEmpty()) {
        std::string option = arguments.Word();
        const bool isFolder = option == "--assets" || option == "--data-dir";
        restart.options.push_back(std::move(option));
        // A relative folder is joined to the script's: "../art" from "scripts/run" becomes
        // "scripts/art". An absolute one replaces it. If the folder is missing, the option is kept
        // alone and ApplyTo reports it.
        if (isFolder && !arguments.IsEmpty())
            restart.options.push_back((arguments.Folder() / arguments.Word()).lexically_normal().string());
    }
    // A trial on default options, thrown away afterwards, makes a wrong line fail at parsing. The
    // closure applies the same words again to the device's options as they are when the restart is
    // reached.
    RestartOptions check;
    restart.ApplyTo(check);
    return [restart](Playtest& playtest) {
        RestartOptions next = playtest.SameDevice();
        restart.ApplyTo(next);
        playtest.Restart(std::move(next));
    };
}

// A new command needs only a row here. Square brackets in a usage mark what may be left out.
constexpr Command COMMANDS[] = {
    {"wait", "S", parseWait},
    {"until", "EVENT [S]", parseNameAndPatience<&Playtest::WaitForEvent>},
    {"step", "INTRO|HUB|WORLD|GAME_OVER [S]", parseStep},
    {"tap", "OBJECT [S]", parseNameAndPatience<&Playtest::Tap>},
    {"drag", "X1 Y1 X2 Y2 S", parseDrag},
    {"press", "X Y", parsePoint<&Playtest::Press>},
    {"move", "X Y", parsePoint<&Playtest::Move>},
    {"release", "", parseRelease},
    {"type", "TEXT", parseText<&Playtest::Type>},
    {"key", "NAME", parseKey},
    {"focus", "on|off", parseOnOff<&Playtest::SetFocus>},
    {"resize", "WxH", parseResize},
    {"bot", "SKILL S", parseBot},
    {"run", "SKILL S", parseRunnerBot},
    {"monkey", "S", parseMonkey},
    {"hub", "[S]", parseErrand<ReturnToHub, 120>},
    {"lose", "[S]", parseErrand<LoseGame, 600>},
    {"shot", "FILE.png", parseText<&Playtest::SaveShot>},
    {"dump", "", parseDump},
    {"overlaps", "", parseOverlaps},
    {"measure", "", parseMeasure},
    {"allow", "TEXT", parseText<&Playtest::Allow>},
    {"kill", "", parseKill},
    {"restart",
     "[--backend embedded|offline|URL|served [--live-version V]] [--link URL] [--assets DIR] [--scene NAME] [--size "
     "WxH] "
     "[--data-dir DIR|--keep-data]",
     parseRestart},
};

} // namespace

Action ParseCommand(std::string_view name, Arguments& arguments) {
    const Command* command = std::ranges::find(COMMANDS, name, &Command::name);
    // An unknown name is refused outside the try block, as there is no usage to add.
    if (command == std::end(COMMANDS))
        throw BadScript("there is no such command");
    try {
        // The action is held back until the line proves to be used up. For "wait 2 3" parseWait
        // takes the 2, the 3 is left, and the error ends in "write: wait S".
        Action action = command->parse(arguments);
        if (!arguments.IsEmpty())
            throw BadScript("there is too much on the line");
        return action;
    } catch (const BadScript& problem) {
        throw BadScript(fmt::format("{}; write: {} {}", problem.what(), name, command->usage));
    }
}

std::string DescribeCommands() {
    std::string text;
    for (const Command& command : COMMANDS)
        text += fmt::format("  {} {}\n", command.name, command.usage);
    // include has no row in the table and ParseCommand does not know it, so it is added to the
    // list by hand.
    return text + "  include FILE\n";
}

} // namespace Tarvo
