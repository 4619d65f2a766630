/*
 * Checks the key-value store from plain round trips to locked files and killed processes. Values
 * are set in memory and reach the file only through Save, so most tests write with one store and
 * read with another opened on the same folder. A raw database connection plays the other program
 * that holds a lock. The tests count logged errors and moved files to tell a busy or read-only
 * file from a damaged one.
 */
#include <chrono>
#include <climits>
#include <string>
#include <thread>
#include <utility>
#include <variant>

#include "platform/store/KilledChild.h"
#include "platform/store/PrefValue.h"
#include "platform/store/StoreTest.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// get_if gives null for another kind, so the value itself picks the setter, and a string is what
// remains.
void Set(KeyValueStore& store, const std::string& key, const PrefValue& value) {
    if (const int* number = std::get_if<int>(&value))
        store.SetInt(key, *number);
    else if (const float* real = std::get_if<float>(&value))
        store.SetFloat(key, *real);
    else
        store.SetString(key, std::get<std::string>(value));
}

// The key read as the kind that `like` holds.
PrefValue Get(const KeyValueStore& store, const std::string& key, const PrefValue& like) {
    // The defaults differ from the values stored in the round trip, so a lost key cannot pass for
    // a stored one.
    if (std::holds_alternative<int>(like)) return store.GetInt(key, -1);
    if (std::holds_alternative<float>(like)) return store.GetFloat(key, -1.0f);
    return store.GetString(key, "<default>");
}

TEST_F(StoreTest, EveryKindRoundTripsThroughTheFile) {
    // The limits of int and near the limit of float are here, with text that needs quoting, an
    // empty value and an empty key. The text with a zero byte needs its length of 3, or it would
    // end after "a".
    const std::pair<std::string, PrefValue> settings[] = {
        {"volume", 7},
        {"lowest", INT_MIN},
        {"highest", INT_MAX},
        {"sensitivity", 0.1f},
        {"largest", 3.4e38f},
        {"negative", -2.5f},
        {"name", std::string("Admiral \xc3\xa9 'quoted'")},
        {"empty", std::string()},
        {"with nul", std::string("a\0b", 3)},
        {"", std::string("empty key")},
    };
    {
        auto store = OpenStore();
        for (const auto& [key, value] : settings) Set(*store, key, value);
        ASSERT_TRUE(store->Save());
    }
    // The first store is gone by now, so these values can come only from the file.
    auto reopened = OpenStore();
    for (const auto& [key, value] : settings) EXPECT_EQ(Get(*reopened, key, value), value) << key;
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(DamagedFiles().empty());
}

TEST_F(StoreTest, UnsavedWritesAreNotInTheFile) {
    auto store = OpenStore();
    store->SetInt("saved", 1);
    store->SetString("changed", "before");
    ASSERT_TRUE(store->Save());
    store->SetInt("unsaved", 2);
    store->SetString("changed", "after");

    // Opened while the first store still holds unsaved changes: it sees the last save, and the
    // first store sees its own newer values.
    auto other = OpenStore();
    EXPECT_EQ(other->GetInt("saved"), 1);
    EXPECT_FALSE(other->HasKey("unsaved"));
    EXPECT_EQ(other->GetString("changed"), "before");
    EXPECT_EQ(store->GetString("changed"), "after");
}

TEST_F(StoreTest, DeletionsArePersistedOnSave) {
    auto store = OpenStore();
    for (const char* key : {"a", "b", "c"}) store->SetInt(key, 1);
    ASSERT_TRUE(store->Save());

    store->DeleteKey("a");
    EXPECT_FALSE(store->HasKey("a"));
    // A deletion, like a write, stays in memory until Save, so a fresh store still finds the key.
    EXPECT_TRUE(OpenStore()->HasKey("a"));
    ASSERT_TRUE(store->Save());
    auto afterDelete = OpenStore();
    EXPECT_FALSE(afterDelete->HasKey("a"));
    EXPECT_TRUE(afterDelete->HasKey("b"));

    store->DeleteAll();
    // Set after DeleteAll and before the save, so the save must clear the old keys without losing
    // the new one.
    store->SetInt("d", 4);
    ASSERT_TRUE(store->Save());
    auto afterDeleteAll = OpenStore();
    EXPECT_FALSE(afterDeleteAll->HasKey("b"));
    EXPECT_FALSE(afterDeleteAll->HasKey("c"));
    EXPECT_EQ(afterDeleteAll->GetInt("d"), 4);
}

