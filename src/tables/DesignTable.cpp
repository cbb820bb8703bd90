/*
 * Turns the cells' texts into typed values and back into text. A row parses its cells once, when
 * it is built, through ParseCell, and its string getters write the parsed values out again through
 * TextOf, so they return a normalised text and not the one stored. A cell that fails to parse
 * costs only itself: an error is logged and a zero takes its place, which keeps the later rows at
 * their ids' positions.
 */
#include "tables/DesignTable.h"

namespace Tarvo {

namespace {

void LogConversion(const TableColumn& column, std::string_view text, std::string_view type) {
    Log::Error("Failed To Convert {} string: {} to {}", column.id, text, type);
}

// Splits at commas and parses each part by itself, so a component can't hold a thousands comma. A
// wrong count is logged but not fatal: for a Vector3, "1,2" gives (1, 2, 0), and for a Vector2,
// "1,2,3" gives (1, 2).
template <int Count>
glm::vec<Count, float> ParseVector(const TableColumn& column, const std::string& text) {
    std::vector<std::string_view> parts;
    for (std::string_view rest = text; !rest.empty();) {
        const size_t comma = rest.find(',');
        // Empty parts are dropped, not read as zero, so in "1,,2" the 2 is the second component.
        if (const std::string_view part = rest.substr(0, comma); !part.empty())
            parts.push_back(part);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    if (parts.size() != Count)
        Log::Error("Incorrect number of parameters for Vector{} in {}", Count, text);

    glm::vec<Count, float> value(0);
    for (int i = 0; i < Count && i < static_cast<int>(parts.size()); ++i) {
        if (const std::optional<double> component = TableCells::ParseNumber(parts[i]))
            value[i] = static_cast<float>(*component);
        else
            Log::Error("Error parsing {} Component: {} parameter {} of variable {}", text, parts[i], i, column.id);
    }
    return value;
}

// Each branch must return exactly its column's C++ type, fallbacks included, since TableRow::Value
// picks the variant's alternative by type: an int 0 in a Float column would make Value<float>
// throw. An empty text is an error for every type but Text.
TableRow::Cell ParseCell(const TableColumn& column, const std::string& text) {
    switch (column.type) {
    case TableColumnType::Float:
        if (const std::optional<double> value = TableCells::ParseNumber(text))
            return static_cast<float>(*value);
        LogConversion(column, text, "float");
        return 0.0f;
    case TableColumnType::Int:
        if (const std::optional<int> value = TableCells::ParseWholeNumber(text))
            return *value;
        LogConversion(column, text, "int");
        return 0;
    case TableColumnType::Bool:
        if (const std::optional<bool> value = TableCells::ParseBool(text))
            return *value;
        LogConversion(column, text, "bool");
        return false;
    case TableColumnType::Text:
        return std::string(TableCells::Trim(text));
    case TableColumnType::Vector2:
        return ParseVector<2>(column, text);
    case TableColumnType::Vector3:
        return ParseVector<3>(column, text);
    }
    return std::string();
}

// The text comes from the parsed value: an Int cell stored as "1,000" reads "1000", and a Bool
// cell stored as "TRUE" reads "True".
std::string TextOf(const TableRow::Cell& cell) {
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::same_as<T, float>)
                return TableCells::FormatFloat(value);
            else if constexpr (std::same_as<T, int>)
                return std::to_string(value);
            else if constexpr (std::same_as<T, bool>)
                return TableCells::FormatBool(value);
            else if constexpr (std::same_as<T, std::string>)
                return value;
            else
                return TableCells::FormatVector(value);
        },
        cell);
}

} // namespace

// The columns are viewed, not copied, so their array must outlive the row. There is one cell per
// column however many texts came, which lets the getters use a column's position as its cell's
// index.
TableRow::TableRow(std::span<const TableColumn> columns, std::span<const std::string> texts) : columns(columns) {
    cells.reserve(columns.size());
    const std::string missing;
    for (size_t i = 0; i < columns.size(); ++i)
        cells.push_back(ParseCell(columns[i], i < texts.size() ? texts[i] : missing));
}

std::string TableRow::GetStringDataByIndex(int index) const {
    return index >= 0 && index < Length() ? TextOf(cells[index]) : std::string();
}

// The id must match exactly, letter case included. An unknown id and an empty Text cell both give
// an empty string.
std::string TableRow::GetStringData(std::string_view colID) const {
    const auto found = std::ranges::find(columns, colID, &TableColumn::id);
    return found == columns.end() ? std::string() : TextOf(cells[found - columns.begin()]);
}

std::string TableRow::ToString() const {
    std::string text;
    for (size_t i = 0; i < columns.size(); ++i)
        text += fmt::format("{{{} : {}}} ", columns[i].id, TextOf(cells[i]));
    return text;
}

void TableComponentBase::Describe(Fields& fields) {
    ComponentBase::Describe(fields);
    fields("rows", storedRows);
}

void TableComponentBase::onWake() {
    // Clearing first keeps a second wake from adding the rows twice. Both calls are virtual, so
    // they reach the derived table's rows.
    Clear();
    for (const std::vector<std::string>& row : storedRows)
        AddRowGeneric(row);
}

void TableComponentBase::AddRowGeneric(std::span<const std::string>) {}

} // namespace Tarvo
