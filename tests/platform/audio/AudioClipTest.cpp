#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/resources/Resources.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class AudioClipTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
};

TEST_F(AudioClipTest, AClipByPathHasItsFileNameAndLength) {
    const AudioClipPtr coins = Resources::Load<AudioClip>("Sounds/coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->name(), "coins");
    EXPECT_NEAR(coins->length(), 0.65f, 0.01f);
    EXPECT_EQ(coins->frequency(), 22050);
    EXPECT_EQ(coins->channels(), 1);
    EXPECT_GT(coins->samples(), 0);
}

TEST_F(AudioClipTest, FoldersLoadWithTheirSubfolders) {
    struct Case {
        std::string folder;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases{
        {"Music/Menu", {"calm waters", "harbour morning"}},
        {"Music/Game", {"broadside", "storm ahead"}},
        {"Music", {"broadside", "storm ahead", "calm waters", "harbour morning"}},
        {"NoSuchFolder", {}},
        {"../Resources/Music", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> names;
        for (const auto& clip : Resources::LoadAll<AudioClip>(c.folder)) {
            names.push_back(clip->name());
            EXPECT_GT(clip->length(), 15.0f) << clip->name();
        }
        EXPECT_EQ(names, c.names) << c.folder;
    }
}

TEST_F(AudioClipTest, WhatIsNoSoundLoadsAsNothing) {
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/no such sound"), nullptr);
    EXPECT_EQ(Resources::Load<AudioClip>("loc"), nullptr);  // a text resource
    EXPECT_EQ(Resources::Load<AudioClip>("/etc/passwd"), nullptr);
    EXPECT_TRUE(log->lines().empty());
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(AudioClip::FromFile(Resources::Root() + "/loc.xml", "loc"), nullptr);
    ASSERT_EQ(log->lines().size(), 1u);  // a file that is there and no sound, once a run
    EXPECT_EQ(log->lines()[0].type, LogType::Error);
    EXPECT_TRUE(
        log->lines()[0].text.starts_with("AudioClip: " + Resources::Root() + "/loc.xml cannot be read: "))
        << log->lines()[0].text;
}

TEST(AudioClipSamples, ReadBetweenSamplesAndSilentOutside) {
    const AudioClip clip("ramp", 10, 1, {0, 1, 0.5f});
    EXPECT_FLOAT_EQ(clip.length(), 0.3f);
    EXPECT_FLOAT_EQ(clip.SampleAt(0.05), 0.5f);
    EXPECT_FLOAT_EQ(clip.SampleAt(0.15), 0.75f);
    EXPECT_FLOAT_EQ(clip.SampleAt(-0.01), 0);
    EXPECT_FLOAT_EQ(clip.SampleAt(0.3), 0);
}

}  // namespace
