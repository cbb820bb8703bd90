#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Tarvo {

/// The database could not be read or written.
class SqlError : public std::runtime_error {
public:
    SqlError(const std::string& message, bool damaged) : std::runtime_error(message), damaged(damaged) {}

    /// The file's content is at fault, rather than the disk or its permissions.
    bool IsDamaged() const { return damaged; }

private:
    bool damaged;
};

/// SQL text. Only a compile-time constant converts to it, so outside input can reach the database
/// as a bound parameter and in no other way.
struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
};

/// The rows of one running statement.
class SqlRows {
public:
    /// Moves to the next row; false after the last.
    bool Next();
    std::int64_t Integer(int column) const;
    std::string Text(int column) const;

private:
    friend class SqlDatabase;
    SqlRows(sqlite3* connection, Sql sql);
    void bind(int index, std::int64_t value);
    void bind(int index, std::string_view value);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
};

/// One SQLite connection, for one thread at a time. Every failure throws `SqlError`.
class SqlDatabase {
public:
    explicit SqlDatabase(const std::filesystem::path& file);

    /// Runs any number of statements that take no parameters.
    void RunScript(Sql sql);

    template <class... Parameters>
    SqlRows Query(Sql sql, const Parameters&... parameters) {
        SqlRows rows(connection.get(), sql);
        [[maybe_unused]] int index = 0;
        (rows.bind(++index, parameters), ...);
        return rows;
    }

    /// Runs the statement to its end and gives the first column of its first row, if it has one.
    template <class... Parameters>
    std::optional<std::int64_t> Run(Sql sql, const Parameters&... parameters) {
        std::optional<std::int64_t> first;
        for (SqlRows rows = Query(sql, parameters...); rows.Next();)
            first = first.value_or(rows.Integer(0));
        return first;
    }

    /// Commits what `work` did, or none of it when it throws.
    template <class Work>
    void Transact(Work&& work) {
        RunScript("BEGIN IMMEDIATE");
        try {
            work();
            RunScript("COMMIT");
        } catch (...) {
            rollBack();
            throw;
        }
    }

    /// Runs `work`, which only reads, on one state of the database, while others may write.
    template <class Work>
    void Read(Work&& work) {
        RunScript("BEGIN");
        try {
            work();
            RunScript("COMMIT");
        } catch (...) {
            rollBack();
            throw;
        }
    }

    /// Whether SQLite finds the file whole. Reads all of it.
    bool IsWhole();

private:
    void rollBack() noexcept;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace Tarvo
