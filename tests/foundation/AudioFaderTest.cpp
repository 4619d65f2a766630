/*
 * Runs a fader beside an audio source and follows the volume frame by frame from From to To. The
 * first test checks the slope and the length of the fade at several time scales and frame times;
 * the second checks what happens to the source and the fader afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/AudioFader.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioSource;

class AudioFaderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
    // The three values are set after AddComponent but before any frame is stepped, in time for the
    // first one. Each call also replaces the source and fader members, so they refer to the latest
    // track.
    AudioFader* Fader(float from, float to, float fadeTime) {
        auto* object = engine::GameObject::Create("Track");
        source = object->AddComponent<AudioSource>();
        fader = object->AddComponent<AudioFader>();
        fader->From = from;
        fader->To = to;
        fader->FadeTime = fadeTime;
        return fader;
    }
    AudioSource* source = nullptr;
    AudioFader* fader = nullptr;
};

// Linear from From to To; the step is the frame time, or the fixed step (0.02 s) while the
// game stands still, so a fade at time scale 0 ends too.
TEST_F(AudioFaderTest, FadesLinearlyAndEndsEvenAtTimeScaleZero) {
    struct Case {
        const char* name;
        float timeScale;
        double frame;
        float from, to, fadeTime;
        // The first frame only sets From, so this is FadeTime / step + 1: 1.5 / 0.02 + 1 = 76. At
        // half time a 0.04 s frame counts as 0.02, giving 1 / 0.02 + 1 = 51.
        int framesToEnd;                        // frames until the volume reaches To
        // After n frames n - 1 steps have been made: frame 38 of the fade in stands at 37 * 0.02 /
        // 1.5, about 0.49.
        std::vector<std::pair<int, float>> at;  // (frames stepped, volume)
    };
    const std::vector<Case> cases{
        {"fade in", 1, 0.02, 0, 1, 1.5f, 76, {{1, 0}, {2, 0.02f / 1.5f}, {38, 37 * 0.02f / 1.5f}}},
        {"fade out", 1, 0.05, 0.8f, 0, 1.5f, 31, {{1, 0.8f}, {16, 0.8f * (1 - 15 * 0.05f / 1.5f)}}},
        {"paused game", 0, 0.1, 0, 1, 1.5f, 76, {{2, 0.02f / 1.5f}, {51, 50 * 0.02f / 1.5f}}},
        {"half time", 0.5f, 0.04, 1, 0.5f, 1, 51, {{26, 1 - 0.5f * 25 * 0.02f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartEngine();
        engine::Time::SetTimeScale(c.timeScale);
        Fader(c.from, c.to, c.fadeTime);
        int stepped = 0;
        for (const auto& [frames, volume] : c.at) {
            // The frame numbers count from the start of the fade, so only the difference from the
            // last checkpoint is stepped.
            engine->StepFrames(frames - stepped, c.frame);
            stepped = frames;
            EXPECT_NEAR(source->volume, volume, 1e-4f) << "after " << frames << " frames";
        }
        // The fader removes itself at the end, so it is watched through a Ref and not through the
        // raw member.
        const engine::Ref<AudioFader> ref = fader;
        // Stops one frame short of the end, where the volume must still be a whole step away; the
        // smallest step here is 0.01, well above the 1e-3 asked for.
        engine->StepFrames(c.framesToEnd - 1 - stepped, c.frame);
        EXPECT_GT(std::abs(source->volume - c.to), 1e-3f);
        engine->StepFrames(1, c.frame);
        EXPECT_NEAR(source->volume, c.to, 1e-5f);
        engine->StepFrames(1, c.frame);  // past the fade time: exactly To, and the fader goes
        EXPECT_EQ(source->volume, c.to);
        EXPECT_FALSE(ref);
    }
}

TEST_F(AudioFaderTest, AtTheEndItStopsTheSourceWhenAskedAndRemovesOrDisablesItself) {
    struct Case {
        bool stopOnEnd, destroyOnEnd;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        StartEngine();
        Fader(1, 0, 0.5f);
        fader->StopOnEnd = c.stopOnEnd;
        fader->DestroyOnEnd = c.destroyOnEnd;
        source->clip = std::make_shared<engine::AudioClip>("hum", 100, 1, std::vector<float>(1000, 0.1f));
        source->Play();
        const engine::Ref<AudioFader> ref = fader;
        // A 0.5 s fade takes 25 steps, plus the first frame and the one that finishes it: 27 of
        // the 30 frames stepped here.
        engine->StepSeconds(0.6, 0.02);
        EXPECT_FLOAT_EQ(source->volume, 0);
        EXPECT_EQ(source->isPlaying(), !c.stopOnEnd);
        EXPECT_EQ(static_cast<bool>(ref), !c.destroyOnEnd);
        if (ref) {
            EXPECT_FALSE(ref->enabled());
        }
    }
}

}  // namespace
