/*
 * Turns script text into a list of described actions without running them. Each line loses its
 * comment, gives up its first word as the command's name and hands the remaining arguments to
 * ParseCommand; an include instead appends the other file's lines at that spot, by recursion.
 * Problems travel up as BadScript, and each line they pass through adds its place.
 */
#include "playtest/Script.h"

#include "playtest/Commands.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>

namespace Tarvo {
namespace {

constexpr std::string_view BLANKS = " \t\r";
constexpr int DEEPEST_INCLUDE = 16;
constexpr float LONGEST_WAIT_SECONDS = 1e6;

std::string_view trimmed(std::string_view text) {
    // For a text of blanks only, the first search finds nothing and min cuts the whole text; the
    // second then gives npos, which plus 1 wraps to 0, an empty result.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

/// A comment's mark stands at the start of the line or between blanks, so that "type Cow#1" keeps its text.
std::string_view withoutComment(std::string_view line) {
    line = trimmed(line);
    return line.starts_with('#') ? std::string_view() : trimmed(line.substr(0, line.find(" # ")));
}

void appendFile(Script& script, const std::filesystem::path& file, int depth);

void appendLines(Script& script, std::istream& text, const std::filesystem::path& file, int depth) {
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        ++number;
        // The arguments are a view into `line`, which the next getline overwrites, so Word and
        // Text hand out strings of their own.
        Arguments arguments(withoutComment(line), file.parent_path());
        if (arguments.IsEmpty())
            continue;
        const std::string description = fmt::format("{}:{}: {}", file.string(), number, withoutComment(line));
        try {
            const std::string name = arguments.Word();
            if (name == "include")
                appendFile(script, arguments.Folder() / arguments.Text(), depth + 1);
            else
                script.push_back({description, ParseCommand(name, arguments)});
        } catch (const BadScript& problem) {
            // Through an include the places chain up, outermost first: "a:3: include b: b:7: tap:
            // something is missing".
            throw BadScript(fmt::format("{}: {}", description, problem.what()));
        }
    }
}

void appendFile(Script& script, const std::filesystem::path& file, int depth) {
    // The script itself has depth 0, so 16 nested includes pass and the 17th throws, even in a
    // chain without a circle.
    if (depth > DEEPEST_INCLUDE)
        throw BadScript("the includes go round in a circle");
    std::ifstream text(file);
    if (!text || is_directory(file))
        throw BadScript("cannot read " + file.string());
    appendLines(script, text, file, depth);
}

} // namespace

std::string Arguments::Word() {
    if (IsEmpty())
        throw BadScript("something is missing");
    const std::string_view word = rest.substr(0, rest.find_first_of(BLANKS));
    rest = trimmed(rest.substr(word.size()));
    return std::string(word);
}

std::string Arguments::Text() {
    if (IsEmpty())
        throw BadScript("a text is missing");
    return std::string(std::exchange(rest, {}));
}

float Arguments::Number(float low, float high) {
    const std::string word = Word();
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // `*end` is the string's closing zero only if the whole word was read, so "12x" fails. The
    // negated range test also turns away NaN.
    if (error != std::errc() || *end || !(number >= low && number <= high))
        throw BadScript(fmt::format("\"{}\" is not a number from {} to {}", word, low, high));
    return number;
}

float Arguments::Seconds() {
    return Number(0, LONGEST_WAIT_SECONDS);
}

Script ParseScript(std::string_view text, const std::filesystem::path& file) {
    Script script;
    std::istringstream lines{std::string(text)};
    appendLines(script, lines, file, 0);
    return script;
}

Script ReadScript(const std::filesystem::path& file) {
    Script script;
    appendFile(script, file, 0);
    return script;
}

} // namespace Tarvo
