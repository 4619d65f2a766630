/*
 * Checks what an audio source sounds like and what it reports while it is played, paused, stopped,
 * looped, disabled or moved away from the listener. Most tests give a source a clip of constant
 * level, step the engine, and compare the peak of the mixer's last block with the gain they
 * expect. A block is mixed when the engine steps, so a change made on a source is heard after the
 * next step, while isPlaying and time can be read at once.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTestClips.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "support/AudioCapture.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 60.0;

class AudioSourceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        AudioMixer::Get().SetListening(true);  // the tests read the mixer's last block
    }
    // The clip is set after AddComponent, when the source has already woken without one, so the
    // tests start it with Play themselves.
    AudioSource* Source(AudioClipPtr clip, float volume = 1) {
        auto* source = GameObject::Create("Source")->AddComponent<AudioSource>();
        source->clip = std::move(clip);
        source->volume = volume;
        return source;
    }
    // For clips of constant level this is the sum of the gains of all that sounds.
    float BlockPeak() const { return AudioMixer::Get().lastPeak(); }
};

TEST_F(AudioSourceTest, HalfTheVolumeGivesHalfTheAmplitude) {
    const AudioClipPtr coins = Resources::Load<AudioClip>("Sounds/coins");
    testing_support::AudioCapture capture;
    Source(coins, 1)->Play();
    // A second is longer than the clip, so the first source has fallen silent before the second
    // starts and each capture window holds one of them.
    engine->StepSeconds(1, kFrame);
    Source(coins, 0.5f)->Play();
    engine->StepSeconds(1, kFrame);
    const float full = capture.Peak(0, 1);
    // Also guards the division below: a silent capture would give 0 / 0.
    ASSERT_GT(full, 0.5f);
    EXPECT_NEAR(capture.Peak(1, 2) / full, 0.5f, 1e-4f);
}

TEST_F(AudioSourceTest, PlaysItsClipOnRealTimeToTheEnd) {
    AudioSource* source = Source(LevelClip(0.5f), 0.8f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Time::SetTimeScale(0);  // the game's pause does not hold audio
    engine->StepSeconds(0.25, kFrame);
    EXPECT_NEAR(source->time(), 0.25f, 1e-3f);
    EXPECT_FLOAT_EQ(BlockPeak(), 0.8f);
    engine->StepSeconds(0.3, kFrame);
    EXPECT_FALSE(source->isPlaying());
    // Reaching the end rewinds the source, so the time reads 0 and not the clip's 0.5.
    EXPECT_FLOAT_EQ(source->time(), 0);
    engine->Step(kFrame);
    EXPECT_FLOAT_EQ(BlockPeak(), 0);
}

TEST_F(AudioSourceTest, PauseHoldsStopRewindsAndTimeJumps) {
    AudioSource* source = Source(LevelClip(2));
    source->Play();
    engine->StepSeconds(0.5, kFrame);
    source->Pause();
    engine->StepSeconds(0.5, kFrame);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(BlockPeak(), 0);
    source->UnPause();
    engine->StepSeconds(0.5, kFrame);
    // Half a second before the pause and half a second after it; the time spent paused does not
    // count.
    EXPECT_NEAR(source->time(), 1.0f, 1e-3f);
    source->SetTime(1.9f);
    // From 1.9 just 0.1 s of the clip is left, so 0.2 s run past its end.
    engine->StepSeconds(0.2, kFrame);
    EXPECT_FALSE(source->isPlaying());
    source->SetTime(5);  // clamped to the clip
    EXPECT_FLOAT_EQ(source->time(), 2);
    source->Play();
    engine->Step(kFrame);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, PlayRestartsAPlayingClipAndContinuesAPausedOne) {
    AudioSource* source = Source(LevelClip(2));
    source->Play();
    engine->StepSeconds(0.5, kFrame);
    source->Play();
    // Read without a step in between: Play itself rewinds.
    EXPECT_FLOAT_EQ(source->time(), 0);
    engine->StepSeconds(0.5, kFrame);
    source->Pause();
    source->Play();
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
}

TEST_F(AudioSourceTest, ALoopWrapsRoundItsClip) {
    AudioSource* source = Source(LevelClip(0.3f));
    source->loop = true;
    source->Play();
    engine->StepSeconds(1, kFrame);
    EXPECT_TRUE(source->isPlaying());
    // One second in a clip of 0.3 s makes three whole rounds and 0.1 s of the fourth.
    EXPECT_NEAR(source->time(), 0.1f, 1e-3f);
    EXPECT_FLOAT_EQ(BlockPeak(), 1);
}

TEST_F(AudioSourceTest, OneShotsSoundOverTheClipAndEndWithTheirOwn) {
    AudioSource* source = Source(LevelClip(2, 0.25f), 0.5f);
    source->Play();
    source->PlayOneShot(LevelClip(0.2f, 1, "shot"), 0.5f);
    engine->Step(kFrame);
    // The source's volume applies to both sounds. The clip gives 0.5 * 0.25 = 0.125 and the shot
    // 0.5 * 0.5 at level 1 = 0.25, together 0.375.
    EXPECT_FLOAT_EQ(BlockPeak(), 0.5f * 0.25f + 0.5f * 0.5f);
    EXPECT_EQ(source->oneShotCount(), 1);
    engine->StepSeconds(0.3, kFrame);
    EXPECT_EQ(source->oneShotCount(), 0);
    EXPECT_FLOAT_EQ(BlockPeak(), 0.5f * 0.25f);
    source->PlayOneShot(LevelClip(1, 1, "shot"), 1);
    // Stop silences running one-shots as well as the clip.
    source->Stop();
    engine->Step(kFrame);
    EXPECT_FLOAT_EQ(BlockPeak(), 0);
}

TEST_F(AudioSourceTest, ADisabledSourceIsSilentAndPlayOnAwakePlaysItWhenEnabled) {
    // Unlike Source, the builder sets the clip before the component wakes, so play-on-awake finds
    // a clip and the test needs no Play call.
    const Prefab prefab{"Shot", [](GameObject& root) {
                            auto* source = root.AddComponent<AudioSource>();
                            source->clip = LevelClip(1);
                        }};
    AudioSource* source = Instantiate(prefab)->GetComponent<AudioSource>();
    EXPECT_TRUE(source->isPlaying());
    engine->Step(kFrame);
    EXPECT_FLOAT_EQ(BlockPeak(), 1);
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    // Neither call may make a sound while the source is disabled.
    source->Play();
    source->PlayOneShot(LevelClip(1), 1);
    engine->Step(kFrame);
    EXPECT_FLOAT_EQ(BlockPeak(), 0);
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    // Deactivating the object silences the source just as disabling the component does.
    source->gameObject().SetActive(false);
    engine->Step(kFrame);
    EXPECT_FLOAT_EQ(BlockPeak(), 0);
}

TEST_F(AudioSourceTest, TheGlobalPauseHoldsEverySourceSilently) {
    AudioSource* source = Source(LevelClip(2));
    source->Play();
    source->PlayOneShot(LevelClip(2), 1);
    engine->StepSeconds(0.5, kFrame);
    AudioListener::SetPause(true);
    engine->StepSeconds(0.5, kFrame);
    // Under the global pause a source still counts as playing although its time stands still;
    // after its own Pause, isPlaying is false.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(BlockPeak(), 0);
    AudioListener::SetPause(false);
    engine->StepSeconds(0.1, kFrame);
    EXPECT_NEAR(source->time(), 0.6f, 1e-3f);
    // The clip and the one-shot, both at level 1, add up to 2: the mixer's peak is not limited to
    // 1.
    EXPECT_FLOAT_EQ(BlockPeak(), 2);
    EXPECT_EQ(source->oneShotCount(), 1);
}

TEST_F(AudioSourceTest, TheListenerSetsTheMasterVolumeAndTheDistance) {
    struct Case {
        float spatialBlend;
        float distance;
        float masterVolume;
        float heard;
    };
    // A blend of 0 ignores the distance. A blend of 1 fades with 1 / distance, so 10 gives 0.1,
    // stays at 1 for distances below 1, and is silent at 600. A blend of 0.5 averages the two: 0.5
    // * 1 + 0.5 * 0.1 = 0.55. The master volume multiplies the result: 0.1 * 0.5 = 0.05.
    const std::vector<Case> cases{
        {0, 100, 1, 1}, {0, 100, 0.5f, 0.5f}, {1, 0.5f, 1, 1},      {1, 10, 1, 0.1f},
        {1, 600, 1, 0}, {0.5f, 10, 1, 0.55f}, {1, 10, 0.5f, 0.05f},
    };
    GameObject* ears = GameObject::Create("Ears");
    ears->AddComponent<AudioListener>();
    // The sources share this x, so their z is the distance. Measured from the origin instead, the
    // row with 0.5 would be about 5 away and too quiet.
    ears->transform().SetPosition({5, 0, 0});
    for (const auto& c : cases) {
        AudioSource* source = Source(LevelClip(1));
        source->spatialBlend = c.spatialBlend;
        source->transform().SetPosition({5, 0, c.distance});
        AudioListener::SetVolume(c.masterVolume);
        source->Play();
        engine->Step(kFrame);
        EXPECT_NEAR(BlockPeak(), c.heard, 1e-5f)
            << c.spatialBlend << " " << c.distance << " " << c.masterVolume;
        // A source left over would add its level to the next case's peak. Destroy takes effect at
        // the end of a frame, hence the extra step.
        Destroy(&source->gameObject());
        engine->Step(kFrame);
    }
}

TEST_F(AudioSourceTest, AMuteOrAVolumeChangeMovesWithinOneBlock) {
    AudioSource* source = Source(LevelClip(2));
    source->Play();
    // Plays one block at full volume first, so that the glide has a gain of 1 to start from.
    engine->Step(kFrame);
    source->volume = 0.2f;
    engine->Step(kFrame);
    const auto& block = AudioMixer::Get().lastBlock();
    EXPECT_GT(block.front(), 0.9f);  // no step: the gain glides to its new value
    EXPECT_FLOAT_EQ(block.back(), 0.2f);
    source->mute = true;
    engine->Step(kFrame);
    // Reads just the last sample, since the block still begins near the old gain of 0.2.
    EXPECT_FLOAT_EQ(AudioMixer::Get().lastBlock().back(), 0);
}

}  // namespace
