#pragma once

#include "core/ComponentBase.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "tables/TableCells.h"
#include "tables/api/ITableDB.h"

#include <span>
#include <variant>

namespace Tarvo {

enum class TableColumnType { Float, Int, Bool, Text, Vector2, Vector3 };

/// A column of a designers' table: its id, as the sheet's header with a leading underscore, and its type.
struct TableColumn {
    std::string_view id;
    TableColumnType type;
};

/// One row of a designers' table, each cell parsed into its column's type when the row is built. A cell that does not
/// parse is logged and keeps its column's zero; the row is made all the same.
class TableRow final : public ITableRow {
public:
    using Cell = std::variant<float, int, bool, std::string, Vec2, Vec3>;

    /// `texts` holds one text per column; texts beyond the last column are ignored and missing ones read as empty.
    TableRow(std::span<const TableColumn> columns, std::span<const std::string> texts);

    int Length() const { return static_cast<int>(columns.size()); }
    /// Empty for a position outside the columns.
    std::string GetStringDataByIndex(int index) const;
    std::string operator[](int index) const { return GetStringDataByIndex(index); }
    std::string GetStringData(std::string_view colID) const override;
    /// "{id : text} " for each column, joined.
    std::string ToString() const;

    /// The parsed value of a column, by position; the column's type must be T.
    template <class T>
    const T& Value(int index) const {
        return std::get<T>(cells.at(index));
    }

private:
    std::span<const TableColumn> columns;
    std::vector<Cell> cells;
};

/// The rows of one table, in the order of its row ids: a row's position is its id's value.
template <NamedEnum RowIds>
class TableRows {
public:
    using rowIds = RowIds;

    explicit TableRows(std::span<const TableColumn> columns) : columns(columns) {
        for (const auto& entry : ENUM_ENTRIES<RowIds>)
            rowNames.emplace_back(entry.name);
    }

    /// `input` holds the row's name, which is not kept, then one text per column.
    void AddRowGeneric(std::span<const std::string> input) {
        Rows.emplace_back(columns, input.empty() ? input : input.subspan(1));
    }
    void Clear() { Rows.clear(); }

    /// Null, with an error logged, when no row stands at the id's position.
    const TableRow* GetRow(RowIds id) const {
        const auto position = static_cast<size_t>(id);
        if (position < Rows.size())
            return &Rows[position];
        Log::Error("{} not found: the table holds {} rows", NameOf(id), Rows.size());
        return nullptr;
    }

    /// By the name of a row id, blanks around it ignored and letter case counted, or by its position in digits.
    const TableRow* GetRow(std::string_view name) const {
        const std::optional<size_t> position = positionOf(name);
        if (position && *position < Rows.size())
            return &Rows[*position];
        Log::Error("{} is not a member of the rowIds enumeration.", name);
        return nullptr;
    }

    std::span<const std::string> RowNames() const { return rowNames; }

    std::vector<std::string> rowNames;
    std::vector<TableRow> Rows;

private:
    std::optional<size_t> positionOf(std::string_view name) const {
        name = TableCells::Trim(name);
        if (!name.empty() && std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; })) {
            size_t position = 0;
            for (const char digit : name)
                if ((position = position * 10 + static_cast<size_t>(digit - '0')) > rowNames.size())
                    return std::nullopt;
            return position < rowNames.size() ? std::optional(position) : std::nullopt;
        }
        const auto found = std::ranges::find(rowNames, name);
        return found == rowNames.end() ? std::nullopt : std::optional(static_cast<size_t>(found - rowNames.begin()));
    }

    std::span<const TableColumn> columns;
};

/// The base of the designers' table components. The rows are stored with the scene as the cells' texts, each row's
/// name first, and are built again when the component wakes.
class TableComponentBase : public ComponentBase {
public:
    void Describe(Fields& fields) override;
    void onWake() override;

    virtual void AddRowGeneric(std::span<const std::string> input);
    virtual void Clear() {}

private:
    std::vector<std::vector<std::string>> storedRows;
};

/// The lookups that every table offers over its rows.
template <NamedEnum RowIds, const auto& COLUMNS>
class TableLookups : public ITableDB {
public:
    using rowIds = RowIds;

    const TableRow* GetRow(RowIds id) const { return rows.GetRow(id); }
    const TableRow* GetRow(std::string_view name) const { return rows.GetRow(name); }
    const ITableRow* GetGenRow(RowIds id) const { return rows.GetRow(id); }
    const ITableRow* GetGenRow(std::string_view name) const override { return rows.GetRow(name); }
    std::span<const std::string> rowNames() const { return rows.RowNames(); }
    std::span<const TableRow> Rows() const { return rows.Rows; }

protected:
    TableRows<RowIds> rows{COLUMNS};
};

/// A table component of one sheet: its row ids and its columns.
template <NamedEnum RowIds, const auto& COLUMNS>
class DesignTable : public TableComponentBase, public TableLookups<RowIds, COLUMNS> {
public:
    void AddRowGeneric(std::span<const std::string> input) override { this->rows.AddRowGeneric(input); }
    void Clear() override { this->rows.Clear(); }
};

} // namespace Tarvo
