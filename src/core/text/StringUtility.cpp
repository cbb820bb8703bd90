/*
 * Fills placeholders in texts, and splits, repeats, cleans and replaces parts of them. The
 * functions keep no state and answer new strings. ReplaceAll does the substitution for named
 * placeholders and for line breaks, while numbered placeholders go through fmt.
 */
#include "core/text/StringUtility.h"

#include "engine/base/Log.h"

#include <fmt/args.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace Tarvo::StringUtility {

namespace {

bool IsWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

std::string InjectVars(std::string_view source, const NamedValues& values) {
    std::string text(source);
    // The scan walks the unchanged source, so its offsets hold while the text grows or shrinks.
    for (size_t open = source.find('{'); open != std::string_view::npos; open = source.find('{', open + 1)) {
        const std::string_view rest = source.substr(open + 1);
        const std::string_view name(rest.begin(), std::ranges::find_if_not(rest, IsWordCharacter));
        // Braces that do not enclose a plain name, such as "{}" or "{a b}", stay as they are.
        if (name.empty() || !rest.substr(name.size()).starts_with('}'))
            continue;
        const auto value = values.find(name);
        // The two extra characters are the braces: for "{hp}" the name has 2 and the placeholder
        // 4.
        text = ReplaceAll(text, source.substr(open, name.size() + 2), value == values.end() ? name : value->second);
    }
    return text;
}

std::string InjectVars(std::string_view source, const std::vector<std::string>& values) {
    // Without values nothing is formatted, so a doubled brace stays doubled here.
    if (values.empty())
        return std::string(source);
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const std::string& value : values)
        arguments.push_back(value);
    try {
        return fmt::vformat(source, arguments);
    } catch (const fmt::format_error&) {
        Log::Error("InjectVars format error => source = '{}' / values = '[{}]'", source, fmt::join(values, ", "));
        return std::string(source);
    }
}

std::vector<std::string> TrimSplit(std::string_view text, std::string_view separator) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    std::vector<std::string> pieces;
    for (size_t start = 0; start < packed.size();) {
        // The minimum turns "not found" into the end of the text. An empty separator would be
        // found at the start each time and never advance, so it takes the whole text as one piece.
        // "a, b,,c" is packed to "a,b,,c" and gives a, b and c; the empty piece at 4 is skipped.
        const size_t end = separator.empty() ? packed.size() : std::min(packed.find(separator, start), packed.size());
        if (end > start)
            pieces.push_back(packed.substr(start, end - start));
        start = end + separator.size();
    }
    return pieces;
}

std::string DuplicateJoin(std::string_view source, int count) {
    return DuplicateJoin(source, "", count);
}

std::string DuplicateJoin(std::string_view source, std::string_view separator, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text.append(i > 0 ? separator : "").append(source);
    return text;
}

std::string ExtractFilenameFromPath(std::string_view path) {
    // Without a slash the search answers npos, which wraps to 0 when 1 is added, so the whole path
    // is kept.
    return std::string(path.substr(path.find_last_of("/\\") + 1));
}

std::string ReplaceAll(std::string_view text, std::string_view wanted, std::string_view replacement) {
    std::string result;
    // An empty wanted text would match at 0 for ever. The search goes on behind each match and
    // never looks into a replacement: "aaa" with "aa" replaced by "b" gives "ba".
    for (size_t at = 0; !wanted.empty() && (at = text.find(wanted)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + wanted.size());
    }
    return result.append(text);
}

std::string ReplaceNewlines(std::string_view text, std::string_view replacement) {
    // Through "\n", so that a replacement that holds a line break is not replaced in its turn.
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n"), "\n", replacement);
}

std::string RemoveSpecialCharacters(std::string_view text) {
    std::string kept(text);
    std::erase_if(kept, [](char c) { return !IsWordCharacter(c) && c != '.'; });
    return kept;
}

} // namespace Tarvo::StringUtility
