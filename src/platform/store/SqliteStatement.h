#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A prepared SQLite statement; every failing call throws SqliteError. A failed step leaves it
// reset, ready to run again.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    // Parameters are numbered from 1.
    SqliteStatement& BindText(int index, std::string_view text);
    SqliteStatement& BindInteger(int index, std::int64_t number);
    SqliteStatement& BindReal(int index, double number);

    bool Step();  // true while a row is ready
    void Run();   // steps to the end, then resets so the statement can run again

    // Columns of the current row, numbered from 0.
    int ColumnType(int column) const;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, ...
    std::int64_t ColumnInteger(int column) const;
    double ColumnReal(int column) const;
    std::string ColumnText(int column) const;

    // Rows that the last INSERT, UPDATE or DELETE on the connection changed.
    int Changes() const;

    static void Execute(sqlite3* db, std::string_view sql);

private:
    void Check(int result) const;

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace engine
