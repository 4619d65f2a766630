#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioFileWriter.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTestClips.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class AudioMixerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
};

TEST_F(AudioMixerTest, EachFrameMixesTheRealTimeItCovers) {
    AudioMixer& mixer = AudioMixer::Get();
    engine->Step(1.0 / 60);
    EXPECT_EQ(mixer.lastBlock().size(), 735u);
    Time::SetTimeScale(0);
    engine->Step(0.1);
    EXPECT_EQ(mixer.lastBlock().size(), 4410u);
    engine->Step(0);
    EXPECT_TRUE(mixer.lastBlock().empty());
    engine->StepFrames(7, 1.0 / 30);  // fractions of a frame carry over, never drift
    EXPECT_EQ(mixer.framesMixed(), std::llround((1.0 / 60 + 0.1 + 7.0 / 30) * AudioMixer::kSampleRate));
    EXPECT_NEAR(mixer.secondsMixed(), 1.0 / 60 + 0.1 + 7.0 / 30, 1e-4);
}

TEST_F(AudioMixerTest, RecordsEveryPlayWithItsVolumeAndTime) {
    auto* source = GameObject::Create("Source")->AddComponent<AudioSource>();
    source->clip = LevelClip(1, 1, "theme");
    source->volume = 0.4f;
    engine->Step(0.5);
    source->Play();
    source->PlayOneShot(LevelClip(1, 1, "boom"), 0.5f);
    const auto& plays = AudioMixer::Get().plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "theme");
    EXPECT_FLOAT_EQ(plays[0].volume, 0.4f);
    EXPECT_FALSE(plays[0].oneShot);
    EXPECT_DOUBLE_EQ(plays[0].time, 0.5);
    EXPECT_EQ(plays[1].clip, "boom");
    EXPECT_FLOAT_EQ(plays[1].volume, 0.2f);
    EXPECT_TRUE(plays[1].oneShot);
}

// A long run plays far more than the record keeps: it holds the latest plays, oldest first.
TEST_F(AudioMixerTest, ThePlayRecordKeepsOnlyTheLatestPlays) {
    auto* source = GameObject::Create("Source")->AddComponent<AudioSource>();
    const std::size_t total = AudioMixer::kPlaysKept + 100;
    for (std::size_t i = 0; i < total; ++i) source->PlayOneShot(LevelClip(0.01f, 1, "shot" + std::to_string(i)));
    const auto& plays = AudioMixer::Get().plays();
    ASSERT_EQ(plays.size(), AudioMixer::kPlaysKept);
    EXPECT_EQ(plays.front().clip, "shot100");
    EXPECT_EQ(plays.back().clip, "shot" + std::to_string(total - 1));
}

TEST_F(AudioMixerTest, TheFileWriterKeepsTheWholeOutput) {
    const std::string file = (data.path() / "out.wav").string();
    {
        AudioFileWriter writer(file);
        ASSERT_TRUE(writer.ok());
        auto* source = GameObject::Create("Source")->AddComponent<AudioSource>();
        source->clip = LevelClip(0.5f, 0.5f);
        engine->StepSeconds(0.5);
        source->Play();
        engine->StepSeconds(1.5);
        EXPECT_EQ(writer.framesWritten(), AudioMixer::Get().framesMixed());
    }
    const AudioClipPtr written = AudioClip::FromFile(file, "out");
    ASSERT_NE(written, nullptr);
    EXPECT_NEAR(written->length(), 2.0f, 1e-3f);
    EXPECT_EQ(written->frequency(), AudioMixer::kSampleRate);
    EXPECT_NEAR(written->SampleAt(0.25), 0, 1e-4f);
    EXPECT_NEAR(written->SampleAt(0.75), 0.5f, 1e-3f);
    EXPECT_NEAR(written->SampleAt(1.5), 0, 1e-4f);
    EXPECT_FALSE(AudioFileWriter((data.path() / "no/such/folder/out.wav").string()).ok());
}

}  // namespace
