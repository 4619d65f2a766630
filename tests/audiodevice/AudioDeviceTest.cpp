#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audiodevice/AudioDevice.h"
#include "platform/core/GameObject.h"
#include "support/AudioCapture.h"
#include "support/DiskAudioDriver.h"
#include "support/EngineFixture.h"
#include "support/SoundMatch.h"

namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 60;

// A run whose sound device is SDL's disk driver, writing into the run's data folder.
class AudioDeviceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
    // A tone at half the mixer's rate, so that the mixer interpolates between its samples.
    static AudioSource* ToneSource(float seconds) {
        const int rate = AudioMixer::kSampleRate / 2;
        std::vector<float> samples(static_cast<std::size_t>(seconds * static_cast<float>(rate)));
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.6f * std::sin(0.07f * static_cast<float>(i));
        auto* source = GameObject::Create("Tone")->AddComponent<AudioSource>();
        source->clip = std::make_shared<AudioClip>("tone", rate, 1, std::move(samples));
        return source;
    }
    // Waits (at most 5 s) until the device has no more than `seconds` of sound queued.
    static bool WaitForQueue(const AudioDevice& device, double seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (device.queuedSeconds() > seconds) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Steps frames no faster than the device plays them, as a window's frames come.
    void StepInStep(const AudioDevice& device, double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            engine->Step(kFrame);
            EXPECT_TRUE(WaitForQueue(device, 3 * kFrame));
        }
    }

    // Seconds of the longest silence between the first and the last sound.
    static double LongestQuietWithin(const std::vector<float>& samples) {
        std::size_t longest = 0;
        std::size_t quiet = 0;
        bool heard = false;
        for (float s : samples) {
            if (std::abs(s) > 1e-3f) {
                if (heard) longest = std::max(longest, quiet);
                heard = true;
                quiet = 0;
            } else {
                ++quiet;
            }
        }
        return static_cast<double>(longest) / AudioMixer::kSampleRate;
    }

    testing_support::DiskAudioDriver disk{data.path() / "device.raw"};
};

TEST_F(AudioDeviceTest, TheDevicePlaysWhatTheMixerMakesIncludingThePause) {
    testing_support::AudioCapture made;
    {
        AudioDevice device;
        ASSERT_TRUE(device.ok());
        AudioSource* tone = ToneSource(1);
        tone->loop = true;
        StepInStep(device, 0.2);
        tone->Play();
        StepInStep(device, 0.4);
        AudioListener::SetPause(true);  // held: the device hears silence, as the recording does
        StepInStep(device, 0.3);
        AudioListener::SetPause(false);
        StepInStep(device, 0.4);
        EXPECT_TRUE(WaitForQueue(device, 0));
        EXPECT_EQ(device.framesDropped(), 0);
        EXPECT_EQ(device.framesQueued(), static_cast<std::int64_t>(made.samples().size()));
    }
    const std::vector<float> played = disk.Played();
    EXPECT_GT(testing_support::PeakOf(played), 0.5f);
    EXPECT_GT(testing_support::ShareFoundInOrder(played, made.samples(), 1e-6f), 0.999);
    // The pause is heard as silence between the two stretches of the tone.
    EXPECT_GT(LongestQuietWithin(played), 0.25);
}

TEST_F(AudioDeviceTest, FramesFarAheadOfTheDeviceKeepItsQueueShort) {
    AudioDevice device;
    ASSERT_TRUE(device.ok());
    ToneSource(2)->Play();
    engine->StepFrames(120, kFrame);  // two seconds of sound at once, as a fast clock makes them
    EXPECT_LE(device.queuedSeconds(), AudioDevice::kMaxQueuedSeconds + 1e-3);
    EXPECT_GT(device.framesDropped(), AudioMixer::kSampleRate);
}

TEST_F(AudioDeviceTest, WithoutASoundSystemTheRunGoesOnSilent) {
    ::setenv("SDL_AUDIODRIVER", "no such driver", 1);  // the disk driver's scope restores it
    AudioDevice device;
    EXPECT_FALSE(device.ok());
    const auto& lines = log->lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const testing_support::LogCapture::Line& l) {
        return l.type == LogType::Warning && l.text.starts_with("Audio: no sound system (") &&
               l.text.ends_with("); the run goes on silent");
    })) << (lines.empty() ? "" : lines.back().text);
    EXPECT_FALSE(AudioMixer::Get().mixing());
    engine->StepFrames(10, kFrame);
}

}  // namespace
