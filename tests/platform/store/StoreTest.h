#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/RunState.h"
#include "platform/store/KeyValueStore.h"
#include "support/EngineFixture.h"

namespace engine {

// The settings table as the store creates it.
inline constexpr const char* kPrefsTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), "
    "value NOT NULL);";

// Short, so that tests of a lock that outlasts the wait stay quick.
inline constexpr std::chrono::milliseconds kTestLockWait{100};

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A direct SQLite connection, to prepare or lock files behind the store's back.
class RawDatabase {
public:
    explicit RawDatabase(const std::filesystem::path& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) ADD_FAILURE() << sqlite3_errmsg(db_);
    }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;
    ~RawDatabase() { sqlite3_close(db_); }

    void Execute(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
            ADD_FAILURE() << error << ": " << sql;
        sqlite3_free(error);
    }

private:
    sqlite3* db_ = nullptr;
};

// Every test gets a fresh run (log muted and captured) and an empty temporary folder that is
// removed afterwards.
class StoreTest : public ::testing::Test {
protected:
    StoreTest() {
        RunState::Reset();
        Debug::SetEchoToStderr(false);
        log_ = std::make_unique<testing_support::LogCapture>();
    }
    ~StoreTest() override {
        log_.reset();
        RunState::Reset();  // closes the settings file of the run before the folder goes
    }

    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& line : log_->lines())
            if (line.type == LogType::Error) errors.push_back(line.text);
        return errors;
    }

    std::string Folder() const { return folder_.path().string(); }
    std::filesystem::path PrefsPath() const { return folder_.path() / "prefs.db"; }

    std::unique_ptr<KeyValueStore> OpenStore() const {
        auto store = std::make_unique<KeyValueStore>();
        EXPECT_TRUE(store->Open(Folder(), kTestLockWait));
        return store;
    }

    // The moved-aside copies of prefs.db.
    std::vector<std::filesystem::path> DamagedFiles() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
            if (entry.path().filename().string().starts_with("prefs.db.damaged-"))
                files.push_back(entry.path());
        return files;
    }

    testing_support::TempDir folder_;
    std::unique_ptr<testing_support::LogCapture> log_;
};

}  // namespace engine
