#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A failed SQLite call; Code() is the primary result code (SQLITE_CORRUPT, SQLITE_BUSY, ...).
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code & 0xff) {}
    int Code() const { return code_; }

private:
    int code_;
};

}  // namespace engine
