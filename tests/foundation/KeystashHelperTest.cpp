/*
 * Checks how KeystashHelper maps bools, vectors and rotations onto plain PlayerPrefs keys, what it
 * returns for missing ones, and that its writes reach the disk. The mapping tests write through
 * one side and read through the other, so they pin the key names and not just a round trip. The
 * saving tests run one write, start the engine again on the same data and ask the new run what it
 * sees.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "foundation/KeystashHelper.h"
#include "platform/store/PlayerPrefs.h"
#include "support/EngineFixture.h"

namespace {

using engine::PlayerPrefs;
using engine::Quaternion;
using engine::Vector3;

class KeystashHelperTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
};

// Reading accepts any nonzero integer, such as -1 or 7, but writing stores exactly 1 or 0. The
// default of -5 below would show up if SetBool had not written the key.
TEST_F(KeystashHelperTest, BoolIsAnyNonzeroIntegerAndMissingIsFalse) {
    for (int stored : {1, -1, 7, 0}) {
        PlayerPrefs::SetInt("flag", stored);
        EXPECT_EQ(KeystashHelper::GetBool("flag"), stored != 0) << stored;
    }
    EXPECT_FALSE(KeystashHelper::GetBool("never written"));

    KeystashHelper::SetBool("flag", true);
    EXPECT_EQ(PlayerPrefs::GetInt("flag", -5), 1);
    KeystashHelper::SetBool("flag", false);
    EXPECT_EQ(PlayerPrefs::GetInt("flag", -5), 0);
}

TEST_F(KeystashHelperTest, Vector3TakesThreeFloatKeysAndMissingIsZero) {
    KeystashHelper::SetVector3("pos", {1.5f, -2, 3});
    EXPECT_EQ(PlayerPrefs::GetFloat("pos.x"), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("pos.y"), -2.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("pos.z"), 3.0f);
    // The bare name is never a key itself, so HasKey with a vector's name cannot tell whether the
    // vector was stored.
    EXPECT_FALSE(PlayerPrefs::HasKey("pos"));

    const Vector3 missing = KeystashHelper::GetVector3("nowhere");
    EXPECT_EQ(missing.x, 0.0f);
    EXPECT_EQ(missing.y, 0.0f);
    EXPECT_EQ(missing.z, 0.0f);

    // Each missing component falls back on its own.
    PlayerPrefs::SetFloat("half.y", 9);
    // Only y was stored, so the 9 replaces the 5 while 4 and 6 come from the given default.
    const Vector3 half = KeystashHelper::GetVector3("half", {4, 5, 6});
    EXPECT_EQ(half.x, 4.0f);
    EXPECT_EQ(half.y, 9.0f);
    EXPECT_EQ(half.z, 6.0f);
}

TEST_F(KeystashHelperTest, QuaternionTakesFourFloatKeysAndMissingIsIdentity) {
    KeystashHelper::SetQuaternion("rot", {0.1f, 0.2f, 0.3f, 0.9f});
    EXPECT_EQ(PlayerPrefs::GetFloat("rot.x"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("rot.y"), 0.2f);
    EXPECT_EQ(PlayerPrefs::GetFloat("rot.z"), 0.3f);
    EXPECT_EQ(PlayerPrefs::GetFloat("rot.w"), 0.9f);

    const Quaternion missing = KeystashHelper::GetQuaternion("nowhere");
    EXPECT_EQ(missing.x, 0.0f);
    EXPECT_EQ(missing.y, 0.0f);
    EXPECT_EQ(missing.z, 0.0f);
    // A missing w reads as 1, unlike the other three: four zeros would not be a rotation.
    EXPECT_EQ(missing.w, 1.0f);
}

// Every write is saved at once: a new run on the same data folder sees it.
struct SavedWrite {
    // Also becomes the end of the test's name, so it must be unique in the list and made of
    // letters, digits or underscores.
    const char* name;
    std::function<void()> write;
    // Runs after the restart, so it must look for something that differs from the default for a
    // missing key.
    std::function<bool()> seenByTheNextRun;
};
// GoogleTest finds this overload by argument type and prints the name for a failed case; the two
// functions have no readable form.
void PrintTo(const SavedWrite& w, std::ostream* out) { *out << w.name; }

class KeystashHelperSaves : public KeystashHelperTest, public ::testing::WithParamInterface<SavedWrite> {};

// "old" is saved first, so the delete cases have something on disk to remove. Nothing is saved by
// the test after the write, so the result depends on the helper saving by itself.
TEST_P(KeystashHelperSaves, WriteSurvivesARestart) {
    PlayerPrefs::SetInt("old", 1);
    PlayerPrefs::Save();
    GetParam().write();
    StartEngine();
    EXPECT_TRUE(GetParam().seenByTheNextRun());
}

INSTANTIATE_TEST_SUITE_P(
    Writes, KeystashHelperSaves,
    ::testing::Values(SavedWrite{"SetInt", [] { KeystashHelper::SetInt("k", 42); },
                                 [] { return KeystashHelper::GetInt("k") == 42; }},
                      SavedWrite{"SetFloat", [] { KeystashHelper::SetFloat("k", 0.25f); },
                                 [] { return KeystashHelper::GetFloat("k") == 0.25f; }},
                      SavedWrite{"SetString", [] { KeystashHelper::SetString("k", "frigate"); },
                                 [] { return KeystashHelper::GetString("k") == "frigate"; }},
                      SavedWrite{"SetBool", [] { KeystashHelper::SetBool("k", true); },
                                 [] { return KeystashHelper::GetBool("k"); }},
                      SavedWrite{"SetVector3",
                                 [] {
                                     // The z of 3 is enough to tell the stored vector from the
                                     // missing one, whose z is 0.
                                     KeystashHelper::SetVector3("k", {1, 2, 3});
                                 },
                                 [] { return KeystashHelper::GetVector3("k").z == 3.0f; }},
                      SavedWrite{"SetQuaternion",
                                 [] {
                                     // A w of 0.8 differs from the 1 that a missing rotation would
                                     // give.
                                     KeystashHelper::SetQuaternion("k", {0, 0, 0.6f, 0.8f});
                                 },
                                 [] { return KeystashHelper::GetQuaternion("k").w == 0.8f; }},
                      SavedWrite{"DeleteKey", [] { KeystashHelper::DeleteKey("old"); },
                                 [] { return !KeystashHelper::HasKey("old"); }},
                      SavedWrite{"DeleteAll", [] { KeystashHelper::DeleteAll(); },
                                 [] { return !KeystashHelper::HasKey("old"); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
