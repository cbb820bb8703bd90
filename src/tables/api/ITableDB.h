#pragma once

#include <string>
#include <string_view>

namespace Tarvo {

/// One row of a designers' table, its columns read back as text.
class ITableRow {
public:
    /// Empty for a column id that the row lacks; letter case counts.
    virtual std::string GetStringData(std::string_view colID) const = 0;

protected:
    ~ITableRow() = default;
};

/// A designers' table, whose rows are found by name.
class ITableDB {
public:
    /// Null, with an error logged, for a name that is no row of the table.
    virtual const ITableRow* GetGenRow(std::string_view rowName) const = 0;

protected:
    ~ITableDB() = default;
};

} // namespace Tarvo