TEST_F(StoreTest, AnotherKindReadsAsTheDefault) {
    KeyValueStore store;
    const std::pair<std::string, PrefValue> stored[] = {
        {"int", 5}, {"float", 2.5f}, {"string", std::string("12")}};
    const PrefValue kinds[] = {0, 0.0f, std::string()};
    for (const auto& [key, value] : stored) Set(store, key, value);
    for (const auto& [key, value] : stored)
        for (const auto& kind : kinds) {
            // Only mismatched pairs count, for example the string "12" read as an int, which must
            // give the default and not 12.
            if (kind.index() == value.index()) continue;
            EXPECT_EQ(Get(store, key, kind), Get(store, "missing", kind)) << key;
        }

    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetFloat("missing"), 0.0f);
    EXPECT_EQ(store.GetString("missing"), "");
}

TEST_F(StoreTest, ASetReplacesTheKind) {
    auto store = OpenStore();
    store->SetInt("slot", 3);
    ASSERT_TRUE(store->Save());
    store->SetString("slot", "three");
    ASSERT_TRUE(store->Save());

    auto reopened = OpenStore();
    // The old int must not linger beside the new string, so reading it as an int gives the default
    // -1.
    EXPECT_EQ(reopened->GetInt("slot", -1), -1);
    EXPECT_EQ(reopened->GetString("slot"), "three");
}

TEST_F(StoreTest, WithoutOpenItWorksInMemory) {
    KeyValueStore store;
    store.SetFloat("zoom", 1.5f);
    // Without a folder Save has nowhere to write, yet it reports success and leaves the folder
    // empty.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.GetFloat("zoom"), 1.5f);
    EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}

TEST_F(StoreTest, OpenCreatesTheFolder) {
    KeyValueStore store;
    // Neither "data" nor "settings" exists yet, so both levels have to be made.
    ASSERT_TRUE(store.Open((folder_.path() / "data" / "settings").string()));
    EXPECT_TRUE(std::filesystem::exists(folder_.path() / "data" / "settings" / "prefs.db"));
}

TEST_F(StoreTest, AFailingSaveKeepsTheValuesAndTriesAgain) {
    auto store = OpenStore();
    store->SetInt("score", 10);
    {
        // The lock lives only in this block; once the connection is gone the next save can get
        // through, without the value being set again.
        RawDatabase lock(PrefsPath());
        lock.Execute("BEGIN EXCLUSIVE");
        EXPECT_FALSE(store->Save());
        EXPECT_EQ(store->GetInt("score"), 10);
        const auto errors = Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr(PrefsPath().string()));
    }
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(OpenStore()->GetInt("score"), 10);
}

// A file as an earlier version left it, with SQLite's rollback journal: there a writer's lock
// keeps readers out too.
void WriteJournalFile(const std::filesystem::path& file) {
    // The connection is a temporary that closes at the end of the statement, so it holds no lock
    // on the file afterwards.
    RawDatabase(file).Execute(std::string(kPrefsTable) + "INSERT INTO prefs VALUES ('score', 'int', 3);");
}

TEST_F(StoreTest, ALockedFileIsNotTakenForDamaged) {
    WriteJournalFile(PrefsPath());
    RawDatabase lock(PrefsPath());
    lock.Execute("BEGIN EXCLUSIVE");
    KeyValueStore blocked;
    EXPECT_FALSE(blocked.Open(Folder(), kTestLockWait));
    EXPECT_EQ(Errors().size(), 1u);
    // A file taken for damaged would have been moved aside and its score lost; after the rollback
    // the value 3 is still there.
    EXPECT_TRUE(DamagedFiles().empty());
    lock.Execute("ROLLBACK");
    EXPECT_EQ(OpenStore()->GetInt("score"), 3);
}

