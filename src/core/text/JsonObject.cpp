/*
 * Writes a record as indented JSON and reads it back, with Data as the form in between.
 */
#include "core/text/JsonObject.h"

#include <fmt/ranges.h>

namespace Tarvo {

namespace {

std::string Indented(const Data& data, const std::string& lineBreak) {
    // The line break carries the indentation so far, so each level of nesting adds four spaces to
    // its parent's.
    const std::string deeper = lineBreak + "    ";
    std::vector<std::string> lines;
    if (data.IsList())
        for (const Data& item : data.AsList())
            lines.push_back(deeper + Indented(item, deeper));
    if (data.IsRecord())
        for (const auto& [name, member] : data.AsRecord())
            lines.push_back(deeper + Data(name).ToJson() + ": " + Indented(member, deeper));
    // Plain values end up here, and so do empty lists and records, which therefore stay on one
    // line.
    if (lines.empty())
        return data.ToJson();
    const std::string_view brackets = data.IsList() ? "[]" : "{}";
    return fmt::format("{}{}{}{}", brackets[0], fmt::join(lines, ","), lineBreak, brackets[1]);
}

} // namespace

std::string JsonObject::GetJsonString() const {
    return Indented(ToData(), "\n");
}

void JsonObject::FromJsonString(std::string_view json) {
    if (!json.empty())
        FromData(Data::Parse(json, LogName()));
}

} // namespace Tarvo
