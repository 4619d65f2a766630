#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/store/KilledChild.h"
#include "platform/store/StoreTest.h"
#include "support/ScratchMount.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing_support::ScratchMount;

// Every hit saves, some of them new keys: SQLite's default copies its log into the file only at
// 1000 pages (4 MB), far more than a small disk has room for.
TEST_F(StoreTest, TheLogStaysSmallOverManySaves) {
    auto store = OpenStore();
    const fs::path log = folder_.path() / "prefs.db-wal";
    std::uintmax_t largest = 0;
    for (int hit = 0; hit < 600; ++hit) {
        store->SetInt("hit." + std::to_string(hit % 50), hit);
        ASSERT_TRUE(store->Save());
        largest = std::max(largest, fs::file_size(log));
    }
    EXPECT_LT(largest, 256u * 1024);  // 600 saves wrote at least 600 pages of log
    EXPECT_EQ(OpenStore()->GetInt("hit.49"), 599);
}

// The disk fills up after the first save, with room left for a few more pages of log: a log that
// only grows fails within a few saves, while one copied into the file starts over in its own room.
TEST_F(StoreTest, ANearlyFullDiskKeepsSaving) {
    const fs::path disk = folder_.path() / "disk";
    fs::create_directory(disk);
    const auto mount = ScratchMount::Tmpfs(disk, 256);
    if (!mount.Mounted()) GTEST_SKIP() << mount.Problem();
    KeyValueStore store;
    ASSERT_TRUE(store.Open(disk.string(), kTestLockWait));
    store.SetInt("damage", 0);
    ASSERT_TRUE(store.Save());

    mount.FillLeaving(16);
    for (int hit = 1; hit <= 100; ++hit) {
        store.SetInt("damage", hit);
        ASSERT_TRUE(store.Save()) << "hit " << hit << ": " << ::testing::PrintToString(Errors());
    }
    EXPECT_EQ(store.UnsavedChanges(), 0u);
    EXPECT_TRUE(Errors().empty());
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.Open(disk.string(), kTestLockWait));
    EXPECT_EQ(reopened.GetInt("damage"), 100);
}

// Saves "CurrentShip" into `folder` with the store closed afterwards, which removes the log, or
// in a process killed afterwards, which leaves the log and its index, holding the save.
void SaveTheShip(const fs::path& folder, bool killed) {
    const auto save = [&folder](KeyValueStore& store) {
        if (!store.Open(folder.string(), kTestLockWait)) return false;
        store.SetString("CurrentShip", "frigate");
        return store.Save();
    };
    if (!killed) {
        KeyValueStore store;
        ASSERT_TRUE(save(store));
        return;
    }
    KilledChild child([&save](const KilledChild::Answer& answer) {
        KeyValueStore store;
        answer(save(store));
    });
    ASSERT_TRUE(child.Succeeded());
    ASSERT_TRUE(child.Kill());
}

TEST_F(StoreTest, AReadOnlyFolderIsReadAndItsChangesStayUnsaved) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "left by a killed process" : "closed");
        const fs::path source = folder_.path() / (killed ? "killed" : "closed");
        const fs::path view = source.string() + "-view";
        fs::create_directories(source);
        fs::create_directories(view);
        SaveTheShip(source, killed);
        ASSERT_EQ(fs::exists(source / "prefs.db-wal"), killed);
        const auto mount = ScratchMount::ReadOnlyView(source, view);
        if (!mount.Mounted()) GTEST_SKIP() << mount.Problem();
        log_->Clear();

        KeyValueStore store;
        ASSERT_TRUE(store.Open(view.string(), kTestLockWait));
        EXPECT_EQ(store.GetString("CurrentShip"), "frigate");
        for (int hit = 1; hit <= 3; ++hit) {
            store.SetInt("damage", hit);
            EXPECT_FALSE(store.Save());
        }
        EXPECT_EQ(store.GetInt("damage"), 3);
        EXPECT_EQ(store.UnsavedChanges(), 1u);
        const auto errors = Errors();
        ASSERT_EQ(errors.size(), 1u);  // said once, at the start
        EXPECT_THAT(errors[0], HasSubstr((view / "prefs.db").string() + " is read-only"));
    }
}

TEST_F(StoreTest, UnsavedChangesCountWhatHasNotReachedTheFile) {
    KeyValueStore inMemory;  // never opened: nothing is meant to reach a file
    inMemory.SetInt("volume", 1);
    EXPECT_EQ(inMemory.UnsavedChanges(), 0u);

    auto store = OpenStore();
    store->SetInt("score", 1);
    store->SetString("name", "Ada");
    {
        RawDatabase lock(PrefsPath());
        lock.Execute("BEGIN EXCLUSIVE");
        EXPECT_FALSE(store->Save());
        EXPECT_EQ(store->UnsavedChanges(), 2u);
    }
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->UnsavedChanges(), 0u);

    KeyValueStore unusable;  // opened on a folder that is a file: no file can be used at all
    EXPECT_FALSE(unusable.Open(folder_.Write("not-a-folder", "x").string(), kTestLockWait));
    unusable.DeleteAll();
    EXPECT_EQ(unusable.UnsavedChanges(), 1u);
}

}  // namespace
}  // namespace engine
