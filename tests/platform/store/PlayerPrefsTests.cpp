/*
 * Checks that the static PlayerPrefs calls act on the store kept for the current run, first in
 * memory only and then on the fixture's folder.
 */
#include "platform/core/RunState.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/StoreTest.h"

namespace engine {
namespace {

TEST_F(StoreTest, PlayerPrefsUsesTheStoreOfTheRun) {
    PlayerPrefs::SetInt("early", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("early"), 1);
    EXPECT_TRUE(PlayerPrefs::Save());  // in memory: nothing to write

    ASSERT_TRUE(PlayerPrefs::Open(Folder()));
    EXPECT_FALSE(PlayerPrefs::HasKey("early"));  // opening loads the file instead
    PlayerPrefs::SetString("name", "Ada");
    PlayerPrefs::SetFloat("zoom", 0.5f);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(&PlayerPrefs::Store(), &PerRun<KeyValueStore>());

    // Resetting the run drops its store, so "name" is gone until Open reads it back from the file.
    RunState::Reset();
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
    ASSERT_TRUE(PlayerPrefs::Open(Folder()));
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
    EXPECT_EQ(PlayerPrefs::GetFloat("zoom"), 0.5f);
}

}  // namespace
}  // namespace engine
