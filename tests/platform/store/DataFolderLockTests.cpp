#include <gtest/gtest.h>

#include "platform/store/DataFolderLock.h"
#include "platform/store/KilledChild.h"
#include "support/TempDir.h"

namespace engine {
namespace {

using State = DataFolderLock::State;

// A child process takes the folder and is killed while it holds it: meanwhile the folder is in use
// by that child, afterwards it is free, though the child could not let go itself.
TEST(DataFolderLock, HoldsTheFolderForItsProcessUntilThatEndsHoweverItEnds) {
    const testing_support::TempDir folder;
    KilledChild child([&folder](const KilledChild::Answer& answer) {
        const DataFolderLock lock(folder.path());
        answer(lock.state() == State::Held);
    });
    ASSERT_TRUE(child.Succeeded());
    {
        const DataFolderLock second(folder.path());
        EXPECT_EQ(second.state(), State::InUse);
        EXPECT_EQ(second.Holder(), child.pid());
    }
    ASSERT_TRUE(child.Kill());

    const DataFolderLock after(folder.path());
    EXPECT_EQ(after.state(), State::Held);
}

TEST(DataFolderLock, AFolderThatCannotBeLockedSaysWhy) {
    const testing_support::TempDir folder;
    const DataFolderLock lock(folder.path() / "missing");
    EXPECT_EQ(lock.state(), State::Failed);
    EXPECT_NE(lock.Problem().find((folder.path() / "missing" / "run.lock").string()), std::string::npos);
}

}  // namespace
}  // namespace engine
