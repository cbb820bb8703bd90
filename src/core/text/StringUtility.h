#pragma once

#include <fmt/format.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo::StringUtility {

using NamedValues = std::map<std::string, std::string, std::less<>>;

/// Replaces each "{name}" by its value, or by the bare name when it has none.
std::string InjectVars(std::string_view source, const NamedValues& values);
/// Fills "{0}", "{1}" and so on; "{{" is a brace. A source that does not fit is logged and answered unchanged.
std::string InjectVars(std::string_view source, const std::vector<std::string>& values);

/// The same with the values written out: `InjectVars("{0} of {1}", 3, total)`.
template <class... Values>
    requires(sizeof...(Values) > 0 && (fmt::is_formattable<Values>::value && ...))
std::string InjectVars(std::string_view source, const Values&... values) {
    return InjectVars(source, std::vector<std::string>{fmt::to_string(values)...});
}

/// Removes all white space, also inside the pieces, then splits. Empty pieces are dropped.
std::vector<std::string> TrimSplit(std::string_view text, std::string_view separator = ",");
std::string DuplicateJoin(std::string_view source, int count);
std::string DuplicateJoin(std::string_view source, std::string_view separator, int count);
std::string ExtractFilenameFromPath(std::string_view path);
std::string ReplaceAll(std::string_view text, std::string_view wanted, std::string_view replacement);
std::string ReplaceNewlines(std::string_view text, std::string_view replacement);
/// Keeps ASCII letters and digits, '_' and '.'.
std::string RemoveSpecialCharacters(std::string_view text);

} // namespace Tarvo::StringUtility
