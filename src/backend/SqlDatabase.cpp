#include "backend/SqlDatabase.h"

#include <sqlite3.h>

namespace Tarvo {
namespace {

constexpr int BusyTimeoutMilliseconds = 2000;

void check(sqlite3* connection, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw SqlError(sqlite3_errmsg(connection), result == SQLITE_CORRUPT || result == SQLITE_NOTADB);
}

} // namespace

SqlRows::SqlRows(sqlite3* connection, Sql sql) : statement(nullptr, sqlite3_finalize) {
    sqlite3_stmt* prepared = nullptr;
    check(connection, sqlite3_prepare_v2(connection, sql.text, -1, &prepared, nullptr));
    statement.reset(prepared);
}

bool SqlRows::Next() {
    const int result = sqlite3_step(statement.get());
    check(sqlite3_db_handle(statement.get()), result);
    return result == SQLITE_ROW;
}

std::int64_t SqlRows::Integer(int column) const {
    return sqlite3_column_int64(statement.get(), column);
}

std::string SqlRows::Text(int column) const {
    const unsigned char* text = sqlite3_column_text(statement.get(), column);
    return text ? std::string(text, text + sqlite3_column_bytes(statement.get(), column)) : std::string();
}

void SqlRows::bind(int index, std::int64_t value) {
    check(sqlite3_db_handle(statement.get()), sqlite3_bind_int64(statement.get(), index, value));
}

void SqlRows::bind(int index, std::string_view value) {
    // A null pointer would bind NULL, not the empty text.
    const char* text = value.empty() ? "" : value.data();
    check(sqlite3_db_handle(statement.get()),
          sqlite3_bind_text64(statement.get(), index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

SqlDatabase::SqlDatabase(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    // Before SQLite starts: its count of memory in use takes one lock for the whole process on every
    // allocation, which would have connections on other threads wait for each other. A connection is
    // used by one thread at a time, so SQLite need not lock each one either. Refused, harmlessly, once
    // SQLite has started.
    static const bool isConfigured = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        sqlite3_config(SQLITE_CONFIG_MULTITHREAD);
        return true;
    }();
    (void)isConfigured;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    connection.reset(opened);
    check(opened, result);
    sqlite3_busy_timeout(opened, BusyTimeoutMilliseconds);
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

void SqlDatabase::RunScript(Sql sql) {
    check(connection.get(), sqlite3_exec(connection.get(), sql.text, nullptr, nullptr, nullptr));
}

bool SqlDatabase::IsWhole() {
    SqlRows found = Query("PRAGMA quick_check(1)");
    return found.Next() && found.Text(0) == "ok";
}

void SqlDatabase::rollBack() noexcept {
    // Fails, harmlessly, when the error that brought us here has already ended the transaction.
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace Tarvo
