/*
 * Checks how sound files become clips: lookup by path and by folder, what loads as null, sharing a
 * clip between loads, decoding on first read, and reading between samples. Most tests use the
 * sounds in the resource folder, so the names, lengths and order of those files are part of what
 * they expect. Tests that overwrite or cut a file work on a copy in the fixture's data folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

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
    // The order counts: names are sorted within a folder, and Game's tracks come before Menu's
    // when both load through Music. A path that climbs out with ".." gives an empty list, just as
    // a missing folder does.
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
            // The length shows that the file itself was read and not just its name listed.
            EXPECT_GT(clip->length(), 15.0f) << clip->name();
        }
        EXPECT_EQ(names, c.names) << c.folder;
    }
}

TEST_F(AudioClipTest, WhatIsNoSoundLoadsAsNothing) {
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/no such sound"), nullptr);
    EXPECT_EQ(Resources::Load<AudioClip>("loc"), nullptr);  // a text resource
    EXPECT_EQ(Resources::Load<AudioClip>("/etc/passwd"), nullptr);
    // The three lookups above return null without a log line, unlike the direct file load below.
    EXPECT_TRUE(log->lines().empty());
    // Loads the same file twice: both calls return null, but the error may be logged by the first
    // one only.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(AudioClip::FromFile(Resources::Root() + "/loc.xml", "loc"), nullptr);
    ASSERT_EQ(log->lines().size(), 1u);  // a file that is there and no sound, once a run
    EXPECT_EQ(log->lines()[0].type, LogType::Error);
    EXPECT_TRUE(
        log->lines()[0].text.starts_with("AudioClip: " + Resources::Root() + "/loc.xml cannot be read: "))
        << log->lines()[0].text;
}

// A sound that several lists or scenes load is decoded once a run; a file that changed is read anew.
TEST_F(AudioClipTest, AFileLoadedAgainGivesTheSameClipUntilItChanges) {
    const auto menuMusic = Resources::LoadAll<AudioClip>("Music/Menu");
    const auto allMusic = Resources::LoadAll<AudioClip>("Music");
    ASSERT_EQ(menuMusic.size(), 2u);
    ASSERT_EQ(allMusic.size(), 4u);
    // Menu's clips sit at 2 and 3, behind the two from Game. These compare pointers, so an equal
    // clip decoded a second time would fail.
    EXPECT_EQ(allMusic[2], menuMusic[0]);
    EXPECT_EQ(allMusic[3], menuMusic[1]);

    const std::filesystem::path file = data.path() / "sound.wav";
    // Overwrites one fixed path, so that between two loads just the file's content differs, not
    // its name.
    const auto copy = [&](const std::string& from) {
        std::filesystem::copy_file(Resources::Root() + "/Sounds/" + from + ".wav", file,
                                   std::filesystem::copy_options::overwrite_existing);
    };
    copy("coins");
    const AudioClipPtr coins = AudioClip::FromFile(file.string(), "sound");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(AudioClip::FromFile(file.string(), "sound"), coins);
    copy("click");
    const AudioClipPtr click = AudioClip::FromFile(file.string(), "sound");
    ASSERT_NE(click, nullptr);
    // The first clip is still held and keeps its own sample count after its file was replaced.
    EXPECT_NE(click->samples(), coins->samples());
    EXPECT_EQ(click->samples(), Resources::Load<AudioClip>("Sounds/click")->samples());
}

// A clip decodes its file when its samples are first read, and keeps the length its header gave:
// a file that came up short by then is silent where its samples are missing.
TEST_F(AudioClipTest, AFileIsDecodedWhenItsSamplesAreFirstRead) {
    const std::filesystem::path file = data.path() / "coins.wav";
    std::filesystem::copy_file(Resources::Root() + "/Sounds/coins.wav", file);
    const AudioClipPtr clip = AudioClip::FromFile(file.string(), "coins");
    ASSERT_NE(clip, nullptr);
    const auto fileSize = std::filesystem::file_size(file);
    // The cut falls between making the clip and reading its samples. A clip decoded in FromFile
    // would hold the whole sound, and the check for silence below would fail.
    std::filesystem::resize_file(file, fileSize / 2);

    const std::vector<float>& samples = clip->data();
    const std::vector<float>& whole = Resources::Load<AudioClip>("Sounds/coins")->data();
    ASSERT_EQ(samples.size(), whole.size());
    EXPECT_EQ(clip->samples(), static_cast<int>(whole.size()));
    // 16-bit mono: the half file keeps the header and nearly half the sample frames.
    const auto kept = static_cast<long>(whole.size() / 2) - 50;
    // With the usual 44-byte header and N frames of 2 bytes, half the file is 22 + N bytes, which
    // leaves N / 2 - 11 frames after the header. The margin of 50 covers that loss.
    EXPECT_TRUE(std::equal(samples.begin(), samples.begin() + kept, whole.begin()));
    // Starts at the middle; the few frames between the margin and the middle are left unchecked.
    EXPECT_TRUE(std::all_of(samples.begin() + static_cast<long>(whole.size() / 2), samples.end(),
                            [](float s) { return s == 0; }));
}

TEST(AudioClipSamples, ReadBetweenSamplesAndSilentOutside) {
    // Three samples at 10 a second last 0.3 s and stand at 0, 0.1 and 0.2 s.
    const AudioClip clip("ramp", 10, 1, {0, 1, 0.5f});
    EXPECT_FLOAT_EQ(clip.length(), 0.3f);
    // 0.05 s is position 0.5, halfway from 0 to 1; 0.15 s is position 1.5, halfway from 1 to 0.5,
    // so 0.75.
    EXPECT_FLOAT_EQ(clip.SampleAt(0.05), 0.5f);
    EXPECT_FLOAT_EQ(clip.SampleAt(0.15), 0.75f);
    EXPECT_FLOAT_EQ(clip.SampleAt(-0.01), 0);
    // The end itself already counts as outside the clip.
    EXPECT_FLOAT_EQ(clip.SampleAt(0.3), 0);
}

}  // namespace
