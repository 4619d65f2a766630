/*
 * Checks the sound of whole app runs through the WAV file that --audio-out writes. A test prepares
 * a data folder, runs the app, and ReadAudio combines the times the runner logged with the samples
 * of the file. Loudness is counted per second, while silence means that every sample is exactly
 * zero. Two tests use a disk audio driver to see what reaches the sound device, with a window and
 * without one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "AppRun.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Engine.h"
#include "platform/store/PlayerPrefs.h"
#include "support/DiskAudioDriver.h"
#include "support/EngineFixture.h"
#include "support/SoundMatch.h"
#include "support/StandInJournal.h"

namespace {

using acceptance::RunApp;
using acceptance::RunAppInWindow;

// What ReadAudio found. A null wav means the log line or the file was missing, so tests assert it
// before reading samples.
struct AudioRun {
    engine::AudioClipPtr wav;
    double written = 0;  // as the runner reports them
    double runTime = 0;
    int loudSeconds = 0;  // whole seconds of the file whose peak is above -40 dB
};

// The audio the run wrote and the loud seconds in it.
AudioRun ReadAudio(const acceptance::AppResult& r, const std::string& wavFile) {
    AudioRun run;
    std::smatch m;
    const std::regex line("Audio: ([0-9.]+) s written to .*; the run lasted ([0-9.]+) s");
    // Without the runner's line there is nothing to compare with; the failure is recorded and the
    // empty result goes back.
    if (!std::regex_search(r.output, m, line)) {
        ADD_FAILURE() << r.output;
        return run;
    }
    run.written = std::stod(m[1]);
    run.runTime = std::stod(m[2]);
    run.wav = engine::AudioClip::FromFile(wavFile, "run");
    if (!run.wav) return run;
    const auto& samples = run.wav->data();
    const int rate = run.wav->frequency();
    // Steps through the samples one second at a time; min cuts the last window short, and that
    // rest counts as a second too.
    for (std::size_t start = 0; start < samples.size(); start += static_cast<std::size_t>(rate)) {
        const auto end = std::min(samples.size(), start + static_cast<std::size_t>(rate));
        float peak = 0;
        for (std::size_t i = start; i < end; ++i) peak = std::max(peak, std::abs(samples[i]));
        // 0.01 of full scale is -40 dB, as 20 * log10(0.01) = -40.
        if (peak > 0.01f) ++run.loudSeconds;
    }
    return run;
}

// The fixed seed and the limit of one battle keep the run repeatable and let it end by itself.
AudioRun PlayOneBattle(const std::string& dataDir, const std::string& wavFile) {
    const auto r = RunApp({"--autoplay", "--fast", "--battles", "1", "--seed", "1", "--data-dir", dataDir,
                           "--audio-out", wavFile});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Autoplay: done after 1 results"), std::string::npos) << r.output;
    return ReadAudio(r, wavFile);
}

// A store with the sound and music switched off, their volumes as they were.
void SaveSwitchedOff(const std::string& dataDir, bool noAdsOwned) {
    // Opens the same store the app will use. The engine lives only inside this function, so it is
    // gone before the app starts.
    engine::Engine store({.assetsDir = NB_ASSETS_DIR, .dataDir = dataDir, .echoLog = false});
    engine::PlayerPrefs::SetInt("sound", 0);
    engine::PlayerPrefs::SetInt("music", 0);
    engine::PlayerPrefs::SetFloat("music_vol", 0.5f);
    // Written only for the case that needs ads; otherwise the item's status is left as the app
    // finds it.
    if (!noAdsOwned) engine::PlayerPrefs::SetInt("itemShopStatus_no_ads", 0);
    // A fatal assertion only leaves this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop as well.
    ASSERT_TRUE(engine::PlayerPrefs::Save());
}

// Needs a loaded wav. It is also true for an empty recording, so the tests check the length beside
// it.
bool AllSilent(const AudioRun& run) {
    const auto& samples = run.wav->data();
    return std::all_of(samples.begin(), samples.end(), [](float s) { return s == 0; });
}

TEST(AudioRun, ABattleIsHeardForAsLongAsTheRunLasted) {
    testing_support::TempDir data;
    const AudioRun run = PlayOneBattle(data.path().string(), (data.path() / "battle.wav").string());
    ASSERT_NE(run.wav, nullptr);
    EXPECT_EQ(run.wav->frequency(), engine::AudioMixer::kSampleRate);
    EXPECT_GT(run.runTime, 30) << "a battle takes a while";
    // The file may differ from the run by one frame at 60 per second, about 0.017 s.
    EXPECT_NEAR(run.wav->length(), run.runTime, 1.0 / 60);
    // Tighter than the check above, because the runner's figure describes this very file; the
    // margin leaves room for the digits it prints.
    EXPECT_NEAR(run.wav->length(), run.written, 1e-3);
    EXPECT_GE(run.loudSeconds, 10) << "the guns, hits and sinkings of the battle";
}

TEST(AudioRun, WithSoundAndMusicSwitchedOffItIsSilent) {
    testing_support::TempDir data;
    const std::string dir = data.path().string();
    ASSERT_NO_FATAL_FAILURE(SaveSwitchedOff(dir, true));
    const AudioRun run = PlayOneBattle(dir, (data.path() / "battle.wav").string());
    ASSERT_NE(run.wav, nullptr);
    // Silence still has to be written: the file must last as long as the run, not be empty.
    EXPECT_NEAR(run.wav->length(), run.runTime, 1.0 / 60);
    EXPECT_TRUE(AllSilent(run));
}

// The no-ads item not owned: the menu opened again through the loading scene shows interstitials,
// and the game's resume after each must not bring the switched-off music back.
TEST(AudioRun, WithSoundAndMusicSwitchedOffAMenuRunIsSilentThroughItsInterstitials) {
    testing_support::TempDir data;
    const std::string dir = data.path().string();
    ASSERT_NO_FATAL_FAILURE(SaveSwitchedOff(dir, false));
    const std::string wavFile = (data.path() / "menu.wav").string();
    const std::string journal = (data.path() / "journal.jsonl").string();
    // Ads are reported ready, and the journal records the calls made to the native side, which the
    // log alone would not show.
    const auto r = RunApp({"--fast", "--seconds", "40", "--scene", "menu", "--ads", "ready", "--data-dir",
                           dir, "--audio-out", wavFile, "--native-journal", journal});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto calls = testing_support::StandInJournalCalls(journal);
    // These two journal checks come before the silence check, which would prove nothing about
    // interstitials if none had been shown.
    EXPECT_GE(std::count(calls.begin(), calls.end(), "newScene []"), 2) << "an interstitial each way";
    EXPECT_EQ(
        std::count_if(calls.begin(), calls.end(), [](const auto& c) { return c.starts_with("disableAd "); }),
        0)
        << "the ads are not bought off";
    const AudioRun run = ReadAudio(r, wavFile);
    ASSERT_NE(run.wav, nullptr);
    // The run is bounded by --seconds 40, so the expected length is known here without the
    // runner's figure.
    EXPECT_NEAR(run.wav->length(), 40, 1.0 / 60);
    EXPECT_TRUE(AllSilent(run)) << run.loudSeconds << " loud seconds";
}

// In a window (on a virtual display) the menu's music is heard through the sound device, here
// SDL's disk driver, as the run recorded it.
TEST(AudioRun, InAWindowTheMenuMusicIsHeardThroughTheDeviceAsRecorded) {
    // The shell returns nonzero when the tool is not installed, and the test is then skipped, not
    // failed.
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run gives the display";
    testing_support::TempDir data;
    testing_support::DiskAudioDriver device(data.path() / "device.raw");
    const std::string wavFile = (data.path() / "menu.wav").string();
    // Runs without --fast, unlike the other tests here, since a real device takes the sound at its
    // own pace.
    const auto r = RunAppInWindow({"--seconds", "5", "--data-dir", data.path().string(), "--audio-out", wavFile},
                                  "xvfb-run -a");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("info: Window: 1280x720, OpenGL"), std::string::npos) << r.output;
    // Makes sure the disk driver was really chosen, so that the samples compared below come from
    // this run's device.
    EXPECT_NE(r.output.find("Audio: playing through the sound device (disk, 44100 Hz)"), std::string::npos)
        << r.output;
    const AudioRun run = ReadAudio(r, wavFile);
    ASSERT_NE(run.wav, nullptr);
    EXPECT_GE(run.loudSeconds, 2) << "the menu's music";
    // The tolerance of 1e-4 used below is about three steps of a 16-bit sample, each 1/32768 or
    // roughly 0.00003.
    const std::vector<float> played = device.Played();
    // The device must have received audible sound, not just a stream of zeros.
    EXPECT_GT(testing_support::PeakOf(played), 0.05f);
    // The recording holds 16-bit samples.
    EXPECT_GT(testing_support::ShareFoundInOrder(played, run.wav->data(), 1e-4f), 0.99);
}

TEST(AudioRun, WithoutAWindowNothingIsPlayedAloud) {
    testing_support::TempDir data;
    testing_support::DiskAudioDriver device(data.path() / "device.raw");
    // Both display variables are removed and --headless is not passed, so it is the missing
    // display that leaves the run without a window.
    const auto r = RunAppInWindow({"--fast", "--seconds", "5", "--data-dir", data.path().string()},
                                  "env -u DISPLAY -u WAYLAND_DISPLAY");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("sound device"), std::string::npos) << r.output;
    // The driver's file must not even be created: an empty one would mean that the device had been
    // opened.
    EXPECT_FALSE(std::filesystem::exists(data.path() / "device.raw"));
}

TEST(AudioRun, AnAudioFileThatCannotBeCreatedIsABadOption) {
    testing_support::TempDir data;
    // The parent folders do not exist and the app is expected not to create them.
    const auto r = RunApp({"--fast", "--seconds", "1", "--data-dir", data.path().string(), "--audio-out",
                           (data.path() / "no/such/folder/out.wav").string()});
    // Exit code 2 tells a bad option from a run that failed, and from the -1 RunApp gives when the
    // app did not exit normally.
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find("cannot open the audio file"), std::string::npos) << r.output;
}

}  // namespace
