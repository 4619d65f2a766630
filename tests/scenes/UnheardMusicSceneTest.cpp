#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AppSceneTest.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "support/AudioCapture.h"

namespace {

struct SourceState {
    std::string object;
    bool playing = false;
    float time = 0;
    bool operator==(const SourceState&) const = default;
};

struct MenuRun {
    std::vector<std::vector<SourceState>> frames;  // every source after every frame
    std::vector<std::string> plays;                // clip and time of every play
};

// The whole app in its menu for 50 seconds, long enough for the music to end two tracks and
// start the next each time.
class UnheardMusicSceneTest : public AppSceneTest {
protected:
    MenuRun RunTheMenu(bool heard) {
        std::unique_ptr<testing_support::AudioCapture> capture;
        if (heard) capture = std::make_unique<testing_support::AudioCapture>();
        MenuRun run;
        for (int frame = 0; frame < 50 * 60; ++frame) {
            engine->Step(1.0 / 60);
            auto& states = run.frames.emplace_back();
            for (const engine::AudioSource* source : engine::FindObjectsOfType<engine::AudioSource>())
                states.push_back({source->gameObject().name(), source->isPlaying(), source->time()});
        }
        for (const auto& play : engine::AudioMixer::Get().plays())
            run.plays.push_back(play.clip + " at " + std::to_string(play.time));
        if (heard) {
            EXPECT_GT(capture->PeakSince(10), 0.05f);
        }
        return run;
    }
};

// The game sees the same clip positions and track ends whether or not the mix is taken.
TEST_F(UnheardMusicSceneTest, TheMusicChainsItsTracksAlikeWhenNobodyListens) {
    const MenuRun unheard = RunTheMenu(false);
    StartEngine();
    scenes::InstallGame();
    engine->Boot(0);
    const MenuRun heard = RunTheMenu(true);

    EXPECT_EQ(unheard.plays, heard.plays);
    EXPECT_GE(heard.plays.size(), 3u) << "two tracks ended and the next began";
    ASSERT_EQ(unheard.frames.size(), heard.frames.size());
    int differing = 0;
    for (std::size_t i = 0; i < heard.frames.size(); ++i) differing += unheard.frames[i] != heard.frames[i];
    EXPECT_EQ(differing, 0);
}

}  // namespace