TEST_F(StoreTest, AFileLockedAtTheStartIsReadWhenTheLockEnds) {
    WriteJournalFile(PrefsPath());
    RawDatabase lock(PrefsPath());
    lock.Execute("BEGIN EXCLUSIVE");
    // Open waits in this thread while the other one ends the lock after 300 ms, so the store's
    // default wait has to be longer than that.
    std::thread release([&lock] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        lock.Execute("ROLLBACK");
    });
    KeyValueStore store;
    const bool opened = store.Open(Folder());
    // Joined before the assertion, because a failed ASSERT returns at once, and destroying a
    // thread that is still joinable ends the whole program.
    release.join();
    ASSERT_TRUE(opened);
    EXPECT_EQ(store.GetInt("score"), 3);
    store.SetInt("score", 4);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(OpenStore()->GetInt("score"), 4);
    EXPECT_TRUE(Errors().empty());
}

// Every hit saves: a lock that outlasts the wait is logged when saving starts to fail, and again
// only after a save has worked.
TEST_F(StoreTest, AFileThatStaysLockedIsLoggedOnce) {
    auto store = OpenStore();
    RawDatabase lock(PrefsPath());
    lock.Execute("BEGIN EXCLUSIVE");
    for (int hit = 1; hit <= 3; ++hit) {
        store->SetInt("damage", hit);
        EXPECT_FALSE(store->Save());
    }
    // Three failed saves, one error: the repeats are silent.
    EXPECT_EQ(Errors().size(), 1u);
    lock.Execute("ROLLBACK");
    EXPECT_TRUE(store->Save());
    // Only the latest value counts: the save that works writes 3, the last hit, though the saves
    // for all three hits failed.
    EXPECT_EQ(OpenStore()->GetInt("damage"), 3);

    lock.Execute("BEGIN EXCLUSIVE");
    store->SetInt("damage", 4);
    EXPECT_FALSE(store->Save());
    // The successful save in between ended the first run of failures, so this one is logged as
    // new.
    EXPECT_EQ(Errors().size(), 2u);
    lock.Execute("ROLLBACK");
}

TEST_F(StoreTest, AReadOnlyFileIsReadAndLoggedOnce) {
    WriteJournalFile(PrefsPath());
    // A file format write version above 2 makes SQLite open the file read-only, even for root.
    std::string bytes = ReadBytes(PrefsPath());
    // Byte 18 of the header is the write version. The read version in byte 19 stays as it was, so
    // SQLite can still read the file.
    bytes[18] = 3;
    folder_.Write("prefs.db", bytes);

    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("score"), 3);
    for (int hit = 1; hit <= 3; ++hit) {
        store->SetInt("damage", hit);
        EXPECT_FALSE(store->Save());
    }
    // Failed saves do not undo the values in memory.
    EXPECT_EQ(store->GetInt("damage"), 3);
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr(PrefsPath().string()));
}

// A child process saves and is killed with the file still open; the parent reads the save back.
TEST_F(StoreTest, ASaveSurvivesAKilledProcess) {
    KilledChild child([this](const KilledChild::Answer& answer) {
        KeyValueStore store;
        bool saved = store.Open(Folder());
        // The loop stops at the first failed open or save, so the answer stands for all 100 saves.
        for (int hit = 1; hit <= 100 && saved; ++hit) {
            store.SetInt("damage", hit);
            saved = store.Save();
        }
        // This call does not return: the child waits in it to be killed, so the store's destructor
        // never runs and the file is not closed in the normal way.
        answer(saved);
    });
    EXPECT_TRUE(child.Succeeded());
    EXPECT_TRUE(child.Kill());

    // The file was still open: its write-ahead log held the saves not yet copied into the file.
    EXPECT_TRUE(std::filesystem::exists(folder_.path() / "prefs.db-wal"));
    // A new store has to pick up the saves left in the log; 100 is the last one the child reported
    // as done.
    EXPECT_EQ(OpenStore()->GetInt("damage"), 100);
}

}  // namespace
}  // namespace engine
