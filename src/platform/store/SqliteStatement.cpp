/*
 * Wraps one prepared statement for the length of its object's life: the constructor compiles the
 * SQL, the Bind calls fill its parameters, Step walks the rows and the destructor finalizes it.
 * Result codes other than success become SqliteError, with the text taken from the connection.
 * Column reads are valid only after a Step that returned true.
 */
#include "platform/store/SqliteStatement.h"

#include <sqlite3.h>

#include "platform/store/SqliteError.h"

namespace engine {

// A failed prepare leaves the handle null, so nothing leaks although the destructor does not run
// when a constructor throws.
SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    Check(sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr));
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement& SqliteStatement::BindText(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text may go away before the
    // step.
    Check(sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    return *this;
}

SqliteStatement& SqliteStatement::BindInteger(int index, std::int64_t number) {
    Check(sqlite3_bind_int64(statement_, index, number));
    return *this;
}

SqliteStatement& SqliteStatement::BindReal(int index, double number) {
    Check(sqlite3_bind_double(statement_, index, number));
    return *this;
}

bool SqliteStatement::Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    // The message is copied before the reset, as later calls on the connection may replace it.
    const SqliteError error(result, sqlite3_errmsg(db_));
    sqlite3_reset(statement_);  // a statement kept for reuse must be able to run again
    throw error;
}

// Result rows are dropped. The reset keeps the bound values, so a rerun uses them again unless
// they are bound anew.
void SqliteStatement::Run() {
    while (Step()) {
    }
    Check(sqlite3_reset(statement_));
}

int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(statement_, column); }

std::int64_t SqliteStatement::ColumnInteger(int column) const {
    return sqlite3_column_int64(statement_, column);
}

double SqliteStatement::ColumnReal(int column) const { return sqlite3_column_double(statement_, column); }

std::string SqliteStatement::ColumnText(int column) const {
    // A NULL column gives a null pointer and is returned as an empty string; ColumnType tells the
    // two apart.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // Byte count after the text call: the text may contain NULs.
    return text != nullptr
               ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
               : std::string();
}

int SqliteStatement::Changes() const { return sqlite3_changes(db_); }

void SqliteStatement::Execute(sqlite3* db, std::string_view sql) { SqliteStatement(db, sql).Run(); }

void SqliteStatement::Check(int result) const {
    if (result != SQLITE_OK) throw SqliteError(result, sqlite3_errmsg(db_));
}

}  // namespace engine
