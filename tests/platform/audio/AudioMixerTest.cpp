#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioFileWriter.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTestClips.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/AudioCapture.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class AudioMixerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        AudioMixer::Get().SetListening(true);  // the tests read the mixer's last block
    }
};

// A tone at its own sample rate, so that the mixer steps through it by a fraction.
AudioClipPtr Tone(const std::string& name, int frequency, float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * static_cast<float>(frequency)));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * std::sin(0.05f * static_cast<float>(i));
    return std::make_shared<AudioClip>(name, frequency, 1, std::move(samples));
}

struct SourceState {
    bool playing = false;
    float time = 0;
    int oneShots = 0;
    bool operator==(const SourceState&) const = default;
};

struct FrameState {
    SourceState looping, ending;
    bool operator==(const FrameState&) const = default;
};

// Three seconds of frames of uneven lengths: a looping clip with one-shots over it, a clip that
// ends and is played again, the global pause and a jump in the clip. Returns the state of both
// sources after every frame.
std::vector<FrameState> PlayTheScript(Engine& engine) {
    auto* looping = GameObject::Create("Loop")->AddComponent<AudioSource>();
    looping->clip = Tone("loop", 22050, 0.37f);
    looping->loop = true;
    looping->Play();
    auto* ending = GameObject::Create("End")->AddComponent<AudioSource>();
    ending->clip = Tone("end", 48000, 0.5f);
    const AudioClipPtr shot = Tone("shot", 32000, 0.13f);
    const std::array<double, 4> frameLengths{1.0 / 60, 1.0 / 30, 0.0173, 0.1};
    const auto state = [](const AudioSource* s) {
        return SourceState{s->isPlaying(), s->time(), s->oneShotCount()};
    };
    std::vector<FrameState> states;
    for (int frame = 0; Time::realtimeSinceStartup() < 3; ++frame) {
        if (frame % 9 == 2) looping->PlayOneShot(shot, 0.5f);
        if (frame == 10 || frame == 50) ending->Play();  // the second while the pause holds it
        if (frame == 40) AudioListener::SetPause(true);
        if (frame == 55) AudioListener::SetPause(false);
        if (frame == 80) looping->SetTime(0.3f);
        engine.Step(frameLengths[static_cast<std::size_t>(frame) % frameLengths.size()]);
        states.push_back({state(looping), state(ending)});
    }
    return states;
}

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
    for (std::size_t i = 0; i < total; ++i)
        source->PlayOneShot(LevelClip(0.01f, 1, "shot" + std::to_string(i)));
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

// Nobody takes the samples: none are made, yet every source moves on, loops, ends and records
// its plays exactly as when they are heard.
TEST_F(AudioMixerTest, WithoutATakerNoSamplesAreMadeAndTheSourcesMoveOnAlike) {
    StartEngine();  // a fresh run, without the fixture's listening
    const std::vector<FrameState> unheard = PlayTheScript(*engine);
    EXPECT_TRUE(AudioMixer::Get().lastBlock().empty());
    const auto unheardPlays = AudioMixer::Get().plays();
    const std::int64_t unheardFrames = AudioMixer::Get().framesMixed();

    StartEngine();
    testing_support::AudioCapture capture;
    const std::vector<FrameState> heard = PlayTheScript(*engine);
    EXPECT_GT(capture.PeakSince(0), 0.4f);
    EXPECT_EQ(static_cast<std::int64_t>(capture.samples().size()), unheardFrames);
    EXPECT_EQ(AudioMixer::Get().framesMixed(), unheardFrames);
    EXPECT_TRUE(unheard == heard);
    const auto& heardPlays = AudioMixer::Get().plays();
    ASSERT_EQ(unheardPlays.size(), heardPlays.size());
    for (std::size_t i = 0; i < heardPlays.size(); ++i) {
        EXPECT_EQ(unheardPlays[i].clip, heardPlays[i].clip);
        EXPECT_EQ(unheardPlays[i].time, heardPlays[i].time);
    }
    // The script reaches what the game relies on: the clip ends both times it is played, the
    // one-shots end.
    int ends = 0;
    for (std::size_t i = 1; i < heard.size(); ++i)
        ends += heard[i - 1].ending.playing && !heard[i].ending.playing;
    EXPECT_EQ(ends, 2);
    EXPECT_GT(heard[3].looping.oneShots, 0);
    EXPECT_EQ(heard.back().looping.oneShots, 0);
}

}  // namespace
